#include "forms/look/Looks.h"
#include "forms/look/Twips.h"
#include "forms/menus/MenuBars.h"
#include "links/LinkTarget.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <limits>

using namespace Qt::StringLiterals;

// The input window: its controls, the name filter, the input check and what the button
// sets off.
class TestInputWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsFixedAndCentred();
    void controlStandsAtItsPlace_data();
    void controlStandsAtItsPlace();
    void controlHasItsLook_data();
    void controlHasItsLook();
    void listsOpenOnFirstEntries();
    void openedListShowsTheEntryPickedWhileClosed();
    void fieldsAreNamedForScreenReaders();

    void nameFilter_data();
    void nameFilter();
    void typingLettersAndDigit();
    void textArrivingWhole_data();
    void textArrivingWhole();
    void megabyteArrivesWithOneMessage_data();
    void megabyteArrivesWithOneMessage();
    void inputMethodComposing_data();
    void inputMethodComposing();
    void selectionPaste_data();
    void selectionPaste();

    void inputCheck_data();
    void inputCheck();
    void menuItemRunsTheButtonsProcedure_data();
    void menuItemRunsTheButtonsProcedure();
    void keyDoesNotPressTheButton_data();
    void keyDoesNotPressTheButton();
    void altCPressesTheButton();
    void readingHidesInputAndLeavesEntries();
    void dateWithoutASignKeepsTheLastSign();

    void offerInFrontTakesTheClick_data();
    void offerInFrontTakesTheClick();
    void commandOpensItsPageOncePerClick_data();
    void commandOpensItsPageOncePerClick();
    void aboutCommandIsModal();
    void exitUnloadsAndShowsFarewell();
    void menuBarReadsAsDesigned();
    void altClosesAnOpenMenuOnlyWhenPressedInIt_data();
    void altClosesAnOpenMenuOnlyWhenPressedInIt();

private:
    // The ways text reaches the name box. Typed, one key per character, is what the
    // others are measured against.
    enum class Route {
        Typed,
        InputMethod,
        ShiftInsert,
        CtrlVWithoutCharacter,
        ContextMenuPaste,
        Drop
    };
    static const char *routeName(Route route);
    void enter(Route route, const QString &text);
    QPoint nameCaretPoint() const;

    frmMain *input() const { return Kit::inputWindow(); }
    template<typename Widget = QWidget>
    Widget *control(const char *name) const
    {
        return Kit::child<Widget>(input(), name);
    }
};

namespace {

void sendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// The key that types `c` on an ordinary keyboard; any key will do for the others, as
// the name filter reads only the character.
int keyTyping(QChar c)
{
    static constexpr struct {
        char16_t code;
        Qt::Key key;
    } kEditingKeys[] = {{u'\b', Qt::Key_Backspace}, {u'\r', Qt::Key_Return}, {u' ', Qt::Key_Space}};
    for (const auto &editing : kEditingKeys)
        if (c == QChar(editing.code))
            return editing.key;
    const char16_t upper = c.toUpper().unicode();
    return upper >= u'A' && upper <= u'Z' ? Qt::Key_A + (upper - u'A') : Qt::Key_unknown;
}

// One key press per character; a surrogate pair is one key.
void typeKeys(QWidget *target, const QString &text)
{
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        sendKey(target, keyTyping(text.at(at)), Qt::NoModifier, text.mid(at, length));
        at += length;
    }
}

} // namespace

void TestInputWindow::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
}

void TestInputWindow::init()
{
    input()->show();
    QVERIFY(QTest::qWaitForWindowActive(input()));
}

