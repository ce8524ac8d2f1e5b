/*
 * Qt Test cases for the reading window: they show it, look up its controls by object name and
 * compare fonts, positions, sizes, colours, texts and pictures with designed values given in
 * twips. The content tests enter a birth date through the Kit helpers, then check each slot
 * against what Reading and the content files give for that sign, and against the order of the
 * kReadingSlots table. Several tests leave the window by one of the five Leave routes and then ask
 * for a new reading, so cleanup discards every window after each test to give the next one a fresh
 * start. Helpers in the anonymous namespace reduce images to comparable keys, list a sign's values
 * and record show and hide events in the order they arrive.
 */
#include "forms/widgets/LinkLabel.h"
#include "forms/look/Looks.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "forms/look/Twips.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmDisplay/ReadingSlots.h"
#include "forms/frmDisplay/ReadingView.h"
#include "forms/widgets/ValueLabel.h"
#include "reading/Reading.h"
#include "forms/menus/MenuBars.h"
#include "links/LinkTarget.h"
#include "reading/Content.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/PaletteWatch.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

// The reading window: its pages as laid out, and what a reading writes into them.
class TestReadingWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test; the later tests close windows, including the last one shown.
    void initTestCase();
    // Runs after each test function (after each data row for data-driven tests).
    void cleanup();

    // Layout: window frame, each control's place and font, tab captions and frame colours.
    void windowIsFixedWithMinimizeBox();
    void controlStandsAtItsPlace_data();
    void controlStandsAtItsPlace();
    void tabsReadAsDesigned();
    void frameHasItsColours_data();
    void frameHasItsColours();

    // Content: what a reading writes, in which order, and what leaving and asking again leave
    // behind.
    void readingFor21MarchFillsTheWindow();
    void placesAreWrittenOnceInOrder();
    void thirdPageRepeatsTheFirst_data();
    void thirdPageRepeatsTheFirst();
    void sameDateGivesIdenticalWindows_data();
    void sameDateGivesIdenticalWindows();
    void anotherSignAfterBackLeavesNoTrace_data();
    void anotherSignAfterBackLeavesNoTrace();
    void everyReadingOpensOnFirstTab_data();
    void everyReadingOpensOnFirstTab();
    void leavingSwitchesWindowsInOrder_data();
    void leavingSwitchesWindowsInOrder();
    void pictureSlotFitsItsImage_data();
    void pictureSlotFitsItsImage();
    void valueLabelFitsItsText_data();
    void valueLabelFitsItsText();
    void controlPaintsAsInTheWindowBefore_data();
    void controlPaintsAsInTheWindowBefore();

    // Commands and menus shared with the program's other window.
    void fullBrandingOfferIsInFront();
    void commandOpensItsPageOncePerClick_data();
    void commandOpensItsPageOncePerClick();
    void aboutCommandIsModal();
    void menuBarReadsAsDesigned();

private:
    // Every test reaches the reading window through this, so a window rebuilt for a new reading is
    // the one looked up.
    static frmDisplay *display() { return Kit::readingWindow(); }
    template<typename Widget = QWidget>
    static Widget *control(const char *name)
    {
        // Looks the control up by object name under the reading window; the tests pass data tags
        // and slot names straight in.
        return Kit::child<Widget>(display(), name);
    }
    // Snapshot of labels, panes and the current tab, used to compare two windows control by
    // control.
    static QStringList windowContents();
    // Flat list of every text on display, without names, for searching out stale values.
    static QStringList textsShown();
};

namespace {

// How a leaving command takes the user out of the reading window.
enum class Leave { BackButton, BackMenu, ExitButton, ExitMenu, CloseBox };

// Reduces an image to "WxH #hash" so two images compare by size and pixels; converting to RGB32
// first lets images with equal pixels in different formats give the same key, and a null image
// gives a fixed marker.
QString imageKey(const QImage &image)
{
    if (image.isNull())
        return QStringLiteral("no image");
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return QStringLiteral("%1x%2 #%3")
        .arg(rgb.width())
        .arg(rgb.height())
        .arg(qHashBits(rgb.constBits(), size_t(rgb.sizeInBytes())));
}

// Every value a reading of `sign` writes, as text.
QStringList valuesOf(SunSign sign)
{
    // Builds the reading straight from Reading::of, without the window, so the list can be
    // compared with what the window shows.
    const Reading r = Reading::of(sign);
    return {displayName(sign),        r.profile.rulingPlanet,
            r.profile.element,        r.profile.luckyNumber,
            r.profile.luckyDay,       r.profile.compatibility,
            r.profile.birthstone,     r.profile.positiveTraits,
            r.profile.negativeTraits, r.signCard.name,
            r.signCard.meaning,       r.signCard.keywords,
            r.signCard.color.name,    r.signCard.color.description,
            r.elementEntry.suit,      r.elementEntry.color.name,
            r.planetCard.name,        r.planetCard.meaning,
            r.planetCard.keywords,    r.planetCard.color.description,
            r.planetCard.color.name};
}

// Notes, in order, each time one of the watched windows is shown or hidden.
class WindowSwitches : public QObject
{
public:
    // Appended by eventFilter in arrival order, so a test can compare the full sequence of
    // switches.
    QStringList seen; // "name shown" or "name hidden"

    // One recorder can watch several windows; each keeps its own name for the notes.
    void watch(QWidget *window, const QString &name)
    {
        m_names.insert(window, name);
        window->installEventFilter(this);
    }

protected:
    // Only Show and Hide are noted; an object not passed to watch would be noted under an empty
    // name.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            seen << m_names.value(watched)
                        + (event->type() == QEvent::Show ? u" shown"_s : u" hidden"_s);
        // Returning false lets every event go on to the window unchanged, so watching does not
        // alter what is recorded.
        return false;
    }

private:
    // Keyed by object pointer, since eventFilter receives the watched object rather than its name.
    QHash<const QObject *, QString> m_names;
};

