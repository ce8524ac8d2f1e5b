#include "app/Application.h"
#include "app/frmStartup.h"
#include "forms/common/Looks.h"

#include <QApplication>

int runVelarune(int argc, char *argv[], const std::function<void(ProgramFlow &)> &watch)
{
    // The program takes nothing from its command line: Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Velarune"));
    QApplication::setOrganizationName(QStringLiteral("Quellmoor"));
    QApplication::setDesktopFileName(QStringLiteral("example.velarune.Velarune"));
    QApplication::setQuitOnLastWindowClosed(false); // only the farewell window ends the run
    // Every window, its menu bar and the message boxes share the window font; one font
    // fewer to load also shortens the start-up.
    QApplication::setFont(windowFont());
    frmStartup startup;
    if (watch)
        watch(startup.flow());
    startup.Form_Load();
    return app.exec();
}
