#include "forms/frmDisplay/frmDisplay.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "system/Translations.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A German built-in text, read straight from its file.
QString germanText(const QString &name)
{
    QFile file(u":/text/de/%1.txt"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).chopped(1); // without its final line break
}

} // namespace

// The program started on a German desktop (the build runs this with LANGUAGE=de): a
// reading for 21 March shows the German value in every place.
class TestGermanReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placeShowsItsGermanValue_data();
    void placeShowsItsGermanValue();
};

void TestGermanReading::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
    installTranslations(QLocale::system());
    QCOMPARE(QLocale().language(), QLocale::German);
    Kit::askForReading(u"ADA"_s, 3, 21, 1990);
    QVERIFY(Kit::readingWindow()->isVisible());
}

void TestGermanReading::cleanupTestCase()
{
    Kit::discardWindows();
}

void TestGermanReading::placeShowsItsGermanValue_data()
{
    QTest::addColumn<QString>("value"); // a caption's text, a pane's, or a picture's name

    auto row = [](const char *place, const QString &value) { QTest::newRow(place) << value; };
    row("lblYourSunSign", u"Widder"_s);
    row("lblRP", u"Mars"_s);
    row("lblElement", u"Feuer"_s);
    row("lblLN", u"9"_s);
    row("lblLD", u"Dienstag"_s);
    row("lblComp", u"Löwe und Schütze"_s);
    row("lblBS", u"Diamant"_s);
    row("txtPT", germanText(u"traits/aries-positive"_s));
    row("txtNT", germanText(u"traits/aries-negative"_s));
    row("picSunSign", u"Widder"_s);
    row("lblTC", u"Der Herrscher"_s);
    row("picTarotCard", u"Der Herrscher"_s);
    row("txtAboutTC", germanText(u"cards/theemperor"_s));
    row("lblTKeywords", u"Festes Fundament, Vaterfigur, Autorität, Selbstsicherheit, Disziplin, "
                        u"Kontrolle, Vernunft."_s);
    row("lblTColor", u"Rot"_s);
    row("txtAboutTColor", germanText(u"colors/red"_s));
    row("picTarotCardColor", u"Rot"_s);
    row("lblYourElement", u"Feuer"_s);
    row("lblYourTC", u"Stäbe"_s);
    row("lblYourColor", u"Rot"_s);
    row("picElementColor", u"Rot"_s);
    row("lblRRP", u"Mars"_s);
    row("lblRTC", u"Turm"_s);
    row("picRPTarotCard", u"Turm"_s);
    row("txtRTCAbout", germanText(u"cards/tower"_s));
    row("lblRKeywords", u"Erschüttertes Fundament, jäher Wandel, Sturz, Befreiung, Zerstörung, "
                        u"Umbruch, Offenbarung."_s);
    row("txtRCAbout", germanText(u"colors/red"_s));
    row("lblRC", u"Rot"_s);
    row("picRPColor", u"Rot"_s);
}

void TestGermanReading::placeShowsItsGermanValue()
{
    QFETCH(QString, value);
    QVERIFY(!value.isEmpty());
    QWidget *place = Kit::child(Kit::readingWindow(), QTest::currentDataTag());
    QVERIFY(place);
    if (auto *pane = qobject_cast<ReadOnlyPane *>(place))
        QCOMPARE(pane->toPlainText(), value);
    else if (auto *label = qobject_cast<QLabel *>(place); label && !label->pixmap().isNull())
        QCOMPARE(label->accessibleName(), value); // a picture is named after what it shows
    else if (label)
        QCOMPARE(label->text(), value);
    else
        QFAIL("neither a caption, a pane nor a picture");
}

QTEST_MAIN(TestGermanReading)
#include "tst_germanreading.moc"