// Maps the list column of ExpectedSlot to the matching PictureLists member; any name other than
// "sign" or "card" gives the colour list.
const PictureList *listNamed(const PictureLists &lists, const QString &name)
{
    if (name == QLatin1String("sign"))
        return &lists.IMGSunsignList;
    return name == QLatin1String("card") ? &lists.ImgTarotCard : &lists.IMGColor;
}

// One expected slot of the Aries reading; text slots leave list null and position 0.
struct ExpectedSlot {
    // Object name of the control, looked up under the reading window.
    const char *slot;
    // Compared with label text, pane plain text, or the picture's accessible name.
    QString value;    // a caption or pane text; for a picture, its subject
    const char *list; // pictures only: "sign", "card" or "colour"
    // Index passed to the picture list's picture() to load the expected image.
    int position;
};

// The reading for 21 March, slot by slot in writing order.
QList<ExpectedSlot> aries()
{
    // Loaded once because the tarot card's colour and the ruling planet's colour are both red for
    // Aries.
    const QString red = contentText(QStringLiteral("colors/red"));
    return {
        {"lblYourSunSign", u"Aries"_s, nullptr, 0},
        {"lblRP", u"Mars"_s, nullptr, 0},
        {"lblElement", u"Fire"_s, nullptr, 0},
        {"lblLN", u"9"_s, nullptr, 0},
        {"lblLD", u"Tuesday"_s, nullptr, 0},
        {"lblComp", u"Leo and Sagittarius"_s, nullptr, 0},
        {"lblBS", u"Diamond"_s, nullptr, 0},
        {"txtPT", contentText(QStringLiteral("traits/aries-positive")), nullptr, 0},
        {"txtNT", contentText(QStringLiteral("traits/aries-negative")), nullptr, 0},
        {"picSunSign", u"Aries"_s, "sign", 1},
        {"lblTC", u"The Emperor"_s, nullptr, 0},
        {"picTarotCard", u"The Emperor"_s, "card", 11},
        {"txtAboutTC", contentText(QStringLiteral("cards/theemperor")), nullptr, 0},
        {"lblTKeywords",
         u"Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason."_s,
         nullptr, 0},
        {"lblTColor", u"Red"_s, nullptr, 0},
        {"txtAboutTColor", red, nullptr, 0},
        {"picTarotCardColor", u"Red"_s, "colour", 9},
        {"lblYourElement", u"Fire"_s, nullptr, 0},
        {"lblYourTC", u"Wands"_s, nullptr, 0},
        {"lblYourColor", u"Red"_s, nullptr, 0},
        {"picElementColor", u"Red"_s, "colour", 9},
        {"lblRRP", u"Mars"_s, nullptr, 0},
        {"lblRTC", u"Tower"_s, nullptr, 0},
        {"picRPTarotCard", u"Tower"_s, "card", 17},
        {"txtRTCAbout", contentText(QStringLiteral("cards/tower")), nullptr, 0},
        {"lblRKeywords",
         u"Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation."_s,
         nullptr, 0},
        {"txtRCAbout", red, nullptr, 0},
        {"lblRC", u"Red"_s, nullptr, 0},
        {"picRPColor", u"Red"_s, "colour", 9},
    };
}

// Leaves the reading window the way `how` names.
void leaveReading(Leave how)
{
    // Looked up at call time, so it is the window of the current reading.
    frmDisplay *reading = Kit::readingWindow();
    // Each route ends the reading differently: the buttons by a left click, the menus by
    // triggering their actions, the close box by close().
    switch (how) {
    case Leave::BackButton:
        QTest::mouseClick(Kit::child<QWidget>(reading, "cmdBack"), Qt::LeftButton);
        break;
    case Leave::BackMenu:
        Kit::child<QAction>(reading, "mnuBack")->trigger();
        break;
    case Leave::ExitButton:
        QTest::mouseClick(Kit::child<QWidget>(reading, "cmdExit"), Qt::LeftButton);
        break;
    case Leave::ExitMenu:
        Kit::child<QAction>(reading, "mnuExit")->trigger();
        break;
    case Leave::CloseBox:
        reading->close();
        break;
    }
}

} // namespace

// Without this, the application would quit once the reading window closes and no other window is
// visible.
void TestReadingWindow::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
}

void TestReadingWindow::cleanup()
{
    // Discarding first and then verifying makes a test that leaves a window open fail here rather
    // than disturbing the next test.
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

// Two windows built from the same date must produce equal lists, so every field that a reading or
// a layout change could alter is included.
QStringList TestReadingWindow::windowContents()
{
    QStringList rows;
    for (const QLabel *label : display()->findChildren<QLabel *>()) {
        const QRect place = label->geometry();
        // The four string arguments fill %1 to %4 in one call; the following integer args fill %5
        // to %8 in turn.
        rows << QStringLiteral("%1 [%2] %3 %4 at %5,%6 %7x%8")
                    .arg(label->objectName(), label->text(), imageKey(label->pixmap().toImage()),
                         label->accessibleName())
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height());
    }
    for (const ReadOnlyPane *pane : display()->findChildren<ReadOnlyPane *>())
        rows << pane->objectName() + QLatin1Char(' ') + pane->toPlainText();
    // The current tab is part of the snapshot, so a window opened on another page does not compare
    // equal.
    rows << QStringLiteral("tab %1").arg(control<QTabWidget>("SSTab1")->currentIndex());
    return rows;
}

// Accessible names are included because picture slots carry their subject there rather than as
// text.
QStringList TestReadingWindow::textsShown()
{
    QStringList texts;
    for (const QLabel *label : display()->findChildren<QLabel *>())
        texts << label->text() << label->accessibleName();
    for (const ReadOnlyPane *pane : display()->findChildren<ReadOnlyPane *>())
        texts << pane->toPlainText();
    return texts;
}

