#include "forms/accessibility/Accessibility.h"
#include "forms/accessibility/AccessibleLabel.h"
#include "forms/accessibility/AccessibleText.h"
#include "forms/accessibility/AccessibleWidgets.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/widgets/StatusMessage.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <optional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QAccessible::Role)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

// An event the program sent to assistive technology: its kind, the control it is
// about (by object name), the child it names, and the text it carries, if any.
struct Told {
    QAccessible::Event type;
    QString control;
    int child;
    QString text;
};

QList<Told> &told()
{
    static QList<Told> events;
    return events;
}

void record(QAccessibleEvent *event)
{
    QString text;
    if (event->type() == QAccessible::TextInserted)
        text = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        text = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    const QObject *object = event->object();
    told().append({event->type(), object ? object->objectName() : QString(), event->child(), text});
}

// What a list told of its changes: the entries it said were inserted, in order.
QStringList entriesTold(const QString &list)
{
    QStringList entries;
    for (const Told &event : told())
        if (event.control == list && event.type == QAccessible::TextInserted)
            entries << event.text;
    return entries;
}

// The hidden list of a closed drop-down list is never told of, nor anything in it.
int toldOfHiddenLists()
{
    return int(std::ranges::count_if(told(), [](const Told &event) {
        return event.type == QAccessible::SelectionAdd
               || event.type == QAccessible::SelectionRemove;
    }));
}

// How long a busy machine may take to show a window or start the accessibility bridge.
constexpr int kPatience = 30000; // ms

QWidget *loadWindow(const QString &window)
{
    if (window == QLatin1String("input")) {
        frmMain *input = Kit::inputWindow();
        input->show();
        return input;
    }
    if (window == QLatin1String("reading")) {
        Kit::askForReading(QStringLiteral("ADA"), 2, 2, 1990); // Aquarius
        return Kit::readingWindow();
    }
    frmFarewell *farewell = Kit::farewellWindow();
    farewell->show();
    return farewell;
}

// The window, shown and active, so that its controls can take the focus.
QWidget *showWindow(const QString &window)
{
    QWidget *shown = loadWindow(window);
    if (!QTest::qWaitForWindowExposed(shown, kPatience))
        qWarning("%s was not shown", qPrintable(window));
    shown->activateWindow(); // on a display without a window manager
    if (!QTest::qWaitForWindowActive(shown, kPatience))
        qWarning("%s did not become active", qPrintable(window));
    return shown;
}

QAccessibleInterface *faceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Qt's own controls, as a window of Qt's own (a message box) or a library makes them.
struct QtControl {
    const char *kind;
    QWidget *(*make)(QWidget *parent);
};
const QtControl kQtControls[] = {
    {"label", [](QWidget *parent) -> QWidget * { return new QLabel(u"Words"_s, parent); }},
    {"line edit", [](QWidget *parent) -> QWidget * { return new QLineEdit(parent); }},
    {"plain text edit", [](QWidget *parent) -> QWidget * { return new QPlainTextEdit(parent); }},
    {"pick-only list", [](QWidget *parent) -> QWidget * { return new QComboBox(parent); }},
    {"tab bar", [](QWidget *parent) -> QWidget * { return new QTabBar(parent); }},
    {"frame", [](QWidget *parent) -> QWidget * { return new QFrame(parent); }},
};

} // namespace

// What assistive technology reads of the windows through Qt's accessibility interfaces,
// and what the program tells it when something changes.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlReads_data();
    void controlReads();
    void listTellsEveryChange_data();
    void listTellsEveryChange();
    void nameBoxToldFocusedBeforeItsSelection();
    void listEntryIsSelectedOnlyWithTheFocus_data();
    void listEntryIsSelectedOnlyWithTheFocus();
    void paneGivesWordsAndLines_data();
    void paneGivesWordsAndLines();
    void tabListCountsItsTabs();
    void pagesComeInReadingOrder();
    void pageTurnsWithControlPageKeys_data();
    void pageTurnsWithControlPageKeys();
    void nameRuleHoldsForAccessibleEdits_data();
    void nameRuleHoldsForAccessibleEdits();
    void checkBoxTellsWhatItDid_data();
    void checkBoxTellsWhatItDid();
    void windowLoadedHiddenIsReadAfreshWhenShown();
    void qtControlKeepsQtsInterface_data();
    void qtControlKeepsQtsInterface();
    void focusIsToldAgainAfterABarCommand();
};