void TestInputWindow::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestInputWindow::windowIsFixedAndCentred()
{
    QCOMPARE(input()->windowTitle(), QStringLiteral("Velarune v1.0"));
    QCOMPARE(input()->centralWidget()->size(), twipsSize(8205, 4455));
    QCOMPARE(input()->minimumSize(), input()->maximumSize());
    const Qt::WindowFlags flags = input()->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The window frame comes after the placing; allow for its width.
    const QPoint offCentre = input()->geometry().center()
                             - input()->screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestInputWindow::controlStandsAtItsPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("shown");

    auto row = [](const char *name, const char *kind, const char *container, int l, int t, int w,
                  int h, bool shown = true) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(container)
                            << twipsRect(l, t, w, h) << shown;
    };
    row("Label14", "LinkLabel", "clientArea", 1620, 0, 4965, 390);
    row("Label2(0)", "QLabel", "clientArea", 120, 600, 7995, 615);
    row("Frame1", "QGroupBox", "clientArea", 1560, 1560, 4935, 1215);
    row("Label1(0)", "QLabel", "Frame1", 120, 450, 555, 195);
    row("txtName", "QLineEdit", "Frame1", 1530, 360, 3300, 285);
    row("Label1(1)", "QLabel", "Frame1", 120, 855, 1230, 195);
    row("cboMonth", "QComboBox", "Frame1", 1530, 765, 1400, 315);
    row("cboDate", "QComboBox", "Frame1", 3030, 765, 700, 315);
    row("cboYear", "QComboBox", "Frame1", 3825, 765, 1000, 315);
    row("cmdCalculate", "QPushButton", "clientArea", 1560, 3120, 4935, 375);
    row("fraFullBrand", "QFrame", "clientArea", 30, 3600, 8145, 855);
    // Hidden under the co-branding offer, in front as created.
    row("lblFullBrand", "LinkLabel", "fraFullBrand", 120, 165, 7905, 615, false);
    row("lblCobrand", "LinkLabel", "fraFullBrand", 120, 165, 7905, 615);
}

void TestInputWindow::controlStandsAtItsPlace()
{
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(bool, shown);

    QWidget *widget = control(QTest::currentDataTag());
    QVERIFY(widget);
    QVERIFY(widget->inherits(qPrintable(kind)));
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), place);
    QCOMPARE(widget->isVisible(), shown);
}

void TestInputWindow::controlHasItsLook_data()
{
    QTest::addColumn<QColor>("background"); // invalid: not painted by the control itself
    QTest::addColumn<QColor>("text");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");

    const QColor none;
    QTest::newRow("clientArea") << QColor(Qt::black) << QColor() << 8.25 << false;
    QTest::newRow("Label2(0)") << Colors::kPanel << QColor(255, 255, 128) << 8.25 << false;
    QTest::newRow("Frame1") << QColor(224, 224, 224) << Colors::kPanel << 9.0 << true;
    QTest::newRow("Label1(0)") << none << Colors::kPanel << 8.25 << true;
    QTest::newRow("Label1(1)") << none << Colors::kPanel << 8.25 << true;
    QTest::newRow("txtName") << Colors::kPanel << QColor(Qt::white) << 8.25 << false;
    QTest::newRow("cboMonth") << Colors::kPanel << QColor(Qt::white) << 8.25 << false;
    QTest::newRow("cboDate") << Colors::kPanel << QColor(Qt::white) << 8.25 << false;
    QTest::newRow("cboYear") << Colors::kPanel << QColor(Qt::white) << 8.25 << false;
    QTest::newRow("cmdCalculate") << QColor(224, 224, 224) << QColor(Qt::black) << 8.25 << true;
    QTest::newRow("fraFullBrand") << QColor(Qt::black) << QColor() << 8.25 << false;
    QTest::newRow("lblFullBrand") << QColor(Qt::black) << QColor(32, 191, 219) << 8.25 << true;
    QTest::newRow("lblCobrand") << QColor(Qt::black) << QColor(32, 191, 219) << 8.25 << true;
    QTest::newRow("Label14") << none << QColor(32, 191, 219) << 8.25 << true;
}

void TestInputWindow::controlHasItsLook()
{
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(qreal, points);
    QFETCH(bool, bold);

    QWidget *widget = control(QTest::currentDataTag());
    QVERIFY(widget);
    QCOMPARE(widget->autoFillBackground(), background.isValid());
    if (background.isValid()) {
        const QPalette::ColorRole role = widget->backgroundRole();
        QCOMPARE(widget->palette().color(role), background);
    }
    if (text.isValid())
        QCOMPARE(widget->palette().color(widget->foregroundRole()), text);
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().bold(), bold);
    QVERIFY(QFontInfo(widget->font()).family().contains(QLatin1String("Verdana"))
            || QFontInfo(widget->font()).family().contains(QLatin1String("DejaVu Sans")));
}

// Picked by keys while closed, the entry is the one the opened list stands on and shows
// chosen, whatever the list told or kept quiet about while it was closed.
void TestInputWindow::openedListShowsTheEntryPickedWhileClosed()
{
    auto *month = control<QComboBox>("cboMonth");
    month->setFocus();
    QTest::keyClick(month, Qt::Key_Down);
    QTest::keyClicks(month, QStringLiteral("m"));
    QCOMPARE(month->currentText(), QStringLiteral("March"));
    month->showPopup();
    QTRY_VERIFY(month->view()->isVisible());
    const QModelIndex shown = month->view()->currentIndex();
    QCOMPARE(shown.row(), month->currentIndex());
    QVERIFY(month->view()->selectionModel()->isSelected(shown));
    month->hidePopup();
}

