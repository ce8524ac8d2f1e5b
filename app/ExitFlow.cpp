#include "app/ExitFlow.h"
#include "app/Ending.h"
#include "app/Windows.h"
#include "forms/frmFarewell/frmFarewell.h"

#include <QWidget>

void ExitFlow::mainWindowUnloading()
{
    if (isEnding())
        return; // the program is going down: no farewell to show
    Windows::hideStartup();
    // Back hides the farewell window again at once: it is not for the user. Shown and
    // hidden in one go, a window manager may put it on the screen after it was hidden.
    if (Windows::inputWindowStays())
        return;
    frmFarewell *farewell = Windows::farewell();
    if (farewell) {
        // The closed window goes first. A window manager passes the focus on from a focused
        // window that goes; going just after the farewell window came up, it could pass the
        // focus to no window at all, away from the farewell window.
        if (QWidget *closing = Windows::unloadingMainWindow())
            closing->hide();
        farewell->showActive();
    }
    // Never leave the program running with no window to end it from.
    if (!farewell || !farewell->isVisible())
        UnloadAllAndEnd();
}