void TestAccessibility::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
    installAccessibleInterfaces();
    QAccessible::installUpdateHandler(&record);
    // Qt tells assistive technology only while a bridge to it is active: the test runs
    // on a display with an accessibility bus (tests/CMakeLists.txt), whose bridge Qt
    // starts once the event loop runs.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bus to talk to",
                              kPatience);
}

void TestAccessibility::init()
{
    told().clear();
}

void TestAccessibility::cleanup()
{
    Kit::discardWindows();
}

void TestAccessibility::controlReads_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // the value, or the text of a text control
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("focusable");

    using enum QAccessible::Role;
    auto row = [](const char *window, const char *control, QAccessible::Role role, const char *name,
                  const char *text, const char *description, bool focusable) {
        QTest::addRow("%s %s", window, control)
            << window << control << role << name << text << description << focusable;
    };
    row("input", "txtName", EditableText, "Name", "", "", true);
    row("input", "cboMonth", ComboBox, "Month", "January", "", true);
    row("input", "cboDate", ComboBox, "Day", "1", "", true);
    row("input", "cboYear", ComboBox, "Year", "1901", "", true);
    row("input", "cmdCalculate", Button, "Get My Color Tarot Reading", "", "", true);
    row("input", "Label14", Link, nullptr, "", "", true);
    row("reading", "SSTab1", Pane, "Your reading for Aquarius", "", "", true);
    row("reading", "lblRP", StaticText, "Ruling Planet: Saturn", "", "", true);
    row("reading", "lblLN", StaticText, "Lucky Number: 1 and 7", "", "", true);
    row("reading", "lblYourSunSign", StaticText, "Aquarius", "", "", true);
    row("reading", "picSunSign", Graphic, "Aquarius", "", "", false);
    row("reading", "txtPT", EditableText, "Positive Traits", nullptr, "", true);
    row("reading", "txtRCAbout", EditableText, "More About The Ruling Planet's Color", nullptr, "",
        true);
    row("reading", "cmdBack", Button, "Back", "", "", true);
    row("farewell", "Check1", CheckBox, nullptr, "",
        "Opens the home page of www.quellmoor.example in your browser, and clears itself.", true);
    row("farewell", "txtEmail", EditableText, "Your Email Address", "Your Email Address", "", true);
    row("farewell", "Picture1", Graphic, "Velarune icon", "", "", true);
    row("farewell", "lblGoToHome", Link, "Click Here To Visit Quellmoor", "", "", true);
}

void TestAccessibility::controlReads()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, description);
    QFETCH(bool, focusable);

    QWidget *shown = showWindow(window);
    auto *widget = Kit::child(shown, control.toLatin1().constData());
    QVERIFY(widget);
    QAccessibleInterface *face = faceOf(widget);
    QVERIFY(face && face->isValid());
    QCOMPARE(face->role(), role);
    if (!name.isNull()) // null: whatever the control shows
        QCOMPARE(face->text(QAccessible::Name), name);
    else
        QVERIFY(!face->text(QAccessible::Name).isEmpty());
    if (!text.isNull()) {
        const QString read =
            face->textInterface()
                ? face->textInterface()->text(0, face->textInterface()->characterCount())
                : face->text(QAccessible::Value);
        QCOMPARE(read, text);
    }
    QCOMPARE(face->text(QAccessible::Description), description);
    QCOMPARE(bool(face->state().focusable), focusable);
}