// Checks the frame that a user sees: title, client size, fixed size and title bar buttons.
void TestReadingWindow::windowIsFixedWithMinimizeBox()
{
    display()->show();
    QVERIFY(QTest::qWaitForWindowExposed(display()));
    QCOMPARE(display()->windowTitle(), QStringLiteral("Velarune v1.0"));
    // The client area matches the designed size converted from twips.
    QCOMPARE(display()->centralWidget()->size(), twipsSize(11655, 7950));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(display()->minimumSize(), display()->maximumSize());
    const Qt::WindowFlags flags = display()->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // With autofill on, the black Window colour below is actually painted.
    QVERIFY(display()->centralWidget()->autoFillBackground());
    QCOMPARE(display()->centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
}

// Each row's name is a control's object name; the test looks the control up by its data tag.
void TestReadingWindow::controlStandsAtItsPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption"); // a heading's or button's caption; a pane's heading
    QTest::addColumn<int>("points");      // font size in quarter points
    QTest::addColumn<bool>("bold");

    // Defaults give an uncaptioned, 33 quarter point, regular control, so most value labels need
    // only name, kind, container and rectangle.
    auto row = [](const char *name, const char *kind, const char *container, int l, int t, int w,
                  int h, const char *caption = "", int points = 33, bool bold = false) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(container)
                            << twipsRect(l, t, w, h) << QString::fromLatin1(caption) << points
                            << bold;
    };
    const int headingSize = 33; // 8.25 pt
    const int largeSize = 48;   // 12 pt
    // Label14 and the two offers in Frame5 are link labels, checked with the same rules as plain
    // labels except for sizing.
    row("Label14", "link", "clientArea", 3480, 0, 4965, 390, "", headingSize, true);
    row("Label2(0)", "title", "clientArea", 30, 480, 11595, 375, "Velarune", 63, true);
    row("SSTab1", "tabs", "clientArea", 0, 960, 11655, 6255);
    row("Frame5", "frame", "clientArea", 0, 7200, 11655, 765);
    row("lblCobrand", "link", "Frame5", 120, 180, 8895, 495, "", headingSize, true);
    // lblFullBrand takes exactly the place of lblCobrand; fullBrandingOfferIsInFront checks which
    // one is on top.
    row("lblFullBrand", "link", "Frame5", 120, 180, 8895, 495, "", headingSize, true);
    row("cmdExit", "button", "Frame5", 9120, 240, 1215, 375, "&Exit", headingSize, true);
    row("cmdBack", "button", "Frame5", 10440, 240, 1095, 375, "&Back", headingSize, true);
    // Page frames are placed relative to the tab control.
    row("Frame6", "page frame", "SSTab1", 120, 360, 11415, 5775);
    // Frame6 and Frame3 fill a whole page; Frame1 and Frame2 split the third page into two bands.
    row("Frame3", "page frame", "SSTab1", 120, 360, 11415, 5775);
    row("Frame1", "page frame", "SSTab1", 120, 360, 11415, 1335);
    row("Frame2", "page frame", "SSTab1", 120, 1680, 11415, 4455);
    // Tab 0
    row("Frame4", "frame", "Frame6", 120, 120, 8175, 2175);
    // Designed at 8400, it would reach into the panel's right border; it stands inside.
    row("picSunSign", "picture", "Frame6", 8370, 240, 3030, 3030);
    row("lblYourSunSign", "label", "Frame6", 8985, 3480, 1980, 270, "", largeSize, true);
    row("Label8", "label", "Frame6", 120, 2400, 1410, 195, "Positive Traits", headingSize, true);
    row("txtPT", "pane", "Frame6", 120, 2640, 8175, 1335, "Positive Traits");
    row("Label9", "label", "Frame6", 120, 4080, 1500, 195, "Negative Traits", headingSize, true);
    row("txtNT", "pane", "Frame6", 120, 4320, 8175, 1335, "Negative Traits");
    row("Label1", "label", "Frame4", 480, 360, 1275, 195, "Ruling Planet", headingSize, true);
    // Value labels have no caption here, since their text comes from the reading.
    row("lblRP", "label", "Frame4", 555, 840, 1110, 195);
    row("Label4", "label", "Frame4", 3480, 360, 795, 195, "Element", headingSize, true);
    row("lblElement", "label", "Frame4", 3465, 840, 900, 195);
    row("Label3", "label", "Frame4", 6000, 360, 1395, 195, "Lucky Number", headingSize, true);
    row("lblLN", "label", "Frame4", 6120, 840, 1110, 195);
    row("Label5", "label", "Frame4", 600, 1440, 1005, 195, "Lucky Day", headingSize, true);
    row("lblLD", "label", "Frame4", 600, 1800, 1110, 195);
    row("lblCompS", "label", "Frame4", 3225, 1440, 1290, 195, "Compatibility", headingSize, true);
    row("lblComp", "label", "Frame4", 3555, 1800, 720, 195);
    row("lblBSA", "label", "Frame4", 6120, 1440, 1005, 195, "Birthstone", headingSize, true);
    row("lblBS", "label", "Frame4", 6450, 1800, 450, 195);
    // Tab 1
    row("picTarotCard", "picture", "Frame3", 240, 960, 2160, 3780);
    row("Label11", "label", "Frame3", 2640, 960, 1035, 195, "Tarot Card", headingSize, true);
    row("lblTC", "label", "Frame3", 3840, 915, 1725, 270, "", largeSize, true);
    row("Label12", "wrapped", "Frame3", 6240, 840, 1635, 435, "Color Associated with Tarot Card",
        headingSize, true);
    row("lblTColor", "label", "Frame3", 8160, 915, 1725, 270, "", largeSize, true);
    row("picTarotCardColor", "picture", "Frame3", 10920, 840, 405, 405);
    row("Label15", "label", "Frame3", 2640, 1800, 975, 195, "KeyWords", headingSize, true);
    row("lblTKeywords", "wrapped", "Frame3", 3840, 1800, 7335, 555);
    row("Label13", "label", "Frame3", 2640, 2400, 2625, 195, "More About The Tarot Card",
        headingSize, true);
    row("txtAboutTC", "pane", "Frame3", 2640, 2640, 8535, 855, "More About The Tarot Card");
    row("Label16", "label", "Frame3", 2640, 3600, 3225, 195, "More About The Associated Color",
        headingSize, true);
    row("txtAboutTColor", "pane", "Frame3", 2640, 3840, 8535, 855,
        "More About The Associated Color");
    // Tab 2, element band
    row("Label17", "label", "Frame1", 480, 360, 795, 195, "Element", headingSize, true);
    row("lblYourElement", "label", "Frame1", 360, 840, 1110, 195);
    row("Label19", "label", "Frame1", 3960, 360, 1035, 195, "Tarot Card", headingSize, true);
    row("lblYourTC", "label", "Frame1", 3960, 720, 1110, 195);
    row("Label18", "label", "Frame1", 7800, 360, 510, 195, "Color", headingSize, true);
    row("lblYourColor", "label", "Frame1", 7560, 720, 1110, 195);
    row("picElementColor", "picture", "Frame1", 10800, 360, 405, 405);
    // Tab 2, ruling planet band
    row("picRPTarotCard", "picture", "Frame2", 120, 360, 2160, 3780);
    row("Label21", "label", "Frame2", 2760, 360, 1035, 195, "Tarot Card", headingSize, true);
    row("lblRTC", "label", "Frame2", 2760, 720, 1110, 195);
    row("Label20", "label", "Frame2", 5760, 360, 510, 195, "Color", headingSize, true);
    row("lblRC", "label", "Frame2", 5520, 720, 1110, 195);
    row("DSD", "label", "Frame2", 8280, 360, 1275, 195, "Ruling Planet", headingSize, true);
    row("lblRRP", "label", "Frame2", 8400, 720, 1125, 195);
    row("picRPColor", "picture", "Frame2", 10800, 360, 405, 405);
    row("Label23", "label", "Frame2", 2520, 1200, 975, 195, "KeyWords", headingSize, true);
    row("lblRKeywords", "wrapped", "Frame2", 3840, 1200, 7335, 435);
    row("Label22", "label", "Frame2", 2520, 1680, 2625, 195, "More About The Tarot Card",
        headingSize, true);
    row("txtRTCAbout", "pane", "Frame2", 2520, 1920, 8655, 855,
        "More About The Ruling Planet's Tarot Card");
    row("Label24", "label", "Frame2", 2520, 3000, 2100, 195, "More About The Color", headingSize,
        true);
    row("txtRCAbout", "pane", "Frame2", 2520, 3240, 8655, 855,
        "More About The Ruling Planet's Color");
}

