#pragma once

#include "forms/widgets/MainWindow.h"
#include "forms/frmDisplay/PaneClipboard.h"
#include "reading/PictureList.h"
#include "reading/SunSign.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class frmDisplay;
class frmFarewell;
class frmMain;

// The flow between the program's windows, and the owner of what they share. It creates,
// shows, hides and unloads the windows, makes the readings, and ends the program. Each
// window is created when it is first loaded and kept until it is unloaded.
class ProgramFlow : public QObject
{
    Q_OBJECT

public:
    // Ends the process once every window is unloaded; never returns in the program.
    using EndProcess = std::function<void()>;
    static void endProcessAtOnce();

    explicit ProgramFlow(EndProcess endProcess = endProcessAtOnce);
    ~ProgramFlow() override;

    // Loading a window creates it if it is not loaded yet; the window stays hidden.
    frmMain *loadInputWindow();
    frmDisplay *loadReadingWindow();
    frmFarewell *loadFarewellWindow();

    // A reading asked for in the input window, as list positions.
    void makeReading(int monthPosition, int dayPosition);
    // Back in the reading window: the input window again.
    void goBack();
    // The unload handling of the input and the reading window.
    void mainWindowUnloading(MainWindow *window, LeaveReason reason);
    // The one way the program ends: unloads every loaded window, then ends the process.
    // Safe to re-enter from a window's unload handling; the process ends once.
    void UnloadAllAndEnd();

private:
    void followUnloading(MainWindow *window);
    void forget(const MainWindow *window);

    QPointer<frmMain> m_input;
    QPointer<frmDisplay> m_reading;
    QPointer<frmFarewell> m_farewell;

    // Shared by every reading window: they outlive each of them.
    PictureLists m_pictures;
    PaneClipboard m_paneClipboard;
    // The sign of the last reading; a date that makes no sign keeps it.
    std::optional<SunSign> m_lastSign;

    EndProcess m_endProcess;
    bool m_ending = false; // from the moment UnloadAllAndEnd starts
};
