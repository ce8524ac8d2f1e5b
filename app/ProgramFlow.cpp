#include "app/ProgramFlow.h"
#include "forms/frmDisplay/ReadingAssembly.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/frmMain/frmMain.h"
#include "reading/Reading.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#  define VELARUNE_LEAK_CHECK_AT_END
#elif defined(__has_feature)
#  if __has_feature(address_sanitizer)
#    define VELARUNE_LEAK_CHECK_AT_END
#  endif
#endif
#ifdef VELARUNE_LEAK_CHECK_AT_END
#  include <sanitizer/lsan_interface.h>
#endif

void ProgramFlow::endProcessAtOnce()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        app->sync(); // let the window system take the windows down before we go
    std::fflush(nullptr);
#ifdef VELARUNE_LEAK_CHECK_AT_END
    // _Exit skips the leak check the sanitizer makes at exit, so a sanitized build makes
    // it here: a leak is reported on stderr and ends the process with a failure status.
    __lsan_do_leak_check();
#endif
    std::_Exit(EXIT_SUCCESS);
}

ProgramFlow::ProgramFlow(EndProcess endProcess)
    : m_endProcess(std::move(endProcess))
{
}

ProgramFlow::~ProgramFlow()
{
    // Discarded without their unload handling: the program has no flow left to run.
    delete m_reading;
    delete m_input;
    delete m_farewell;
}

frmMain *ProgramFlow::loadInputWindow()
{
    if (!m_input) {
        m_input = new frmMain;
        connect(m_input, &frmMain::readingRequested, this, &ProgramFlow::makeReading);
        followUnloading(m_input);
    }
    return m_input;
}

frmDisplay *ProgramFlow::loadReadingWindow()
{
    if (!m_reading) {
        m_reading = new frmDisplay(m_paneClipboard);
        connect(m_reading, &frmDisplay::backRequested, this, &ProgramFlow::goBack);
        followUnloading(m_reading);
    }
    return m_reading;
}

frmFarewell *ProgramFlow::loadFarewellWindow()
{
    if (!m_farewell) {
        m_farewell = new frmFarewell;
        m_farewell->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_farewell, &frmFarewell::endRequested, this, &ProgramFlow::UnloadAllAndEnd);
    }
    return m_farewell;
}

void ProgramFlow::makeReading(int monthPosition, int dayPosition)
{
    // A date the lists cannot give makes no sign: the last reading's sign stands.
    if (const auto sign = SunSignFromDate(monthPosition, dayPosition))
        m_lastSign = sign;
    frmDisplay *reading = loadReadingWindow();
    if (m_lastSign)
        writeReading(reading->readingView(), Reading::of(*m_lastSign), m_pictures);
    reading->show();
    // Shown before the input window hides, so that the program is never without a window.
    if (m_input)
        m_input->hide();
    loadFarewellWindow()->hide(); // loaded for its load step alone
}

void ProgramFlow::goBack()
{
    loadInputWindow()->show();
    if (m_reading)
        m_reading->unload(LeaveReason::Back);
    loadFarewellWindow()->hide(); // loaded for its load step alone
}

void ProgramFlow::mainWindowUnloading(MainWindow *window, LeaveReason reason)
{
    forget(window);
    if (reason == LeaveReason::ProgramEnd)
        return; // the program is going down: no farewell to show
    // Back leaves the farewell window as it is, hidden: it is not for the user.
    if (reason == LeaveReason::Back)
        return;
    // The closed window goes first. A window manager passes the focus on from a focused
    // window that goes; going just after the farewell window came up, it could pass the
    // focus to no window at all, away from the farewell window.
    window->hide();
    loadFarewellWindow()->showActive();
}

void ProgramFlow::followUnloading(MainWindow *window)
{
    connect(window, &MainWindow::unloading, this,
            [this, window](LeaveReason reason) { mainWindowUnloading(window, reason); });
}

void ProgramFlow::forget(const MainWindow *window)
{
    if (window == m_input)
        m_input = nullptr;
    else if (window == m_reading)
        m_reading = nullptr;
}

void ProgramFlow::UnloadAllAndEnd()
{
    if (m_ending)
        return; // an outer call is already unloading; it ends the process
    m_ending = true;
    // The reading window first: it can only be open while the input window is hidden.
    if (m_reading)
        m_reading->unload(LeaveReason::ProgramEnd);
    if (m_input)
        m_input->unload(LeaveReason::ProgramEnd);
    if (m_farewell)
        m_farewell->close();
    m_endProcess();
}