void TestAccessibility::listTellsEveryChange_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("keys"); // a key name, or characters typed in a row
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("renewals"); // the window's accessible objects made anew

    QTest::newRow("month by arrows") << u"cboMonth"_s << QStringList{u"Down"_s, u"Down"_s, u"Up"_s}
                                     << QStringList{u"February"_s, u"March"_s, u"February"_s} << 0;
    QTest::newRow("month by a letter, then arrows")
        << u"cboMonth"_s << QStringList{u"m"_s, u"Down"_s, u"Up"_s}
        << QStringList{u"March"_s, u"April"_s, u"March"_s} << 0;
    // Typed again quickly, a letter searches on with the letters before it, in Qt's own
    // list as in ours: "jj" begins no month, and the list stays where "j" took it.
    QTest::newRow("month by one letter typed again quickly")
        << u"cboMonth"_s << QStringList{u"jjj"_s} << QStringList{u"June"_s} << 0;
    QTest::newRow("day by two digits, then an arrow")
        << u"cboDate"_s << QStringList{u"21"_s, u"Down"_s, u"Home"_s}
        << QStringList{u"2"_s, u"21"_s, u"22"_s, u"1"_s} << 0;
    QTest::newRow("year by its digits") << u"cboYear"_s << QStringList{u"1990"_s, u"End"_s}
                                        << QStringList{u"1902"_s, u"1990"_s, u"2050"_s} << 0;
    // Each change told once, however often the window was read afresh.
    QTest::newRow("month by arrows, the window read afresh twice")
        << u"cboMonth"_s << QStringList{u"Down"_s, u"Up"_s}
        << QStringList{u"February"_s, u"January"_s} << 2;
}

void TestAccessibility::listTellsEveryChange()
{
    QFETCH(QString, list);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, entries);
    QFETCH(int, renewals);

    auto *box = Kit::child<QComboBox>(showWindow(QStringLiteral("input")),
                                      list.toLatin1().constData());
    box->setFocus();
    faceOf(box); // as a screen reader has, before the first change
    for (int renewal = 0; renewal < renewals; ++renewal) {
        renewAccessibleObjects(box->window());
        faceOf(box);
    }
    told().clear();
    for (const QString &key : keys) {
        if (key.front().isUpper()) // a key's name
            QTest::keyClick(box, QKeySequence(key)[0].key());
        else
            QTest::keyClicks(box, key);
    }
    QCOMPARE(entriesTold(list), entries);
    QCOMPARE(faceOf(box)->textInterface()->text(0, -1), box->currentText());
    QCOMPARE(toldOfHiddenLists(), 0);
}

// Tab into the name box selects the name: a screen reader told of the selection first
// follows the caret in and never says which box it is in.
void TestAccessibility::nameBoxToldFocusedBeforeItsSelection()
{
    QWidget *input = showWindow(QStringLiteral("input"));
    auto *name = Kit::child<QLineEdit>(input, "txtName");
    QVERIFY(name);
    name->setText(QStringLiteral("ANA"));
    Kit::child(input, "cmdCalculate")->setFocus();
    told().clear();
    name->setFocus(Qt::TabFocusReason);
    QVERIFY(name->hasSelectedText());
    QList<QAccessible::Event> news;
    for (const Told &event : std::as_const(told()))
        if (event.control == QLatin1String("txtName"))
            news << event.type;
    QVERIFY(news.contains(QAccessible::TextSelectionChanged));
    QCOMPARE(news.value(0), QAccessible::Focus);
}

void TestAccessibility::listEntryIsSelectedOnlyWithTheFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("selected"); // the selected text of the three lists

    // A screen reader reads the selected text of the controls beside the one it is on:
    // the date lists must not add their entries to the name box's.
    QTest::newRow("in the name box") << u"txtName"_s << QStringList{u""_s, u""_s, u""_s};
    // A new entry that comes selected is spoken.
    QTest::newRow("in the month list") << u"cboMonth"_s << QStringList{u"January"_s, u""_s, u""_s};
    QTest::newRow("in the year list") << u"cboYear"_s << QStringList{u""_s, u""_s, u"1901"_s};
}

