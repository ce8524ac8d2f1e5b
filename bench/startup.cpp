// The program's own start-up, exactly as a user's launch runs it, ending the process as
// the program's one way out does as soon as the input window has first been painted. bench/run
// gives every launch fresh settings and runtime folders, so no update reminder is asked and no
// other copy's lock is found.
#include "Mark.h"
#include "PaintWatch.h"
#include "app/Application.h"
#include "app/ProgramFlow.h"
#include "forms/frmMain/frmMain.h"

#include <QCoreApplication>

namespace {

// Runs inside the application object's constructor, before the start-up sequence, so
// the program's start itself stays untouched.
void endAtFirstPaintOfInputWindow()
{
    PaintWatch::arm(isWindow<frmMain>, [](QWidget *) {
        printMark();
        ProgramFlow::endProcessAtOnce();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(endAtFirstPaintOfInputWindow)

int main(int argc, char *argv[])
{
    return runVelarune(argc, argv);
}
