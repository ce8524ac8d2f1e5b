#pragma once

#include "app/ProgramFlow.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/frmMain/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

namespace Kit {

// The program's flow for the running test, made on first use. Where the program would
// end its process, it counts the end instead, so the test goes on.
struct TestFlow {
    std::unique_ptr<ProgramFlow> flow;
    int ends = 0;
};

inline TestFlow &testFlow()
{
    static TestFlow instance;
    return instance;
}

inline ProgramFlow &flow()
{
    TestFlow &test = testFlow();
    if (!test.flow)
        test.flow = std::make_unique<ProgramFlow>([&test] { ++test.ends; });
    return *test.flow;
}

// How often the program would have ended its process since the flow was made.
inline int processEnds()
{
    return testFlow().ends;
}

// The windows as the program loads them: made if not loaded yet.
inline frmMain *inputWindow() { return flow().loadInputWindow(); }
inline frmDisplay *readingWindow() { return flow().loadReadingWindow(); }
inline frmFarewell *farewellWindow() { return flow().loadFarewellWindow(); }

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
    const auto *sign = reading ? reading->findChild<QLabel *>(QStringLiteral("lblYourSunSign")) : nullptr;
    return sign ? sign->text() : QString();
}

// Discards every program window a test made, without running the exit flow, and the
// flow with them.
inline void discardWindows()
{
    testFlow().flow.reset();
    testFlow().ends = 0;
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
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left open: ") + left.join(QStringLiteral(", "))));
}

} // namespace Kit