void TestInputWindow::listsOpenOnFirstEntries()
{
    QStringList months = {u"January"_s,   u"February"_s, u"March"_s,    u"April"_s,
                          u"May"_s,       u"June"_s,     u"July"_s,     u"August"_s,
                          u"September"_s, u"October"_s,  u"November"_s, u"December"_s};
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    QStringList years;
    for (int year = 1901; year <= 2050; ++year)
        years << QString::number(year);

    const struct {
        const char *name;
        QStringList entries;
    } lists[] = {{"cboMonth", months}, {"cboDate", days}, {"cboYear", years}};
    for (const auto &list : lists) {
        auto *box = control<QComboBox>(list.name);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, list.entries);
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!box->isEditable());
    }
    QVERIFY(control<QLineEdit>("txtName")->text().isEmpty());
    QCOMPARE(control<QLineEdit>("txtName")->maxLength(),
             std::numeric_limits<int>::max()); // no limit
}

void TestInputWindow::fieldsAreNamedForScreenReaders()
{
    const struct {
        const char *field;
        const char *label;
        QString name;
    } fields[] = {
        {"txtName", "Label1(0)", QStringLiteral("Name")},
        {"cboMonth", "Label1(1)", QStringLiteral("Month")},
        {"cboDate", nullptr, QStringLiteral("Day")},
        {"cboYear", nullptr, QStringLiteral("Year")},
        {"cmdCalculate", nullptr, QStringLiteral("Get My Color Tarot Reading")},
    };
    for (const auto &field : fields) {
        QCOMPARE(control(field.field)->accessibleName(), field.name);
        if (field.label)
            QCOMPARE(control<QLabel>(field.label)->buddy(), control(field.field));
    }
}

void TestInputWindow::nameFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // from "AB" with the caret between the letters
    QTest::addColumn<bool>("refused");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("a (97) upper-cased") << int(Qt::Key_A) << none << "a"
                                        << "AAB" << false;
    QTest::newRow("z (122) upper-cased") << int(Qt::Key_Z) << none << "z"
                                         << "AZB" << false;
    QTest::newRow("A (65) kept") << int(Qt::Key_A) << shift << "A"
                                 << "AAB" << false;
    QTest::newRow("Z (90) kept") << int(Qt::Key_Z) << shift << "Z"
                                 << "AZB" << false;
    QTest::newRow("space (32) passes") << int(Qt::Key_Space) << none << " "
                                       << "A B" << false;
    QTest::newRow("backspace (8) passes") << int(Qt::Key_Backspace) << none << "\b"
                                          << "B" << false;
    QTest::newRow("Enter (13) passes") << int(Qt::Key_Return) << none << "\r"
                                       << "AB" << false;
    QTest::newRow("digit 1 (49)") << int(Qt::Key_1) << none << "1"
                                  << "AB" << true;
    QTest::newRow("@ (64)") << int(Qt::Key_At) << shift << "@"
                            << "AB" << true;
    QTest::newRow("[ (91)") << int(Qt::Key_BracketLeft) << none << "["
                            << "AB" << true;
    QTest::newRow("` (96)") << int(Qt::Key_QuoteLeft) << none << "`"
                            << "AB" << true;
    QTest::newRow("{ (123)") << int(Qt::Key_BraceLeft) << shift << "{"
                             << "AB" << true;
    QTest::newRow("period (46)") << int(Qt::Key_Period) << none << "."
                                 << "AB" << true;
    QTest::newRow("Ctrl+V (22)") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
                                 << "AB" << true;
    QTest::newRow("Escape (27)") << int(Qt::Key_Escape) << none << "\x1b"
                                 << "AB" << true;
    QTest::newRow("e acute (233)")
        << int(Qt::Key_Eacute) << none << QString(QChar(0xe9)) << "AB" << true;
    QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << none << "\x7f"
                                          << "A" << false;
    QTest::newRow("Tab types nothing") << int(Qt::Key_Tab) << none << "\t"
                                       << "AB" << false;
    // A key may bring several characters at once; each goes through the filter.
    QTest::newRow("one key, a b 1") << int(Qt::Key_unknown) << none << "ab1"
                                    << "AABB" << true;
    QTest::newRow("one key, A b") << int(Qt::Key_A) << shift << "Ab"
                                  << "AABB" << false;
}