void TestAccessibility::listEntryIsSelectedOnlyWithTheFocus()
{
    QFETCH(QString, focus);
    QFETCH(QStringList, selected);

    QWidget *input = showWindow(QStringLiteral("input"));
    Kit::child(input, focus.toLatin1().constData())->setFocus();
    QStringList read;
    for (const char *list : {"cboMonth", "cboDate", "cboYear"}) {
        QAccessibleTextInterface *text = faceOf(Kit::child(input, list))->textInterface();
        QVERIFY(text);
        int start = 0;
        int end = 0;
        text->selection(0, &start, &end);
        read << (text->selectionCount() == 1 ? text->text(start, end) : QString());
    }
    QCOMPARE(read, selected);
}

void TestAccessibility::paneGivesWordsAndLines_data()
{
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("piece");

    using enum QAccessible::TextBoundaryType;
    // "You have a magnetic personality, and you care deeply ...": a word runs to the next
    // word's start.
    QTest::newRow("the first word") << WordBoundary << 0 << "You ";
    QTest::newRow("the word after Ctrl+Right") << WordBoundary << 4 << "have ";
    QTest::newRow("the space after a word") << WordBoundary << 3 << "You ";
    QTest::newRow("a word of one letter") << WordBoundary << 9 << "a ";
    QTest::newRow("inside a word, its comma") << WordBoundary << 23 << "personality, ";
    // From the end, "... better place for all.":
    QTest::newRow("the last word") << WordBoundary << -4 << "all.";
    QTest::newRow("the last line") << LineBoundary << -1 << "better place for all.";
}

void TestAccessibility::paneGivesWordsAndLines()
{
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    QFETCH(QString, piece);

    auto *pane = Kit::child<QPlainTextEdit>(showWindow(QStringLiteral("reading")), "txtPT");
    QAccessibleTextInterface *text = faceOf(pane)->textInterface();
    if (offset < 0)
        offset += text->characterCount();
    int start = -1;
    int end = -1;
    const QString at = text->textAtOffset(offset, boundary, &start, &end);
    if (boundary == QAccessible::LineBoundary)
        QVERIFY2(at.endsWith(piece), qPrintable(at));
    else
        QCOMPARE(at, piece);
    QCOMPARE(text->text(start, end), at);
}

void TestAccessibility::tabListCountsItsTabs()
{
    auto *tabs = Kit::child<QTabWidget>(showWindow(QStringLiteral("reading")), "SSTab1");
    QAccessibleInterface *list = faceOf(tabs->tabBar());
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QCOMPARE(list->childCount(), 3);
    const QStringList names{u"About Your Sun Sign"_s, u"About Your Tarot Card"_s,
                            u"More About Ruling Planet & Element"_s};
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *tab = list->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), names.at(i));
        QCOMPARE(list->indexOfChild(tab), i);
        QCOMPARE(tab->parent(), list);
        QCOMPARE(bool(tab->state().selected), i == 0);
    }
}

void TestAccessibility::pagesComeInReadingOrder()
{
    auto *tabs = Kit::child<QTabWidget>(showWindow(QStringLiteral("reading")), "SSTab1");
    tabs->setCurrentIndex(2);
    tabs->setCurrentIndex(0); // raised last, as it is each time a reading opens
    QList<QObject *> pages;
    QStringList panels; // a screen reader reads the labels of each named panel it enters
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (tabs->indexOf(qobject_cast<QWidget *>(child->object())) >= 0)
                pages << child->object();
            if (child->role() == QAccessible::Pane)
                panels << child->text(QAccessible::Name);
            walk(child);
        }
    };
    walk(faceOf(tabs));
    QCOMPARE(pages, (QList<QObject *>{tabs->widget(0), tabs->widget(1), tabs->widget(2)}));
    QCOMPARE(panels, QStringList{}); // the reading's own alone, so its labels are read once
}

