#include "app/Windows.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmStartup/frmStartup.h"

#include <QPointer>

namespace {

QPointer<frmStartup> g_startup;
QPointer<frmMain> g_main;
QPointer<frmDisplay> g_display;
QPointer<frmFarewell> g_farewell;

template<typename Window>
Window *loaded(QPointer<Window> &slot)
{
    if (!slot)
        slot = new Window;
    return slot;
}

} // namespace

frmStartup *Windows::startup() { return loaded(g_startup); }
frmStartup *Windows::startupIfLoaded() { return g_startup; }
frmMain *Windows::main() { return loaded(g_main); }
frmMain *Windows::mainIfLoaded() { return g_main; }
frmDisplay *Windows::display() { return loaded(g_display); }
frmDisplay *Windows::displayIfLoaded() { return g_display; }
frmFarewell *Windows::farewell() { return loaded(g_farewell); }
frmFarewell *Windows::farewellIfLoaded() { return g_farewell; }

QWidget *Windows::unloadingMainWindow()
{
    if (g_display)
        return g_display;
    return g_main;
}

bool Windows::inputWindowStays()
{
    return g_display && g_main && g_main->isVisible();
}

void Windows::hideStartup()
{
    if (g_startup)
        g_startup->Hide();
}

void Windows::unload(QWidget *window)
{
    if (window)
        window->close();
}

void Windows::forget(QWidget *window)
{
    if (window == g_main)
        g_main = nullptr;
    else if (window == g_display)
        g_display = nullptr;
    else if (window == g_farewell)
        g_farewell = nullptr;
    if (window)
        window->deleteLater();
}

void Windows::unloadAll()
{
    // The reading window first: it can only be open while the input window is hidden.
    unload(g_display);
    unload(g_main);
    unload(g_farewell);
    if (g_startup)
        g_startup->Form_Unload();
    delete g_startup;
}
