#include "forms/frmDisplay/frmDisplay.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "system/Translations.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QFile>
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A built-in text of the program's language, read straight from its file.
QString translatedText(const QString &name)
{
    QFile file(u":/text/%1/%2.txt"_s.arg(qEnvironmentVariable("VELARUNE_TRANSLATION"), name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).chopped(1); // without its final line break
}

// The program's own translation, as the start-up installed it.
const QTranslator *ownTranslation()
{
    for (const QTranslator *translator :
         QCoreApplication::instance()->findChildren<QTranslator *>())
        if (translator->filePath().contains(u"velarune_"_s))
            return translator;
    return nullptr;
}

// A word of the reading tables in the program's language; empty where its translation
// lacks it, so that an English word shown in its place fails.
QString word(const char *context, const char *english)
{
    return ownTranslation()->translate(context, english);
}

} // namespace

// The program started on a desktop in one of its languages (the build runs this once for
// each, with LANGUAGE and VELARUNE_TRANSLATION set): a reading for 21 March shows that
// language's value in every place.
class TestTranslatedReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placeShowsItsTranslatedValue_data();
    void placeShowsItsTranslatedValue();
};

void TestTranslatedReading::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
    installTranslations(QLocale::system().uiLanguages());
    QVERIFY(!inWrittenLanguage());
    QVERIFY(ownTranslation());
    QCOMPARE(QLocale().name(), QLocale(qEnvironmentVariable("VELARUNE_TRANSLATION")).name());
    Kit::askForReading(u"ADA"_s, 3, 21, 1990);
    QVERIFY(Kit::readingWindow()->isVisible());
}

void TestTranslatedReading::cleanupTestCase()
{
    Kit::discardWindows();
}

void TestTranslatedReading::placeShowsItsTranslatedValue_data()
{
    QTest::addColumn<QString>("value"); // a caption's text, a pane's, or a picture's name

    auto words = [](const char *place, const char *context, const char *english) {
        QTest::newRow(place) << word(context, english);
    };
    auto text = [](const char *place, const char *name) {
        QTest::newRow(place) << translatedText(QLatin1String(name));
    };
    words("lblYourSunSign", "Sign", "Aries");
    words("lblRP", "Planet", "Mars");
    words("lblElement", "Element", "Fire");
    words("lblLN", "LuckyNumber", "9");
    words("lblLD", "Weekday", "Tuesday");
    words("lblComp", "Compatibility", "Leo and Sagittarius");
    words("lblBS", "Birthstone", "Diamond");
    text("txtPT", "traits/aries-positive");
    text("txtNT", "traits/aries-negative");
    words("picSunSign", "Sign", "Aries");
    words("lblTC", "TarotCard", "The Emperor");
    words("picTarotCard", "TarotCard", "The Emperor");
    text("txtAboutTC", "cards/theemperor");
    words("lblTKeywords", "Keywords",
          "Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason.");
    words("lblTColor", "Color", "Red");
    text("txtAboutTColor", "colors/red");
    words("picTarotCardColor", "Color", "Red");
    words("lblYourElement", "Element", "Fire");
    words("lblYourTC", "Suit", "Wands");
    words("lblYourColor", "Color", "Red");
    words("picElementColor", "Color", "Red");
    words("lblRRP", "Planet", "Mars");
    words("lblRTC", "TarotCard", "Tower");
    words("picRPTarotCard", "TarotCard", "Tower");
    text("txtRTCAbout", "cards/tower");
    words("lblRKeywords", "Keywords",
          "Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, "
          "Revelation.");
    text("txtRCAbout", "colors/red");
    words("lblRC", "Color", "Red");
    words("picRPColor", "Color", "Red");
}

void TestTranslatedReading::placeShowsItsTranslatedValue()
{
    QFETCH(QString, value);
    QVERIFY(!value.isEmpty());
    QWidget *place = Kit::child(Kit::readingWindow(), QTest::currentDataTag());
    QVERIFY(place);
    if (auto *pane = qobject_cast<ReadOnlyPane *>(place))
        QCOMPARE(pane->document()->toRawText(), value); // no-break spaces kept
    else if (auto *label = qobject_cast<QLabel *>(place); label && !label->pixmap().isNull())
        QCOMPARE(label->accessibleName(), value); // a picture is named after what it shows
    else if (label)
        QCOMPARE(label->text(), value);
    else
        QFAIL("neither a caption, a pane nor a picture");
}

QTEST_MAIN(TestTranslatedReading)
#include "tst_translatedreading.moc"