// Page frames are checked against the tab control's coordinates; every other control against its
// parent's name and its own geometry.
void TestReadingWindow::controlStandsAtItsPlace()
{
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(int, points);
    QFETCH(bool, bold);

    display()->show();
    QVERIFY(QTest::qWaitForWindowExposed(display()));
    // The data tag is the object name, so each row tests the control it is named after.
    QWidget *widget = control(QTest::currentDataTag());
    QVERIFY(widget);
    // Font sizes are stored in quarter points: 33 gives 8.25, 48 gives 12 and 63 gives 15.75.
    QCOMPARE(widget->font().pointSizeF(), points / 4.0);
    QCOMPARE(widget->font().bold(), bold);

    if (kind == QLatin1String("page frame")) {
        // As designed, unless the tab strip is taller than designed: then just below it.
        auto *tabs = control<QTabWidget>("SSTab1");
        // The top-left of the current page in tab coordinates marks where the tab strip ends.
        const QPoint pageTop = tabs->currentWidget()->mapTo(tabs, QPoint());
        // For example, a frame designed 360 twips down whose page starts lower, below a taller
        // strip, is expected at the page's top instead.
        const QPoint expected(qMax(place.x(), pageTop.x()), qMax(place.y(), pageTop.y()));
        QCOMPARE(widget->mapTo(tabs, QPoint()), expected);
        QCOMPARE(widget->size(), place.size());
        return;
    }
    // Non-page controls must sit directly in their designed container, not merely somewhere in the
    // window.
    QCOMPARE(widget->parentWidget()->objectName(), container);
    auto *label = qobject_cast<QLabel *>(widget);
    // Only the designed top-left applies to a single-line label; its size follows its text, so a
    // longer value would not be clipped.
    if (kind == QLatin1String("label")) { // single line, sized to its text
        QVERIFY(label && !label->wordWrap());
        QCOMPARE(widget->pos(), place.topLeft());
        QCOMPARE(widget->size(), label->sizeHint());
    } else {
        // Every other kind, including wrapped labels, keeps the designed rectangle exactly.
        QCOMPARE(widget->geometry(), place);
    }
    if (kind == QLatin1String("wrapped"))
        QVERIFY(label && label->wordWrap());
    if (kind == QLatin1String("title"))
        QVERIFY(label && label->alignment() == Qt::AlignCenter);
    // A one-pixel box frame is what the picture slot sizes in pictureSlotFitsItsImage allow for.
    if (kind == QLatin1String("picture"))
        QVERIFY(label && label->frameShape() == QFrame::Box && label->lineWidth() == 1);
    if (kind == QLatin1String("pane")) {
        QVERIFY(qobject_cast<ReadOnlyPane *>(widget));
        // A pane's caption column is its heading, carried as the pane's accessible name rather
        // than as text.
        QCOMPARE(widget->accessibleName(), caption);
    } else if (!caption.isEmpty()) {
        // Reading "text" as a property covers both QLabel and QPushButton with one comparison.
        QCOMPARE(widget->property("text").toString(), caption);
    }
    // Buttons must not become automatic defaults, and their accessible name is the caption with
    // the access key marker removed.
    if (kind == QLatin1String("button")) {
        QVERIFY(!qobject_cast<QPushButton *>(widget)->autoDefault());
        // For example, "&Exit" gives the accessible name "Exit".
        QCOMPARE(widget->accessibleName(), QString(caption).remove(QLatin1Char('&')));
    }
}