void TestInputWindow::nameFilter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, refused);

    QGuiApplication::clipboard()->setText(QStringLiteral("XY")); // what Ctrl+V would paste
    auto *box = control<QLineEdit>("txtName");
    box->setText(QStringLiteral("AB"));
    box->setCursorPosition(1);
    ModalAnswerer answerer;
    sendKey(box, key, Qt::KeyboardModifiers(modifiers), typed);

    QCOMPARE(box->text(), name);
    QCOMPARE(answerer.texts(),
             refused ? QStringList{u"Please Enter only Letters"_s} : QStringList{});
    for (const auto &shown : answerer.boxes) {
        QCOMPARE(shown.title, QStringLiteral("Velarune"));
        QCOMPARE(shown.icon, QMessageBox::Information);
    }
    QVERIFY(!Kit::loaded<frmDisplay>()); // Enter starts no reading
}

void TestInputWindow::typingLettersAndDigit()
{
    ModalAnswerer answerer;
    QTest::keyClicks(control("txtName"), QStringLiteral("ab1"));
    QCOMPARE(control<QLineEdit>("txtName")->text(), QStringLiteral("AB"));
    QCOMPARE(answerer.texts(), QStringList{u"Please Enter only Letters"_s});
}

const char *TestInputWindow::routeName(Route route)
{
    static constexpr const char *kNames[] = {
        "typed", "input method", "Shift+Insert", "Ctrl+V without a character", "context menu Paste",
        "drop",
    };
    return kNames[int(route)];
}

// Brings `text` into the name box by `route`, and lets whatever it posted run.
void TestInputWindow::enter(Route route, const QString &text)
{
    auto *box = control<QLineEdit>("txtName");
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (route) {
    case Route::Typed:
        typeKeys(box, text);
        break;
    case Route::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    case Route::ShiftInsert:
        clipboard->setText(text);
        sendKey(box, Qt::Key_Insert, Qt::ShiftModifier, QString());
        break;
    case Route::CtrlVWithoutCharacter: // as some platforms send it
        clipboard->setText(text);
        sendKey(box, Qt::Key_V, Qt::ControlModifier, QString());
        break;
    case Route::ContextMenuPaste: {
        clipboard->setText(text);
        const QPoint centre = box->rect().center();
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, centre, box->mapToGlobal(centre));
        QApplication::sendEvent(box, &opening);
        QPointer<QMenu> menu = box->findChild<QMenu *>();
        QVERIFY(menu && menu->isVisible());
        const QList<QAction *> actions = menu->actions();
        QVERIFY(std::ranges::any_of(actions, [](const QAction *action) {
            return action->text().startsWith(QLatin1String("&Paste"));
        }));
        QTest::keyClick(menu, Qt::Key_P); // its access key, as a user chooses it
        if (menu)
            menu->close(); // still open where Paste is off: nothing to paste
        break;
    }
    case Route::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint caret = nameCaretPoint();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        const Qt::KeyboardModifiers asking = Qt::ShiftModifier; // for a move
        QDragEnterEvent entering(caret, actions, &data, Qt::LeftButton, asking);
        QApplication::sendEvent(box, &entering);
        QDropEvent drop(caret, actions, &data, Qt::LeftButton, asking);
        QApplication::sendEvent(box, &drop);
        // Taken as a copy all the same: the source keeps what the name box refused.
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        break;
    }
    }
    QCoreApplication::sendPostedEvents();
}

// A point in the name box where a drop lands at the caret.
QPoint TestInputWindow::nameCaretPoint() const
{
    auto *box = control<QLineEdit>("txtName");
    const int y = box->height() / 2;
    for (int x = 0; x < box->width(); ++x)
        if (box->cursorPositionAt(QPoint(x, y)) == box->cursorPosition())
            return QPoint(x, y);
    return {};
}

