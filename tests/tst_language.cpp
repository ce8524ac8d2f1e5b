#include "reading/Content.h"
#include "system/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QResource>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A built-in text as translated (its folder, "de" or "pt_BR"), or as written, in English,
// for no folder.
QString builtInText(const QString &name, const QString &translation)
{
    const QString folder = translation.isEmpty() ? QString() : translation + u'/';
    QResource resource(u":/text/%1%2.txt"_s.arg(folder, name));
    QString text = QString::fromUtf8(resource.uncompressedData());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

// The program speaks the first of the desktop's languages that it has, English counting
// as one it has: its own words, Qt's, and its built-in texts.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void firstLanguageItHasDecides_data();
    void firstLanguageItHasDecides();
    void desktopOrderReachesTheChoice();
};

void TestLanguage::cleanup()
{
    // Back to the program as it starts without a translation.
    const QList<QTranslator *> translators =
        QCoreApplication::instance()->findChildren<QTranslator *>();
    for (QTranslator *translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
}

void TestLanguage::firstLanguageItHasDecides_data()
{
    QTest::addColumn<QStringList>("desktop"); // its languages, most wanted first
    QTest::addColumn<QString>("translation"); // whose texts it reads; none for English
    QTest::addColumn<QString>("yes");         // Qt's caption of a message box's Yes button

    const struct {
        const char *row;
        QStringList desktop;
        const char *translation;
        const char *yes;
    } rows[] = {
        {"German", {u"de-DE"_s}, "de", "&Ja"},
        {"Austrian German", {u"de-AT"_s}, "de", "&Ja"},
        {"French", {u"fr-FR"_s}, "fr", "&Oui"},
        {"Canadian French", {u"fr-CA"_s}, "fr", "&Oui"},
        {"Spanish", {u"es-ES"_s}, "es", "&Sí"},
        {"Mexican Spanish", {u"es-MX"_s}, "es", "&Sí"},
        {"Italian", {u"it-IT"_s}, "it", "&Sì"},
        {"Swiss Italian", {u"it-CH"_s}, "it", "&Sì"},
        {"Brazilian Portuguese", {u"pt-BR"_s}, "pt_BR", "&Sim"},
        // Portugal's reader gets Portuguese as Brazil writes it rather than English.
        {"Portuguese of Portugal", {u"pt-PT"_s}, "pt_BR", "&Sim"},
        {"Portuguese, no region", {u"pt"_s}, "pt_BR", "&Sim"},
        {"English", {u"en-GB"_s}, "", "&Yes"},
        {"English before German", {u"en-US"_s, u"de"_s}, "", "&Yes"},
        {"German before English", {u"de"_s, u"en-US"_s}, "de", "&Ja"},
        {"Dutch, which it has not, before French", {u"nl-NL"_s, u"fr"_s}, "fr", "&Oui"},
        {"only languages it has not", {u"nl-NL"_s, u"ja-JP"_s}, "", "&Yes"},
        {"the C locale", {u"C"_s}, "", "&Yes"},
        {"none", {}, "", "&Yes"},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.row) << row.desktop << QString::fromLatin1(row.translation)
                               << QString::fromUtf8(row.yes);
    }
}

void TestLanguage::firstLanguageItHasDecides()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, translation);
    QFETCH(QString, yes);

    installTranslations(desktop);
    QCOMPARE(inWrittenLanguage(), translation.isEmpty());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    QStringList own; // the program's own translation, by the language its file names
    for (const QTranslator *translator :
         QCoreApplication::instance()->findChildren<QTranslator *>())
        if (translator->filePath().contains(u"velarune_"_s))
            own << QLocale(translator->language()).name();
    QCOMPARE(own, translation.isEmpty() ? QStringList() : QStringList{QLocale(translation).name()});
    for (const QString &name :
         {u"cards/thestar"_s, u"traits/aries-positive"_s, u"ui/promo-forum"_s}) {
        const QString expected = builtInText(name, translation);
        QVERIFY2(!expected.isEmpty(), qPrintable(name));
        QCOMPARE(contentText(name), expected);
    }
    if (!translation.isEmpty()) // the language's own texts, not the English ones again
        QVERIFY(contentText(u"cards/thestar"_s) != builtInText(u"cards/thestar"_s, {}));
}

// The desktop's languages as Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// reach the choice in their order: this test runs with LANGUAGE=en_US:de.
void TestLanguage::desktopOrderReachesTheChoice()
{
    QCOMPARE(qEnvironmentVariable("LANGUAGE"), u"en_US:de"_s);
    installTranslations(QLocale::system().uiLanguages());
    QVERIFY(inWrittenLanguage());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Yes"_s);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