// Checks tab count, captions, access keys and which frames sit directly on each page.
void TestReadingWindow::tabsReadAsDesigned()
{
    auto *tabs = control<QTabWidget>("SSTab1");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 0);
    const QStringList captions = {u"&About Your Sun Sign"_s, u"About Your Tarot Card"_s,
                                  u"More About Ruling Planet && Element"_s};
    // Only the first tab has an access key; "&&" in the third caption is a literal ampersand, so
    // mnemonic() finds none there.
    const QList<QKeySequence> accessKeys = {QKeySequence(Qt::ALT | Qt::Key_A), {}, {}};
    const QList<QStringList> frames = {{u"Frame6"_s}, {u"Frame3"_s}, {u"Frame1"_s, u"Frame2"_s}};
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QCOMPARE(tabs->tabText(tab), captions[tab]);
        QCOMPARE(QKeySequence::mnemonic(tabs->tabText(tab)), accessKeys[tab]);
        QStringList onPage;
        // Direct children only, so frames nested inside a page frame, such as Frame4 in Frame6,
        // are not listed.
        for (const QFrame *frame :
             tabs->widget(tab)->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
            onPage << frame->objectName();
        QCOMPARE(onPage, frames[tab]);
    }
}

// Page frames use the panel colour; only the bottom strip Frame5 is black.
void TestReadingWindow::frameHasItsColours_data()
{
    QTest::addColumn<QColor>("background");
    const QColor panel = Colors::kPanel;
    for (const char *frame : {"Frame6", "Frame4", "Frame3", "Frame1", "Frame2"})
        QTest::newRow(frame) << panel;
    QTest::newRow("Frame5") << QColor(Qt::black);
}

// Autofill must be on, or the palette colour would never be painted.
void TestReadingWindow::frameHasItsColours()
{
    QFETCH(QColor, background);

    QWidget *frame = control(QTest::currentDataTag());
    QVERIFY(frame->autoFillBackground());
    QCOMPARE(frame->palette().color(QPalette::Window), background);
    // Headings and values on the panel inherit a text colour that reads well on it.
    if (background == Colors::kPanel)
        QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// A full check of the Aries reading: lengths of the long texts, then every slot against aries().
void TestReadingWindow::readingFor21MarchFillsTheWindow()
{
    // Arguments are name, month, day and year; 21 March falls under Aries.
    Kit::askForReading(QStringLiteral("ADA"), 3, 21, 1990);
    QVERIFY(display()->isVisible());

    // Fixed lengths are checked independently of contentText, so an empty or shortened content
    // source cannot make both sides of the later comparison match.
    const struct {
        const char *pane;
        int length;
    } lengths[] = {{"txtPT", 727},          {"txtNT", 604},       {"txtAboutTC", 299},
                   {"txtAboutTColor", 398}, {"txtRTCAbout", 209}, {"txtRCAbout", 398}};
    for (const auto &pane : lengths)
        QCOMPARE(control<ReadOnlyPane>(pane.pane)->toPlainText().size(), pane.length);

    const PictureLists lists; // the program's own, as a new one finds them
    for (const ExpectedSlot &slot : aries()) {
        // Slots found as panes are compared by plain text; any other slot is taken as a label.
        if (auto *pane = control<ReadOnlyPane>(slot.slot)) {
            QCOMPARE(pane->toPlainText(), slot.value);
            continue;
        }
        auto *label = control<QLabel>(slot.slot);
        QVERIFY2(label, slot.slot);
        // Label slots without a picture list compare their text directly.
        if (!slot.list) {
            QCOMPARE(label->text(), slot.value);
            continue;
        }
        // The expected image comes from the same list and index the reading uses, and both sides
        // are reduced with imageKey.
        const QImage picture = listNamed(lists, QLatin1String(slot.list))->picture(slot.position);
        QCOMPARE(imageKey(label->pixmap().toImage()), imageKey(picture));
        // When the program's list yields no image, the slot is expected to carry no accessible
        // name either.
        QCOMPARE(label->accessibleName(), picture.isNull() ? QString() : slot.value);
    }
}

// The reading's rule, read off the table it is written through: each place once, in the
// order of the pages, and each copy from the place it repeats.
void TestReadingWindow::placesAreWrittenOnceInOrder()
{
    // The table rows hold pointers to members of ReadingView, resolved here against the live
    // window's view.
    const ReadingView &view = display()->readingView();
    // Each kind of table row names the widget it writes to; a Picture row writes through its box's
    // label.
    const auto place = Overloaded{
        [&](const Caption &row) -> QWidget * { return view.*row.label; },
        [&](const PaneText &row) -> QWidget * { return view.*row.pane; },
        [&](const Picture &row) -> QWidget * { return (view.*row.box).label; },
        [&](const CopyOfCaption &row) -> QWidget * { return view.*row.label; },
    };
    QStringList written;
    QStringList copiedFrom;
    // Walks the table in its own order, the order in which a reading writes the window.
    for (const SlotRow &row : kReadingSlots) {
        QWidget *control = std::visit(place, row);
        QVERIFY(control);
        written << control->objectName();
        // Only copy rows record where their text comes from.
        if (const auto *copy = std::get_if<CopyOfCaption>(&row))
            copiedFrom << (view.*copy->source)->objectName();
    }
    QStringList inOrder;
    for (const ExpectedSlot &slot : aries())
        inOrder << QLatin1String(slot.slot);
    // The table's order must equal the slot order of aries(), which follows the pages.
    QCOMPARE(written, inOrder);
    // removeDuplicates returns how many it removed, and works on a copy here, so 0 means no place
    // is written twice.
    QCOMPARE(QStringList(written).removeDuplicates(), 0);
    // Written positions 2 and 1 are lblElement and lblRP, so the first copy repeats the element
    // and the second the ruling planet.
    QCOMPARE(copiedFrom, (QStringList{written.at(2), written.at(1)}));
}

// One row per sign, named by the sign's name; each date falls within that sign.
void TestReadingWindow::thirdPageRepeatsTheFirst_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("planet");
    QTest::addColumn<QString>("element");

    QTest::newRow("Aries") << 3 << 21 << "Mars"
                           << "Fire";
    QTest::newRow("Taurus") << 5 << 1 << "Venus"
                            << "Earth";
    QTest::newRow("Gemini") << 6 << 1 << "Mercury"
                            << "Air";
    QTest::newRow("Cancer") << 7 << 1 << "Moon"
                            << "Water";
    QTest::newRow("Leo") << 8 << 1 << "Sun"
                         << "Fire";
    QTest::newRow("Virgo") << 9 << 1 << "Mercury"
                           << "Earth";
    QTest::newRow("Libra") << 10 << 1 << "Venus"
                           << "Air";
    QTest::newRow("Scorpio") << 11 << 10 << "Mars"
                             << "Water";
    QTest::newRow("Sagittarius") << 12 << 1 << "Jupiter"
                                 << "Fire";
    QTest::newRow("Capricorn") << 1 << 1 << "Saturn"
                               << "Earth";
    QTest::newRow("Aquarius") << 2 << 1 << "Saturn"
                              << "Air";
    QTest::newRow("Pisces") << 3 << 1 << "Jupiter"
                            << "Water";
}

