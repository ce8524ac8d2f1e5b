// The program's end as a user brings it about: the input window is closed, the farewell
// window comes up, and once it has been painted and left alone for a moment, as a person
// reading it would, closing it ends the process by the program's one way out. The mark
// is printed right before the farewell window is closed; bench_clock times from it to
// the moment the process is gone.
#include "Mark.h"
#include "PaintWatch.h"
#include "app/Application.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/frmMain/frmMain.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Long enough for whatever the window does after its first paint to settle, shorter
// than the first blink of a text cursor.
constexpr int kReadingPauseMs = 250;

void closeInputThenFarewellWindow()
{
    PaintWatch::arm(isWindow<frmMain>, [](QWidget *input) { input->close(); });
    PaintWatch::arm(isWindow<frmFarewell>, [](QWidget *farewell) {
        QTimer::singleShot(kReadingPauseMs, farewell, [farewell] {
            printMark();
            farewell->close();
        });
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(closeInputThenFarewellWindow)

int main(int argc, char *argv[])
{
    return runVelarune(argc, argv);
}
