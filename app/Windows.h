#pragma once

class frmStartup;
class frmMain;
class frmDisplay;
class frmFarewell;
class QWidget;

// The program's single-instance windows. Each is created on first use and kept until
// it is unloaded; the *IfLoaded() forms never create one.
namespace Windows {

frmStartup *startup();
frmStartup *startupIfLoaded();
frmMain *main();
frmMain *mainIfLoaded();
frmDisplay *display();
frmDisplay *displayIfLoaded();
frmFarewell *farewell();
frmFarewell *farewellIfLoaded();

// The main window whose unload handling runs: the reading window while it is loaded (the
// input window is hidden then, or shown again by Back), otherwise the input window.
QWidget *unloadingMainWindow();

// Whether the input window is on the screen while the reading window unloads: Back shows
// it again first.
bool inputWindowStays();

// Hides the start-up window, which is never on screen; creates nothing.
void hideStartup();

// Unloads a window: runs its unload handling (through its close event) and discards
// it. The next use creates it afresh.
void unload(QWidget *window);

// Called from a window's close event once its unload handling has run.
void forget(QWidget *window);

// Unloads every loaded window; used at the end of the program and by tests.
void unloadAll();

} // namespace Windows
