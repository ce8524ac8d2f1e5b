#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/frmStartup.h"
#include "forms/accessibility/Accessibility.h"
#include "forms/look/FocusRing.h"
#include "forms/look/Looks.h"
#include "system/Translations.h"

#include "ProgramVersion.h"

#include <QApplication>
#include <QLocale>

int runVelarune(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Velarune"));
    QApplication::setApplicationVersion(QStringLiteral(VELARUNE_VERSION));
    // Help, version, a mistake or no display: answered before Qt would need a display.
    if (const std::optional<int> exitCode = answerCommandLine(argc, argv))
        return *exitCode;
    QApplication app(argc, argv); // takes Qt's own options (-platform, -style...) out of argv
    QApplication::setOrganizationName(QStringLiteral("Quellmoor"));
    QApplication::setDesktopFileName(QStringLiteral("example.velarune.Velarune"));
    QApplication::setQuitOnLastWindowClosed(false); // only the farewell window ends the run
    installTranslations(QLocale::system().uiLanguages());
    // Every window, its menu bar and the message boxes share the window font; one font
    // fewer to load also shortens the start-up.
    QApplication::setFont(windowFont());
    installAccessibleInterfaces();
    installFocusRing(&app);
    frmStartup startup;
    startup.Form_Load();
    return app.exec();
}
