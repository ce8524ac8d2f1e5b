#pragma once

#include "tests/support/WindowCleanup.h"
#include "forms/widgets/MessageBox.h"
#include "forms/frmAbout/frmAbout.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "tests/support/ProgramWindows.h"

#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// Opens each of the program's windows as the user meets it and hands it to a check
// while it is on screen. Tests that go over every window take their rows from here.
namespace Kit {

inline const char *const kEveryWindow[] = {
    "input", "reading tab 1", "reading tab 2", "reading tab 3", "About", "farewell", "message box",
};

// Shows `window` ("input", "reading tab 2", ...) and runs `check` on it while it is shown.
// A reading shows the sign of `month` and `day`.
inline void withWindow(const QString &window, const std::function<void(QWidget *)> &check,
                       int month = 3, int day = 21)
{
    if (window == QLatin1String("input")) {
        frmMain *input = Kit::inputWindow();
        input->show();
        QVERIFY(QTest::qWaitForWindowExposed(input));
        check(input);
    } else if (window.startsWith(QLatin1String("reading tab "))) {
        askForReading(QStringLiteral("ADA"), month, day, 1990);
        frmDisplay *display = Kit::readingWindow();
        QVERIFY(QTest::qWaitForWindowExposed(display));
        child<QTabWidget>(display, "SSTab1")->setCurrentIndex(window.back().digitValue() - 1);
        check(display);
    } else if (window == QLatin1String("About")) {
        frmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        check(&about);
    } else if (window == QLatin1String("farewell")) {
        frmFarewell *farewell = Kit::farewellWindow();
        farewell->show();
        QVERIFY(QTest::qWaitForWindowExposed(farewell));
        check(farewell);
    } else if (window == QLatin1String("message box")) {
        // Over the input window, as the input check shows its messages.
        frmMain *input = Kit::inputWindow();
        input->show();
        input->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(input));
        bool checked = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || !box->isVisible() || checked)
                return;
            checked = true;
            check(box);
            box->close();
        });
        poll.start(5);
        MessageBox::information(input, QStringLiteral("Please Enter Correct Date Or Month !"));
        QVERIFY(checked);
    } else {
        QFAIL(qPrintable(QStringLiteral("no such window: ") + window));
    }
}

} // namespace Kit
