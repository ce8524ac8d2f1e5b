#include "reading/Content.h"
#include "system/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QResource>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QLocale)

namespace {

// A built-in text as translated for a language, or as written, in English, for
// QLocale::c().
QString builtInText(const QString &name, const QLocale &language)
{
    const QString folder =
        language == QLocale::c() ? QString() : QLocale::languageToCode(language.language()) + u'/';
    QResource resource(u":/text/%1%2.txt"_s.arg(folder, name));
    QString text = QString::fromUtf8(resource.uncompressedData());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

// The program speaks the desktop's language where it has a translation for it, and
// English, as written, where it has none: its own words, Qt's, and its built-in texts.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void followsTheDesktop_data();
    void followsTheDesktop();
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

void TestLanguage::followsTheDesktop_data()
{
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QLocale>("texts"); // the language of the built-in texts it reads
    QTest::addColumn<QString>("yes");   // Qt's caption of a message box's Yes button

    const QLocale german(QLocale::German);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << german << u"&Ja"_s;
    QTest::newRow("Austrian German")
        << QLocale(QLocale::German, QLocale::Austria) << german << u"&Ja"_s;
    QTest::newRow("French, without a translation")
        << QLocale(QLocale::French, QLocale::France) << QLocale::c() << u"&Yes"_s;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QLocale::c()
                             << u"&Yes"_s;
}

void TestLanguage::followsTheDesktop()
{
    QFETCH(QLocale, desktop);
    QFETCH(QLocale, texts);
    QFETCH(QString, yes);

    installTranslations(desktop);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    for (const QString &name : {u"cards/thestar"_s, u"traits/aries-positive"_s}) {
        const QString expected = builtInText(name, texts);
        QVERIFY2(!expected.isEmpty(), qPrintable(name));
        QCOMPARE(contentText(name), expected);
    }
    if (texts != QLocale::c()) // the language's own texts, not the English ones again
        QVERIFY(contentText(u"cards/thestar"_s) != builtInText(u"cards/thestar"_s, QLocale::c()));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