void TestInputWindow::textArrivingWhole_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name"); // from "AB" with the caret between the letters
    QTest::addColumn<int>("refusals"); // characters refused when typed one by one

    static const struct {
        const char *tag;
        const char16_t *text;
        const char *name;
        int refusals;
    } cases[] = {
        {"e acute", u"\u00e9", "AB", 1},
        {"a", u"a", "AAB", 0},
        {"sharp s", u"\u00df", "AB", 1},
        {"digit", u"1", "AB", 1},
        {"ab1", u"ab1", "AABB", 1},
        {"a1b2", u"a1b2", "AABB", 2},
        {"right-to-left mark", u"\u200f", "AB", 1},
        {"Omega", u"\u03a9mega", "AMEGAB", 1},
        {"empty", u"", "AB", 0},
        {"capitals and blank", u"X Y", "AX YB", 0},
        {"Enter types nothing", u"x\r", "AXB", 0},
        {"backspace erases the letter before", u"x\by", "AYB", 0},
        {"backspace erases before the caret", u"\b", "B", 0},
        {"emoji", u"\U0001f600", "AB", 1},
        {"controls and marks", u"c\u202ed\x01\t\x1b e\u05d0", "ACD EB", 5},
    };
    const Route routes[] = {Route::Typed,
                            Route::InputMethod,
                            Route::ShiftInsert,
                            Route::CtrlVWithoutCharacter,
                            Route::ContextMenuPaste,
                            Route::Drop};
    for (Route route : routes)
        for (const auto &c : cases)
            QTest::addRow("%s: %s", routeName(route), c.tag)
                << int(route) << QString::fromUtf16(c.text) << QString::fromLatin1(c.name)
                << c.refusals;
}

void TestInputWindow::textArrivingWhole()
{
    QFETCH(int, route);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, refusals);

    auto *box = control<QLineEdit>("txtName");
    box->setText(QStringLiteral("AB"));
    box->setCursorPosition(1);
    ModalAnswerer answerer;
    enter(Route(route), text);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(box->text(), name);
    // Typed, each refused key has its message; text that comes whole has one at most.
    const int messages = Route(route) == Route::Typed ? refusals : std::min(refusals, 1);
    QCOMPARE(answerer.texts(), QStringList(messages, QStringLiteral("Please Enter only Letters")));
    for (const auto &shown : answerer.boxes)
        QCOMPARE(shown.icon, QMessageBox::Information);
}

void TestInputWindow::megabyteArrivesWithOneMessage_data()
{
    QTest::addColumn<int>("route");
    const Route routes[] = {Route::InputMethod, Route::ShiftInsert, Route::ContextMenuPaste,
                            Route::Drop};
    for (Route route : routes)
        QTest::addRow("%s", routeName(route)) << int(route);
}

void TestInputWindow::megabyteArrivesWithOneMessage()
{
    QFETCH(int, route);

    const QString piece = QStringLiteral(u"ab1 \u03a9\u00e9\u200f\u202e\x01\t\u05d0");
    const qsizetype pieces = 1024 * 1024 / piece.size();
    auto *box = control<QLineEdit>("txtName");
    ModalAnswerer answerer;
    enter(Route(route), piece.repeated(pieces));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(box->text(), QStringLiteral("AB ").repeated(pieces));
    QCOMPARE(answerer.texts(), QStringList{u"Please Enter only Letters"_s});
}

void TestInputWindow::inputMethodComposing_data()
{
    QTest::addColumn<QStringList>("preedits"); // one event each, with the commit beside it
    QTest::addColumn<QStringList>("commits");
    QTest::addColumn<int>("replaced"); // characters before the caret the last commit replaces
    QTest::addColumn<QString>("name"); // from "AB" with the caret between the letters
    QTest::addColumn<bool>("refused");

    const QString acute = QStringLiteral(u"\u00b4");
    QTest::newRow("composing only")
        << QStringList{acute} << QStringList{u""_s} << 0 << u"AB"_s << false;
    QTest::newRow("dead acute, e")
        << QStringList{acute, u""_s} << QStringList{u""_s, QStringLiteral(u"\u00e9")} << 0
        << u"AB"_s << true;
    QTest::newRow("dead acute, space")
        << QStringList{acute, u""_s} << QStringList{u""_s, acute} << 0 << u"AB"_s << true;
    QTest::newRow("composed plain e")
        << QStringList{u"e"_s, u""_s} << QStringList{u""_s, u"e"_s} << 0 << u"AEB"_s << false;
    QTest::newRow("commit while composing on")
        << QStringList{u"k"_s, u"k"_s} << QStringList{u""_s, u"a"_s} << 0 << u"AAB"_s << false;
    QTest::newRow("commit replaces the letter before")
        << QStringList{u""_s} << QStringList{u"x"_s} << 1 << u"XB"_s << false;
}

