#include "system/Settings.h"
#include "forms/widgets/MessageBox.h"
#include "forms/frmAbout/frmAbout.h"
#include "forms/menus/MenuBars.h"
#include "system/RunningCopy.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QDate>
#include <QDialog>
#include <QLockFile>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <functional>

// What the desktop learns about the windows: a dialog names the window it belongs to as
// its transient parent, which is how a Wayland compositor knows to place it over that
// window, and a fixed window tells the system it cannot be resized or maximised.
class TestDesktopWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void dialogStandsOverItsWindow_data();
    void dialogStandsOverItsWindow();
    void fixedWindowOffersNoMaximize_data();
    void fixedWindowOffersNoMaximize();
};

namespace {

// The window a dialog belongs to; None when it comes before any window is shown.
enum class Owner { None, Input, Reading, Farewell };

QWidget *ownerWindow(Owner owner)
{
    switch (owner) {
    case Owner::None:
        return nullptr;
    case Owner::Input:
        return Kit::inputWindow();
    case Owner::Reading:
        return Kit::readingWindow();
    case Owner::Farewell:
        return Kit::farewellWindow();
    }
    return nullptr;
}

// Another window takes the activation and goes, leaving none of the program's windows
// active: the window that had it is not given it back.
void activateAnotherAndClose()
{
    QWindow other;
    other.show();
    other.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&other));
}

// Puts the owner on the screen: active, as after a click on it, or shown but not active,
// as a Wayland compositor without a keyboard leaves every window.
void showOwner(Owner owner, bool active)
{
    QWidget *window = ownerWindow(owner);
    if (!window)
        return;
    if (owner == Owner::Reading)
        Kit::askForReading(QStringLiteral("Ada"), 3, 21, 1990); // shows the reading window
    else
        window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (!active)
        activateAnotherAndClose();
}

void clickChild(QWidget *window, const char *name)
{
    Kit::child<QPushButton>(window, name)->click();
}

const struct {
    const char *name;
    Owner owner;
    void (*bringUp)();
} dialogs[] = {
    {"About from the input window", Owner::Input,
     [] { Kit::child<QAction>(Kit::inputWindow(), "mnuAbout")->trigger(); }},
    {"About from the reading window", Owner::Reading,
     [] { Kit::child<QAction>(Kit::readingWindow(), "mnuAbout")->trigger(); }},
    {"input check", Owner::Input, [] { clickChild(Kit::inputWindow(), "cmdCalculate"); }},
    {"refer-a-friend check", Owner::Farewell,
     [] { clickChild(Kit::farewellWindow(), "cmdSubmit"); }},
    {"update reminder at start-up", Owner::None,
     [] {
         Settings::setValue(Settings::kLastReminderDate,
                            QDate::currentDate().addDays(-30).toString(Qt::ISODate));
         Kit::startup().Form_Load();
     }},
    // Another copy holds the lock: the start-up refuses this one.
    {"second copy at start-up", Owner::None,
     [] {
         QLockFile otherCopy(RunningCopy::lockFilePath());
         otherCopy.tryLock(0);
         Kit::startup().Form_Load();
     }},
};

// Runs `action` and gives the transient parent of the modal window it brings up, which
// is closed at once. `seen` tells whether one came up at all.
QPointer<QWindow> transientParentOfModal(void (*action)(), bool &seen)
{
    QPointer<QWindow> parent;
    seen = false;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        if (!seen) {
            seen = true;
            parent = modal->windowHandle()->transientParent();
        }
        modal->done(0);
    });
    watcher.start();
    action();
    return parent;
}

} // namespace

void TestDesktopWindows::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
}

void TestDesktopWindows::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestDesktopWindows::dialogStandsOverItsWindow_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<bool>("active");
    for (int i = 0; i < int(std::size(dialogs)); ++i) {
        if (dialogs[i].owner == Owner::None) {
            QTest::newRow(dialogs[i].name) << i << false;
            continue;
        }
        QTest::addRow("%s, its window active", dialogs[i].name) << i << true;
        QTest::addRow("%s, no window active", dialogs[i].name) << i << false;
    }
}

void TestDesktopWindows::dialogStandsOverItsWindow()
{
    QFETCH(int, dialog);
    QFETCH(bool, active);
    const auto &row = dialogs[dialog];
    OpenedPages pages; // the reminder's answer opens nothing real
    showOwner(row.owner, active);
    if (QTest::currentTestFailed())
        return;
    if (!active)
        QCOMPARE(QApplication::activeWindow(), nullptr);

    bool seen = false;
    const QPointer<QWindow> parent = transientParentOfModal(row.bringUp, seen);
    QVERIFY2(seen, "no modal window came up");
    QWidget *owner = ownerWindow(row.owner);
    QCOMPARE(parent.data(), owner ? owner->windowHandle() : nullptr);
}

void TestDesktopWindows::fixedWindowOffersNoMaximize_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("input") << int(Owner::Input);
    QTest::newRow("reading") << int(Owner::Reading);
    QTest::newRow("farewell") << int(Owner::Farewell);
    QTest::newRow("About") << int(Owner::None);
}

void TestDesktopWindows::fixedWindowOffersNoMaximize()
{
    QFETCH(int, window);
    std::unique_ptr<frmAbout> about;
    QWidget *shown = ownerWindow(Owner(window));
    if (!shown) {
        about = std::make_unique<frmAbout>();
        shown = about.get();
        shown->show();
    } else {
        showOwner(Owner(window), true);
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // What the platform window carries is what the window manager or compositor sees:
    // the flags (X11's Motif hints) and the size limits (X11's size hints, Wayland's
    // xdg-shell minimum and maximum size).
    const QWindow *handle = shown->windowHandle();
    QVERIFY(!handle->flags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!handle->flags().testFlag(Qt::WindowFullscreenButtonHint));
    QCOMPARE(handle->minimumSize(), handle->maximumSize());
    QCOMPARE(handle->maximumSize(), handle->size());

    // Qt's own title bar on Wayland offers maximise whatever the flags say; the window
    // refuses the state and keeps its size.
    const QSize size = shown->size();
    shown->setWindowState(shown->windowState() | Qt::WindowMaximized);
    QTRY_VERIFY(!shown->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(shown->size(), size);
}

QTEST_MAIN(TestDesktopWindows)
#include "tst_desktopwindows.moc"
