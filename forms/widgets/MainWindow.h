#pragma once

#include <QMainWindow>

// Why a main window is left; the flow decides from it what comes next.
enum class LeaveReason {
    CloseBox,   // its close box, or anything else that closes it from outside
    FileExit,   // File > Exit
    ExitButton, // the Exit button
    Back,       // Back, from the reading window to the input window
    ProgramEnd, // the program is ending
};

// What the input and the reading window share: they are unloaded rather than merely
// closed. Whichever way one goes, it first reports why, so that its owner can run the
// unload handling, and it is discarded after; the next use creates it afresh.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Runs the unload handling with `reason`, then closes and discards the window.
    void unload(LeaveReason reason);

signals:
    // Just before the window goes; the window always goes.
    void unloading(LeaveReason reason);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A close that no command asked for came from outside: the close box.
    LeaveReason m_reason = LeaveReason::CloseBox;
};
