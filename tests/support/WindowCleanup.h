#pragma once

#include "app/frmStartup.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/frmMain/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

namespace Kit {

// The program's start-up object for the running test, with the flow it holds, made on
// first use. Where the program would end its process, it counts the end instead, so the
// test goes on.
struct TestProgram {
    std::unique_ptr<frmStartup> startup;
    int ends = 0;
};

inline TestProgram &testProgram()
{
    static TestProgram instance;
    return instance;
}

inline frmStartup &startup()
{
    TestProgram &test = testProgram();
    if (!test.startup)
        test.startup = std::make_unique<frmStartup>([&test] { ++test.ends; });
    return *test.startup;
}

inline ProgramFlow &flow()
{
    return startup().flow();
}

// How often the program would have ended its process since the flow was made.
inline int processEnds()
{
    return testProgram().ends;
}

// The windows as the program loads them: made if not loaded yet.
inline frmMain *inputWindow()
{
    return flow().loadInputWindow();
}
inline frmDisplay *readingWindow()
{
    return flow().loadReadingWindow();
}
inline frmFarewell *farewellWindow()
{
    return flow().loadFarewellWindow();
}

// The loaded window of that class, seen from outside: none once it has been unloaded.
template<typename Window>
Window *loaded()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // unloaded ones go
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget))
            return window;
    }
    return nullptr;
}

// The sign the loaded reading window shows; empty with no reading window.
inline QString shownSign()
{
    const frmDisplay *reading = loaded<frmDisplay>();
    const auto *sign = reading ? reading->findChild<QLabel *>(QStringLiteral("lblYourSunSign"))
                               : nullptr;
    return sign ? sign->text() : QString();
}

// Discards every program window a test made, without running the exit flow, and the
// flow with them.
inline void discardWindows()
{
    testProgram().startup.reset();
    testProgram().ends = 0;
}

// Fails the running test if any top-level widget is left once the pending deletions
// have run: a test's cleanup leaves no window behind.
inline void verifyNoWindowsLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        left << QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                            widget->objectName());
    QVERIFY2(left.isEmpty(),
             qPrintable(QStringLiteral("left open: ") + left.join(QStringLiteral(", "))));
}

} // namespace Kit