void TestInputWindow::inputMethodComposing()
{
    QFETCH(QStringList, preedits);
    QFETCH(QStringList, commits);
    QFETCH(int, replaced);
    QFETCH(QString, name);
    QFETCH(bool, refused);

    auto *box = control<QLineEdit>("txtName");
    box->setText(QStringLiteral("AB"));
    box->setCursorPosition(1);
    ModalAnswerer answerer;
    for (qsizetype at = 0; at < preedits.size(); ++at) {
        QInputMethodEvent event(preedits.at(at), {});
        const bool last = at + 1 == preedits.size();
        event.setCommitString(commits.at(at), last ? -replaced : 0, last ? replaced : 0);
        QApplication::sendEvent(box, &event);
    }
    QCOMPARE(box->text(), name);
    QCoreApplication::sendPostedEvents(); // the message comes once the commit is over
    QCOMPARE(answerer.texts(),
             refused ? QStringList{u"Please Enter only Letters"_s} : QStringList{});
}

void TestInputWindow::selectionPaste_data()
{
    QTest::addColumn<bool>("middleClick"); // otherwise Ctrl+Shift+Insert
    QTest::newRow("middle click") << true;
    QTest::newRow("Ctrl+Shift+Insert") << false;
}

void TestInputWindow::selectionPaste()
{
    QFETCH(bool, middleClick);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("this platform has no selection to paste");

    auto *box = control<QLineEdit>("txtName");
    clipboard->setText(QStringLiteral("ab1"), QClipboard::Selection);
    ModalAnswerer answerer;
    if (middleClick)
        QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
    else
        sendKey(box, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, QString());
    QCOMPARE(box->text(), QStringLiteral("AB"));
    QCOMPARE(answerer.texts(), QStringList{u"Please Enter only Letters"_s});
}

void TestInputWindow::inputCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message"); // empty: the input is used

    const QString noName = QStringLiteral("Please Enter  Your Name !");
    const QString february = QStringLiteral("Please Enter Correct Date Or Month!");
    const QString thirtyDays = QStringLiteral("Please Enter Correct Date Or Month !");
    QTest::newRow("empty name") << "" << 1 << 1 << 1901 << noName;
    QTest::newRow("empty name before 31 April") << "" << 4 << 31 << 1990 << noName;
    QTest::newRow("empty name before 30 February") << "" << 2 << 30 << 1901 << noName;
    QTest::newRow("blanks are a name") << "   " << 1 << 1 << 1901 << "";
    QTest::newRow("29 February 1904") << "ADA" << 2 << 29 << 1904 << "";
    QTest::newRow("29 February 2000") << "ADA" << 2 << 29 << 2000 << "";
    QTest::newRow("29 February 2048") << "ADA" << 2 << 29 << 2048 << "";
    QTest::newRow("28 February 1901") << "ADA" << 2 << 28 << 1901 << "";
    QTest::newRow("29 February 1901") << "ADA" << 2 << 29 << 1901 << february;
    QTest::newRow("29 February 2001") << "ADA" << 2 << 29 << 2001 << february;
    QTest::newRow("29 February 2050") << "ADA" << 2 << 29 << 2050 << february;
    QTest::newRow("30 February 1904") << "ADA" << 2 << 30 << 1904 << february;
    QTest::newRow("31 February 2000") << "ADA" << 2 << 31 << 2000 << february;
    QTest::newRow("30 February 1901") << "ADA" << 2 << 30 << 1901 << february;
    QTest::newRow("31 April") << "ADA" << 4 << 31 << 1980 << thirtyDays;
    QTest::newRow("31 June") << "ADA" << 6 << 31 << 1980 << thirtyDays;
    QTest::newRow("31 September") << "ADA" << 9 << 31 << 1980 << thirtyDays;
    QTest::newRow("31 November") << "ADA" << 11 << 31 << 1980 << thirtyDays;
    QTest::newRow("30 April") << "ADA" << 4 << 30 << 1980 << "";
    QTest::newRow("31 March") << "ADA" << 3 << 31 << 1980 << "";
    QTest::newRow("31 December 2050") << "ADA" << 12 << 31 << 2050 << "";
    QTest::newRow("31 January 1901") << "ADA" << 1 << 31 << 1901 << "";
}