// The third page's planet and element must equal the first page's for every sign.
void TestReadingWindow::thirdPageRepeatsTheFirst()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, planet);
    QFETCH(QString, element);

    Kit::askForReading(QStringLiteral("ADA"), month, day, 1990);
    // The row name is the sign name that the window is expected to show.
    QCOMPARE(control<QLabel>("lblYourSunSign")->text(), QLatin1String(QTest::currentDataTag()));
    QCOMPARE(control<QLabel>("lblRP")->text(), planet);
    QCOMPARE(control<QLabel>("lblRRP")->text(), planet);
    QCOMPARE(control<QLabel>("lblElement")->text(), element);
    QCOMPARE(control<QLabel>("lblYourElement")->text(), element);
    // The headings above them stay as designed.
    QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Ruling Planet"));
    QCOMPARE(control<QLabel>("DSD")->text(), QStringLiteral("Ruling Planet"));
}

// Each row pairs a date with a different name and year for the second reading.
void TestReadingWindow::sameDateGivesIdenticalWindows_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<int>("otherYear");

    QTest::newRow("21 March") << 3 << 21 << "ZOE" << 2050;
    // A blank name, and 29 February in two leap years: 1904 for the first reading and 2000 for the
    // second.
    QTest::newRow("29 February") << 2 << 29 << "   " << 2000;
    QTest::newRow("31 December") << 12 << 31 << "MARY ANN" << 1901;
}

// The first reading uses year 1904, so 29 February is a real date in both readings.
void TestReadingWindow::sameDateGivesIdenticalWindows()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, otherName);
    QFETCH(int, otherYear);

    // Only the date may decide the window's contents; the name and year must not.
    Kit::askForReading(QStringLiteral("ADA"), month, day, 1904);
    const QStringList first = windowContents();
    Kit::click(display(), "cmdBack");
    Kit::askForReading(otherName, month, day, otherYear);
    // Compared field by field through windowContents, tab index included.
    QCOMPARE(windowContents(), first);
}

// Each pair moves between two signs; the second sign is stored as an int.
void TestReadingWindow::anotherSignAfterBackLeavesNoTrace_data()
{
    QTest::addColumn<int>("firstMonth");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("secondMonth");
    QTest::addColumn<int>("secondDay");
    QTest::addColumn<int>("secondSign");

    QTest::newRow("Aries then Libra") << 3 << 21 << 10 << 1 << int(SunSign::Libra);
    QTest::newRow("Leo then Scorpio") << 8 << 1 << 11 << 10 << int(SunSign::Scorpio);
    QTest::newRow("Pisces then Gemini") << 3 << 1 << 6 << 1 << int(SunSign::Gemini);
}

// After Back, a second reading must leave none of the first sign's distinct values visible.
void TestReadingWindow::anotherSignAfterBackLeavesNoTrace()
{
    QFETCH(int, firstMonth);
    QFETCH(int, firstDay);
    QFETCH(int, secondMonth);
    QFETCH(int, secondDay);
    QFETCH(int, secondSign);

    Kit::askForReading(QStringLiteral("ADA"), firstMonth, firstDay, 1990);
    // SunSignFromDate takes a zero-based month and day, hence the minus ones; its result is
    // dereferenced, so each data date must map to a sign.
    const QStringList firstValues = valuesOf(*SunSignFromDate(firstMonth - 1, firstDay - 1));
    // Leaving from the third page means stale values there would be missed if only the first page
    // were refreshed.
    control<QTabWidget>("SSTab1")->setCurrentIndex(2);
    Kit::click(display(), "cmdBack");
    Kit::askForReading(QStringLiteral("ADA"), secondMonth, secondDay, 1990);
    QCOMPARE(Kit::shownSign(), displayName(SunSign(secondSign)));

    const QStringList secondValues = valuesOf(SunSign(secondSign));
    const QStringList shown = textsShown();
    // Confirms the second sign is actually shown, so the absence checks below cannot pass on an
    // empty window.
    QVERIFY(shown.contains(secondValues.first()));
    for (const QString &value : firstValues) {
        // Values both signs share legitimately stay on display, so only the first sign's distinct
        // values are searched for.
        if (!secondValues.contains(value))
            QVERIFY2(!shown.contains(value), qPrintable(value));
    }
}