void TestAccessibility::pageTurnsWithControlPageKeys_data()
{
    QTest::addColumn<QString>("from"); // the control with the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("page");

    QTest::newRow("Ctrl+Page Down on the tabs") << "" << int(Qt::Key_PageDown) << 1;
    QTest::newRow("Ctrl+Page Up on the tabs, from the first") << "" << int(Qt::Key_PageUp) << 2;
    QTest::newRow("Ctrl+Page Down in a pane") << "txtPT" << int(Qt::Key_PageDown) << 1;
    QTest::newRow("Ctrl+Page Down on a value") << "lblRP" << int(Qt::Key_PageDown) << 1;
}

void TestAccessibility::pageTurnsWithControlPageKeys()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, page);

    QWidget *reading = showWindow(QStringLiteral("reading"));
    auto *tabs = Kit::child<QTabWidget>(reading, "SSTab1");
    QWidget *focus = from.isEmpty() ? tabs->tabBar()
                                    : Kit::child(reading, from.toLatin1().constData());
    focus->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), focus, kPatience);
    QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), page);
    // The tab bar tells which tab is now selected, last.
    const auto selected = std::find_if(told().crbegin(), told().crend(), [](const Told &event) {
        return event.type == QAccessible::Selection
               && event.control == QLatin1String("qt_tabwidget_tabbar");
    });
    QVERIFY(selected != told().crend());
    QCOMPARE(selected->child, page);
}

void TestAccessibility::nameRuleHoldsForAccessibleEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("name"); // from "AB" with the caret at the end
    QTest::addColumn<bool>("refused");

    QTest::newRow("set ab12") << "set"
                              << "AB" << true;
    QTest::newRow("set ada") << "set ada"
                             << "ADA" << false;
    QTest::newRow("inserted ab12 between the letters") << "insert"
                                                       << "AABB" << true;
    QTest::newRow("replaced a letter by b1") << "replace"
                                             << "BB" << true;
    QTest::newRow("deleted a letter") << "delete"
                                      << "B" << false;
}

void TestAccessibility::nameRuleHoldsForAccessibleEdits()
{
    QFETCH(QString, edit);
    QFETCH(QString, name);
    QFETCH(bool, refused);

    auto *box = Kit::child<QLineEdit>(showWindow(QStringLiteral("input")), "txtName");
    box->setText(QStringLiteral("AB"));
    QAccessibleInterface *face = faceOf(box);
    QAccessibleEditableTextInterface *editable = face->editableTextInterface();
    QVERIFY(editable);
    ModalAnswerer answerer;
    if (edit == QLatin1String("set"))
        face->setText(QAccessible::Value, QStringLiteral("ab12"));
    else if (edit == QLatin1String("set ada"))
        face->setText(QAccessible::Value, QStringLiteral("ada"));
    else if (edit == QLatin1String("insert"))
        editable->insertText(1, QStringLiteral("ab12"));
    else if (edit == QLatin1String("replace"))
        editable->replaceText(0, 1, QStringLiteral("b1"));
    else
        editable->deleteText(0, 1);
    QCOMPARE(box->text(), name);
    QCoreApplication::sendPostedEvents(); // the message comes once the edit is over
    QCOMPARE(answerer.texts(),
             refused ? QStringList{u"Please Enter only Letters"_s} : QStringList{});
}

void TestAccessibility::checkBoxTellsWhatItDid_data()
{
    QTest::addColumn<bool>("pageOpens");
    QTest::newRow("page opened") << true;
    QTest::newRow("no browser") << false;
}