void TestInputWindow::inputCheck()
{
    QFETCH(QString, name);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, message);

    control("cboYear")->setFocus();
    ModalAnswerer answerer;
    Kit::askForReading(name, month, day, year);

    const bool used = message.isEmpty();
    QCOMPARE(answerer.texts(), used ? QStringList{} : QStringList{message});
    for (const auto &shown : answerer.boxes) {
        QCOMPARE(shown.title, QStringLiteral("Velarune"));
        QCOMPARE(shown.icon, QMessageBox::Information);
    }
    QCOMPARE(Kit::loaded<frmDisplay>() != nullptr, used);
    QCOMPARE(input()->isVisible(), !used);
    QCOMPARE(!Kit::shownSign().isEmpty(), used);
    if (!used) {
        const bool nameFailed = message == QLatin1String("Please Enter  Your Name !");
        QCOMPARE(input()->focusWidget()->objectName(),
                 QLatin1String(nameFailed ? "txtName" : "cboYear"));
    }
}

void TestInputWindow::menuItemRunsTheButtonsProcedure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("refused") << u""_s << QStringList{u"Please Enter  Your Name !"_s};
    QTest::newRow("used") << "ADA" << QStringList{};
}

void TestInputWindow::menuItemRunsTheButtonsProcedure()
{
    QFETCH(QString, name);
    QFETCH(QStringList, messages);

    control<QLineEdit>("txtName")->setText(name);
    ModalAnswerer answerer;
    Kit::child<QAction>(input(), "mnuMayan")->trigger();
    QCOMPARE(answerer.texts(), messages);
    QCOMPARE(Kit::loaded<frmDisplay>() != nullptr, messages.isEmpty());
}

void TestInputWindow::keyDoesNotPressTheButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("presses");

    QTest::newRow("Return on the button") << "cmdCalculate" << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on the button") << "cmdCalculate" << int(Qt::Key_Enter) << false;
    QTest::newRow("Escape on the button") << "cmdCalculate" << int(Qt::Key_Escape) << false;
    QTest::newRow("Return in the name") << "txtName" << int(Qt::Key_Return) << false;
    QTest::newRow("Return on a list") << "cboYear" << int(Qt::Key_Return) << false;
    QTest::newRow("Escape on a list") << "cboMonth" << int(Qt::Key_Escape) << false;
    // The one key that does press a focused button, to show the test can tell.
    QTest::newRow("Space on the button") << "cmdCalculate" << int(Qt::Key_Space) << true;
}

void TestInputWindow::keyDoesNotPressTheButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, presses);

    control<QLineEdit>("txtName")->setText(QStringLiteral("ADA"));
    QWidget *target = control(qPrintable(focus));
    target->setFocus();
    ModalAnswerer answerer;
    QTest::keyClick(target, Qt::Key(key));
    QVERIFY(answerer.boxes.isEmpty());
    QCOMPARE(Kit::loaded<frmDisplay>() != nullptr, presses);
    auto *button = control<QPushButton>("cmdCalculate");
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
}

void TestInputWindow::altCPressesTheButton()
{
    control<QLineEdit>("txtName")->setText(QStringLiteral("ADA"));
    QTest::keyClick(input(), Qt::Key_C, Qt::AltModifier);
    // An access key presses its button the way a click does, after a short delay.
    QTRY_VERIFY(Kit::loaded<frmDisplay>());
    QVERIFY(Kit::loaded<frmDisplay>()->isVisible());
}

void TestInputWindow::readingHidesInputAndLeavesEntries()
{
    Kit::askForReading(QStringLiteral("ZED"), 6, 10, 1975);
    QVERIFY(Kit::loaded<frmDisplay>() && Kit::loaded<frmDisplay>()->isVisible());
    QVERIFY(!input()->isVisible());
    QVERIFY(Kit::loaded<frmFarewell>()); // made for hiding, and left hidden
    QVERIFY(!Kit::loaded<frmFarewell>()->isVisible());
    QCOMPARE(Kit::shownSign(), QStringLiteral("Gemini"));

    Kit::click(Kit::readingWindow(), "cmdBack");
    QVERIFY(input()->isVisible());
    QCOMPARE(control<QLineEdit>("txtName")->text(), QStringLiteral("ZED"));
    QCOMPARE(control<QComboBox>("cboMonth")->currentText(), QStringLiteral("June"));
    QCOMPARE(control<QComboBox>("cboDate")->currentText(), QStringLiteral("10"));
    QCOMPARE(control<QComboBox>("cboYear")->currentText(), QStringLiteral("1975"));
}

