#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// Qt's own options, which QGuiApplication, QApplication and the X11 platform plugin take
// out of argv once the application object is made. The parser knows them only so as not
// to call them mistakes; a null value name marks a switch.
struct QtOption {
    const char *name;
    const char *valueName;
    const char *description;
};

// clang-format off
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", "Platform plugin to open the windows with (xcb, wayland...)."},
    {"platformpluginpath", "path", "Folder to look for platform plugins in."},
    {"platformtheme", "name", "Qt platform theme to use."},
    {"plugin", "name", "Qt input plugin to load."},
    {"display", "name", "X display to open instead of $DISPLAY."},
    {"name", "name", "Instance name the X11 window manager sees."},
    {"visual", "id", "X visual to use."},
    {"qwindowgeometry", "geometry", "Size and place of the first window (WxH+X+Y)."},
    {"geometry", "geometry", "The same, on X11."},
    {"qwindowtitle", "title", "Caption of the first window."},
    {"title", "title", "The same, on X11."},
    {"qwindowicon", "icon", "Icon of the windows."},
    {"icon", "icon", "The same, on X11."},
    {"style", "style", "Widget style (for example Fusion)."},
    {"stylesheet", "file", "Qt style sheet to apply."},
    {"session", "id", "Session to restore, as the session manager gives it."},
    {"qmljsdebugger", "options", "Qt's script debugger (no use to this program)."},
    {"reverse", nullptr, "Lays the windows out right to left."},
    {"widgetcount", nullptr, "Reports at the end how many widgets were left."},
    {"testability", nullptr, "Loads Qt's testability plugin."},
    {"nograb", nullptr, "Never grabs the mouse or keyboard."},
    {"dograb", nullptr, "Grabs them even under a debugger."},
};
// clang-format on

// The installed command, named in messages and in the usage.
QString command()
{
    return QStringLiteral("velarune");
}

void describe(QCommandLineParser &parser, bool showQtOptions)
{
    // Qt's options are words after a single dash: -platform is one option, not -p -l -a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "A color tarot reading for your sun sign: type your name and pick your date of birth.\n"
        "Qt's own options (-platform, -style and the like) are taken too; --help-all lists them."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QtOption &qt : kQtOptions) {
        QCommandLineOption option(QLatin1String(qt.name), QLatin1String(qt.description));
        if (qt.valueName)
            option.setValueName(QLatin1String(qt.valueName));
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString usage(bool withQtOptions)
{
    QCommandLineParser parser;
    describe(parser, withQtOptions);
    // With no application object yet, Qt cannot name the program itself.
    return parser.helpText().replace(QStringLiteral("<executable_name>"), command());
}

CommandLineAnswer mistake(const QString &what)
{
    return {ExitCode::kUsage, {}, command() + QStringLiteral(": ") + what + u'\n' + usage(false)};
}

// Whether Qt has a display to open: without one, and with no platform chosen, Qt's xcb
// plugin would abort the program and leave a core.
bool displayGiven(bool onCommandLine)
{
    return onCommandLine || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

std::optional<CommandLineAnswer> startIfDisplayGiven(bool onCommandLine)
{
    if (displayGiven(onCommandLine))
        return std::nullopt;
    return CommandLineAnswer{ExitCode::kNoDisplay,
                             {},
                             command()
                                 + QStringLiteral(
                                     ": no display to open: DISPLAY and "
                                     "WAYLAND_DISPLAY are not set, and no platform is chosen "
                                     "with -platform or QT_QPA_PLATFORM\n")};
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(const QStringList &arguments)
{
    if (arguments.size() <= 1) // the everyday launch: no parser to build
        return startIfDisplayGiven(false);
    QCommandLineParser parser;
    describe(parser, false);
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return mistake(QStringLiteral("Unexpected argument '%1'.").arg(extra.constFirst()));
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (helpAll || parser.isSet(QStringLiteral("help")))
        return CommandLineAnswer{0, usage(helpAll), {}};
    if (parser.isSet(QStringLiteral("version")))
        return CommandLineAnswer{0,
                                 QCoreApplication::applicationName() + u' '
                                     + QCoreApplication::applicationVersion() + u'\n',
                                 {}};
    return startIfDisplayGiven(parser.isSet(QStringLiteral("platform"))
                               || parser.isSet(QStringLiteral("display")));
}

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<CommandLineAnswer> answer = answerCommandLine(arguments);
    if (!answer)
        return std::nullopt;
    std::fputs(answer->output.toLocal8Bit().constData(), stdout);
    std::fputs(answer->error.toLocal8Bit().constData(), stderr);
    return answer->exitCode;
}