// Back routes return to the input window; Exit routes and the close box show the farewell window.
void TestReadingWindow::everyReadingOpensOnFirstTab_data()
{
    QTest::addColumn<int>("leave");
    QTest::addColumn<bool>("farewellShown");

    QTest::newRow("Back button") << int(Leave::BackButton) << false;
    QTest::newRow("File > Back") << int(Leave::BackMenu) << false;
    QTest::newRow("Exit button") << int(Leave::ExitButton) << true;
    QTest::newRow("File > Exit") << int(Leave::ExitMenu) << true;
    QTest::newRow("close box") << int(Leave::CloseBox) << true;
}

// Leaving from the third page, then reading again from the input window, must open on the first
// tab.
void TestReadingWindow::everyReadingOpensOnFirstTab()
{
    QFETCH(int, leave);
    QFETCH(bool, farewellShown);

    Kit::askForReading(QStringLiteral("ADA"), 3, 21, 1990);
    QCOMPARE(control<QTabWidget>("SSTab1")->currentIndex(), 0);
    control<QTabWidget>("SSTab1")->setCurrentIndex(2);

    leaveReading(Leave(leave));
    QVERIFY(!Kit::loaded<frmDisplay>()); // unloaded, not hidden
    // The input window is visible exactly when no farewell is shown.
    QCOMPARE(Kit::inputWindow()->isVisible(), !farewellShown);
    QVERIFY(Kit::loaded<frmFarewell>());
    QCOMPARE(Kit::loaded<frmFarewell>()->isVisible(), farewellShown);
    // Runs pending deferred deletions so objects scheduled by leaving are gone before the next
    // reading.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Calculates again from the input window, whether or not it is visible, to build a new reading
    // window.
    Kit::click(Kit::inputWindow(), "cmdCalculate");
    QVERIFY(Kit::loaded<frmDisplay>() && Kit::loaded<frmDisplay>()->isVisible());
    QCOMPARE(control<QTabWidget>("SSTab1")->currentIndex(), 0);
    // A new reading hides the farewell window again.
    QVERIFY(!Kit::loaded<frmFarewell>()->isVisible());
}

// Leaving for the farewell window, the reading window goes before the farewell window
// comes up, so that a window manager does not pass the focus on from it after the farewell
// window took it. Back hides the farewell window again at once, so it never comes up.
void TestReadingWindow::leavingSwitchesWindowsInOrder_data()
{
    QTest::addColumn<int>("leave");
    QTest::addColumn<QStringList>("switches");

    // Back shows the input window before hiding the reading; Exit hides the reading before the
    // farewell shows.
    const QStringList back{u"input shown"_s, u"reading hidden"_s};
    const QStringList exit{u"reading hidden"_s, u"farewell shown"_s};
    QTest::newRow("Back button") << int(Leave::BackButton) << back;
    QTest::newRow("File > Back") << int(Leave::BackMenu) << back;
    QTest::newRow("Exit button") << int(Leave::ExitButton) << exit;
    QTest::newRow("File > Exit") << int(Leave::ExitMenu) << exit;
    QTest::newRow("close box") << int(Leave::CloseBox) << exit;
}

// Records show and hide events from the three windows while leaving, then compares the exact
// sequence.
void TestReadingWindow::leavingSwitchesWindowsInOrder()
{
    QFETCH(int, leave);
    QFETCH(QStringList, switches);

    Kit::askForReading(QStringLiteral("ADA"), 3, 21, 1990);
    // Created after the reading is built, so only events from leaving are recorded.
    WindowSwitches recorder;
    recorder.watch(Kit::inputWindow(), QStringLiteral("input"));
    recorder.watch(display(), QStringLiteral("reading"));
    recorder.watch(Kit::farewellWindow(), QStringLiteral("farewell"));
    leaveReading(Leave(leave));
    // An exact match means no extra show or hide happened, such as the farewell window flashing up
    // on Back.
    QCOMPARE(recorder.seen, switches);
}

// Image sizes in pixels of each slot's designed picture.
void TestReadingWindow::pictureSlotFitsItsImage_data()
{
    QTest::addColumn<QSize>("image");
    QTest::newRow("picSunSign") << QSize(200, 200);
    QTest::newRow("picTarotCard") << QSize(142, 250);
    QTest::newRow("picTarotCardColor") << QSize(25, 25);
    QTest::newRow("picElementColor") << QSize(25, 25);
    QTest::newRow("picRPTarotCard") << QSize(142, 250);
    QTest::newRow("picRPColor") << QSize(25, 25);
}

// Feeds the slot images of other sizes through showPicture and checks how the slot follows.
void TestReadingWindow::pictureSlotFitsItsImage()
{
    QFETCH(QSize, image);

    const char *slot = QTest::currentDataTag();
    auto *picture = control<QLabel>(slot);
    const QRect before = picture->geometry();
    // One pixel of box border on each side: a 200x200 image gives a 202x202 slot.
    QCOMPARE(before.size(), image + QSize(2, 2)); // designed to fit its image and border
    // An image of another size resizes the slot, which keeps its left and top edges.
    for (const QSize size : {image / 2, image}) {
        QImage shown(size, QImage::Format_RGB32);
        shown.fill(Qt::red);
        // The source ignores its qreal argument and returns the same red image each time.
        showPicture(PictureBox{picture}, [shown](qreal) { return shown; }, QStringLiteral("Red"));
        QCOMPARE(picture->geometry(), QRect(before.topLeft(), size + QSize(2, 2)));
        QCOMPARE(imageKey(picture->pixmap().toImage()), imageKey(shown));
    }
    // The accessible name follows the last picture actually shown.
    QCOMPARE(picture->accessibleName(), QStringLiteral("Red"));
    // A picture that cannot be had leaves the slot as it was.
    showPicture(PictureBox{picture}, [](qreal) { return QImage(); }, QStringLiteral("Nothing"));
    QCOMPARE(picture->geometry(), before);
    // The pixmap is still the full-size image from the loop's last pass.
    QCOMPARE(picture->pixmap().size(), image);
    QCOMPARE(picture->accessibleName(), QStringLiteral("Red"));
}