void TestInputWindow::dateWithoutASignKeepsTheLastSign()
{
    Kit::askForReading(QStringLiteral("ZED"), 6, 10, 1975);
    Kit::click(Kit::readingWindow(), "cmdBack");
    control<QComboBox>("cboMonth")->setCurrentIndex(-1); // no month chosen: no sign
    Kit::click(input(), "cmdCalculate");
    QCOMPARE(Kit::child<QLabel>(Kit::readingWindow(), "lblYourSunSign")->text(),
             QStringLiteral("Gemini"));
}

void TestInputWindow::offerInFrontTakesTheClick_data()
{
    QTest::addColumn<int>("broughtToFront"); // -1: as created
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("address");

    QTest::newRow("as created") << -1 << "lblCobrand" << linkAddress(LinkTarget::CoBranding);
    QTest::newRow("co-branding") << int(Offer::CoBranding) << "lblCobrand"
                                 << linkAddress(LinkTarget::CoBranding);
    QTest::newRow("full branding")
        << int(Offer::FullBranding) << "lblFullBrand" << linkAddress(LinkTarget::FullBranding);
}

void TestInputWindow::offerInFrontTakesTheClick()
{
    QFETCH(int, broughtToFront);
    QFETCH(QString, front);
    QFETCH(QString, address);

    if (broughtToFront >= 0)
        input()->bringOfferToFront(Offer(broughtToFront));
    QWidget *frame = control("fraFullBrand");
    const QPoint spot = control("lblCobrand")->geometry().center();
    QWidget *hit = frame->childAt(spot);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), front);

    OpenedPages pages;
    QTest::mouseClick(hit, Qt::LeftButton);
    QCOMPARE(pages.addresses(), QStringList{address});
}

void TestInputWindow::commandOpensItsPageOncePerClick_data()
{
    Kit::addCommandPageRows(); // both windows carry the same links and commands
}

void TestInputWindow::commandOpensItsPageOncePerClick()
{
    QFETCH(QString, address);
    Kit::verifyCommandOpensItsPageOncePerClick(input(), QTest::currentDataTag(), address);
}

void TestInputWindow::aboutCommandIsModal()
{
    ModalAnswerer answerer;
    Kit::child<QAction>(input(), "mnuAbout")->trigger();
    QCOMPARE(answerer.otherModals, QStringList{u"frmAbout"_s});
}

void TestInputWindow::exitUnloadsAndShowsFarewell()
{
    OpenedPages pages;
    Kit::child<QAction>(input(), "mnuExit")->trigger();
    QVERIFY(!Kit::loaded<frmMain>());
    QVERIFY(Kit::loaded<frmFarewell>() && Kit::loaded<frmFarewell>()->isVisible());
    QVERIFY(pages.urls.isEmpty());
}

void TestInputWindow::menuBarReadsAsDesigned()
{
    const QStringList designed = {
        u"mnuFile &File"_s,
        u"mnuMayan Get My &Color Tarot Reading"_s,
        u"mnuSep3 -"_s,
        u"mnuExit E&xit"_s,
        u"mnuHelp &Help"_s,
        u"mnuOnline &Online Help"_s,
        u"mnuVisit &Visit Us Online"_s,
        u"mnuSep1 -"_s,
        u"mnuUpdate Check for Software &Update"_s,
        u"mnuSep2 -"_s,
        u"mnuAbout &About Software"_s,
        u"mnuDonate &Donate"_s,
        u"mnuMakeMoney Make Money &Online"_s,
    };
    QCOMPARE(Kit::menuRows(input()), designed);
}

void TestInputWindow::altClosesAnOpenMenuOnlyWhenPressedInIt_data()
{
    QTest::addColumn<bool>("pressedInTheMenu");
    QTest::newRow("pressed while the menu is open") << true;
    // A screen reader's bridge holds each key press back until the reader has seen it and
    // then hands it to the window it was pressed in, while Alt+F's shortcut has already
    // opened the menu.
    QTest::newRow("held back from before the menu opened") << false;
}

void TestInputWindow::altClosesAnOpenMenuOnlyWhenPressedInIt()
{
    QFETCH(bool, pressedInTheMenu);
    frmMain *window = input();
    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
    auto *menu = Kit::child<QMenu>(window, "mnuFile");
    QTRY_VERIFY(menu->isVisible());
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(pressedInTheMenu ? menu->windowHandle() : window->windowHandle(),
                                &alt);
    QCOMPARE(menu->isVisible(), !pressedInTheMenu);
}

QTEST_MAIN(TestInputWindow)
#include "tst_inputwindow.moc"