void TestAccessibility::checkBoxTellsWhatItDid()
{
    QFETCH(bool, pageOpens);
    std::optional<OpenedPages> opened;
    std::optional<PagesThatDoNotOpen> refused;
    pageOpens ? void(opened.emplace()) : void(refused.emplace());
    QWidget *farewell = showWindow(QStringLiteral("farewell"));
    auto *box = Kit::child<QCheckBox>(farewell, "Check1");
    box->setFocus();
    const QString does = faceOf(box)->text(QAccessible::Description);
    QVERIFY2(does.startsWith(QLatin1String("Opens the home page")), qPrintable(does));
    const QString did =
        QStringLiteral("Your browser was asked to open the home page; the box is clear again.");
    for (int tick = 0; tick < 2; ++tick) {
        told().clear();
        box->click();
        QVERIFY(!box->isChecked());
        QCoreApplication::sendPostedEvents(); // the news follows the box's own
        // Told once each tick that asks for the page: from Qt 6.8 announced by the box,
        // before as a notification that comes into view.
        QStringList news;
        for (const Told &event : told()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            if (event.type == QAccessible::Announcement && event.control == u"Check1"_s)
                news << event.text;
#else
            if (event.type == QAccessible::ObjectShow && event.control == u"statusMessage"_s)
                news << faceOf(farewell->findChild<StatusMessage *>())->text(QAccessible::Name);
#endif
        }
        QCOMPARE(news, pageOpens ? QStringList{did} : QStringList());
    }
    QCOMPARE(faceOf(box)->text(QAccessible::Description), does); // what it does, as before
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessibleInterface *message = faceOf(farewell->findChild<StatusMessage *>());
    QCOMPARE(message->role(), QAccessible::Notification);
    QCOMPARE(message->state().invisible, !pageOpens);
#endif
}

void TestAccessibility::windowLoadedHiddenIsReadAfreshWhenShown()
{
    frmFarewell *farewell = Kit::farewellWindow(); // loaded after a reading, hidden
    QList<QWidget *> controls = farewell->findChildren<QWidget *>();
    controls.prepend(farewell);
    QSet<QAccessible::Id> seenHidden;
    for (QWidget *control : std::as_const(controls))
        seenHidden.insert(QAccessible::uniqueId(faceOf(control)));
    QVERIFY(faceOf(Kit::child<QCheckBox>(farewell, "Check1"))->state().invisible);
    farewell->show();
    for (QWidget *control : std::as_const(controls)) {
        QAccessibleInterface *face = faceOf(control);
        QVERIFY2(!seenHidden.contains(QAccessible::uniqueId(face)),
                 qPrintable(control->objectName()));
        QCOMPARE(face->state().invisible, !control->isVisible());
    }
}

void TestAccessibility::qtControlKeepsQtsInterface_data()
{
    QTest::addColumn<int>("control"); // in kQtControls
    for (int control = 0; control < int(std::size(kQtControls)); ++control)
        QTest::newRow(kQtControls[control].kind) << control;
}

void TestAccessibility::qtControlKeepsQtsInterface()
{
    QFETCH(int, control);

    QWidget window;
    QAccessibleInterface *face = faceOf(kQtControls[control].make(&window));
    QVERIFY(face && face->isValid());
    QVERIFY(!dynamic_cast<AccessibleText *>(face));
    QVERIFY(!dynamic_cast<AccessibleLabel *>(face));
    QVERIFY(!dynamic_cast<AccessibleTabBar *>(face));
    QVERIFY(face->role() != QAccessible::Client); // each has a role of its own in Qt
}

// A command of the menu bar itself (Donate), chosen by its key through the window system,
// opens its page and leaves the keyboard where it was; after the bar has told of the
// command it chose, the screen reader hears where the keyboard is.
void TestAccessibility::focusIsToldAgainAfterABarCommand()
{
    OpenedPages pages;
    QWidget *input = showWindow(u"input"_s);
    QWidget *name = Kit::child<QWidget>(input, "txtName");
    QVERIFY(name);
    name->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), name);
    told().clear();
    QCOMPARE(QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+d"_s}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(pages.addresses().size(), 1, kPatience);
    // The bar's news of its command, then the name box's.
    auto focusToldAfterTheBar = [] {
        const auto bar = std::ranges::find_if(told(), [](const Told &event) {
            return event.type == QAccessible::Focus && event.control == u"menuBar"_s;
        });
        return bar != told().end() && std::any_of(bar, told().end(), [](const Told &event) {
                   return event.type == QAccessible::Focus && event.control == u"txtName"_s;
               });
    };
    QTRY_VERIFY_WITH_TIMEOUT(focusToldAfterTheBar(), kPatience);
    QCOMPARE(QApplication::focusWidget(), name);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