// Wrapping labels keep their designed box; the others resize to fit their text.
void TestReadingWindow::valueLabelFitsItsText_data()
{
    QTest::addColumn<bool>("wraps");
    QTest::newRow("lblComp") << false;
    QTest::newRow("lblYourSunSign") << false;
    QTest::newRow("lblRRP") << false;
    QTest::newRow("lblTKeywords") << true;
    QTest::newRow("lblRKeywords") << true;
}

// A long text and then a short one check that labels grow and shrink while keeping their top-left.
void TestReadingWindow::valueLabelFitsItsText()
{
    QFETCH(bool, wraps);

    const char *slot = QTest::currentDataTag();
    auto *label = control<ValueLabel>(slot);
    const QRect before = label->geometry();
    for (const QString &text :
         {QStringLiteral("Sagittarius and Capricorn and Aquarius"), QStringLiteral("Ox")}) {
        showCaption(label, text);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), before.topLeft());
        // Single-line labels take their size hint each time, so "Ox" shrinks the label again after
        // the long text.
        QCOMPARE(label->size(), wraps ? before.size() : label->sizeHint());
        if (!wraps)
            QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->width());
    }
}

// Two buttons and the vertical scroll bars of one pane on the first page and one on the third.
void TestReadingWindow::controlPaintsAsInTheWindowBefore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("scrollBarOfPane");

    QTest::newRow("Back button") << "cmdBack" << false;
    QTest::newRow("Exit button") << "cmdExit" << false;
    QTest::newRow("scroll bar of a pane on the first page") << "txtPT" << true;
    QTest::newRow("scroll bar of a pane on the third page") << "txtRCAbout" << true;
}

// Every reading builds the window afresh; its controls must paint with the palette of
// the window before, so that what Qt's style drew then is used again, not kept for ever.
void TestReadingWindow::controlPaintsAsInTheWindowBefore()
{
    QFETCH(QString, name);
    QFETCH(bool, scrollBarOfPane);

    Kit::PaletteWatch watch;
    // One key per reading; zero-initialised so an unpainted control is caught below.
    qint64 paletteKeys[2] = {};
    for (qint64 &key : paletteKeys) {
        Kit::askForReading(QStringLiteral("ADA"), 3, 21, 1990);
        // A new window is built each time round, so the control is looked up again.
        QWidget *painted = control<QWidget>(qPrintable(name));
        QVERIFY(painted);
        if (scrollBarOfPane)
            painted = static_cast<ReadOnlyPane *>(painted)->verticalScrollBar();
        key = watch.paletteKey(painted);
        // A zero key means the watch saw no painting of this control.
        QVERIFY2(key != 0, "the control painted nothing");
        Kit::click(display(), "cmdBack");
    }
    // Both windows must paint the control with the same palette key.
    QCOMPARE(paletteKeys[1], paletteKeys[0]);
}

// The two branding offers overlap; the full offer must be the one on top, and both paint black.
void TestReadingWindow::fullBrandingOfferIsInFront()
{
    QWidget *strip = control("Frame5");
    // childAt at the centre of lblCobrand returns the topmost child there, so it names whichever
    // offer covers the other.
    QWidget *hit = strip->childAt(control("lblCobrand")->geometry().center());
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), QStringLiteral("lblFullBrand"));
    for (const char *offer : {"lblCobrand", "lblFullBrand"}) {
        QVERIFY(control(offer)->autoFillBackground());
        QCOMPARE(control(offer)->palette().color(control(offer)->backgroundRole()),
                 QColor(Qt::black));
    }
    // The cobrand caption must contain exactly one ampersand.
    QCOMPARE(control<QLabel>("lblCobrand")->text().count(QLatin1Char('&')), 1);
}

void TestReadingWindow::commandOpensItsPageOncePerClick_data()
{
    Kit::addCommandPageRows(); // both windows carry the same links and commands
}

void TestReadingWindow::commandOpensItsPageOncePerClick()
{
    QFETCH(QString, address);
    // The data tag names the command; the address column is the page it is expected to open.
    Kit::verifyCommandOpensItsPageOncePerClick(display(), QTest::currentDataTag(), address);
}

// Triggering About must open frmAbout, and nothing else, as a modal window.
void TestReadingWindow::aboutCommandIsModal()
{
    ModalAnswerer answerer;
    Kit::child<QAction>(display(), "mnuAbout")->trigger();
    // The answerer collects modal windows it saw besides message boxes; only frmAbout is expected.
    QCOMPARE(answerer.otherModals, QStringList{u"frmAbout"_s});
    // The reading window stays loaded after the About window closes.
    QVERIFY(Kit::loaded<frmDisplay>());
}

// Each row is an action's object name and caption; "-" marks a separator.
void TestReadingWindow::menuBarReadsAsDesigned()
{
    const QStringList designed = {
        u"mnuFile &File"_s,
        u"mnuBack &Back"_s,
        u"mnuSep1 -"_s,
        u"mnuExit E&xit"_s,
        u"mnuHelp &Help"_s,
        u"mnuOnline &Online Help"_s,
        u"mnuVisit &Visit Us Online"_s,
        u"mnuSep2 -"_s,
        u"mnuUpdate Check for Software &Update"_s,
        u"mnuSep3 -"_s,
        u"mnuAbout &About Software"_s,
        u"mnuDonate &Donate"_s,
        u"mnuMakeMoney Make Money &Online"_s,
    };
    QCOMPARE(Kit::menuRows(display()), designed);
    // The Make Money command is listed but disabled.
    QVERIFY(!Kit::child<QAction>(display(), "mnuMakeMoney")->isEnabled());
}

// Creates the application object the widget tests need and runs every test slot in declaration
// order.
QTEST_MAIN(TestReadingWindow)
#include "tst_readingwindow.moc"
