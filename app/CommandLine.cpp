#include "app/CommandLine.h"
#include "system/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

namespace {

// Qt's own options, which QGuiApplication, QApplication and the X11 platform plugin take
// out of argv once the application object is made. The parser knows them only so as not
// to call them mistakes; a null value name marks a switch. Descriptions are translated
// where they are shown.
struct QtOption {
    const char *name;
    const char *valueName;
    const char *description;
};

// clang-format off
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]", QT_TRANSLATE_NOOP("CommandLine", "Platform plugin to open the windows with (xcb, wayland...).")},
    {"platformpluginpath", "path", QT_TRANSLATE_NOOP("CommandLine", "Folder to look for platform plugins in.")},
    {"platformtheme", "name", QT_TRANSLATE_NOOP("CommandLine", "Qt platform theme to use.")},
    {"plugin", "name", QT_TRANSLATE_NOOP("CommandLine", "Qt input plugin to load.")},
    {"display", "name", QT_TRANSLATE_NOOP("CommandLine", "X display to open instead of $DISPLAY.")},
    {"name", "name", QT_TRANSLATE_NOOP("CommandLine", "Instance name the X11 window manager sees.")},
    {"visual", "id", QT_TRANSLATE_NOOP("CommandLine", "X visual to use.")},
    {"qwindowgeometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "Size and place of the first window (WxH+X+Y).")},
    {"geometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "The same, on X11.")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("CommandLine", "Caption of the first window.")},
    {"title", "title", QT_TRANSLATE_NOOP("CommandLine", "The same, on X11.")},
    {"qwindowicon", "icon", QT_TRANSLATE_NOOP("CommandLine", "Icon of the windows.")},
    {"icon", "icon", QT_TRANSLATE_NOOP("CommandLine", "The same, on X11.")},
    {"style", "style", QT_TRANSLATE_NOOP("CommandLine", "Widget style (for example Fusion).")},
    {"stylesheet", "file", QT_TRANSLATE_NOOP("CommandLine", "Qt style sheet to apply.")},
    {"session", "id", QT_TRANSLATE_NOOP("CommandLine", "Session to restore, as the session manager gives it.")},
    {"qmljsdebugger", "options", QT_TRANSLATE_NOOP("CommandLine", "Qt's script debugger (no use to this program).")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Lays the windows out right to left.")},
    {"widgetcount", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Reports at the end how many widgets were left.")},
    {"testability", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Loads Qt's testability plugin.")},
    {"nograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Never grabs the mouse or keyboard.")},
    {"dograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Grabs them even under a debugger.")},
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
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "A color tarot reading for your sun sign: type your name and pick your date of birth.\n"
        "Qt's own options (-platform, -style and the like) are taken too; --help-all lists them."));
    // The program's own help and version options, in place of Qt's, whose descriptions
    // Debian's Qt catalogues leave English in French, Spanish and Italian.
    parser.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")},
         QCoreApplication::translate("CommandLine", "Displays help on commandline options.")});
    parser.addOption({QStringLiteral("help-all"),
                      QCoreApplication::translate("CommandLine",
                                                  "Displays help including Qt specific options.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Displays version information.")});
    for (const QtOption &qt : kQtOptions) {
        QCommandLineOption option(QLatin1String(qt.name),
                                  QCoreApplication::translate("CommandLine", qt.description));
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
    return parser.helpText(); // naming the program as the application object's first argument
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
    return CommandLineAnswer{
        ExitCode::kNoDisplay,
        {},
        command() + QStringLiteral(": ")
            + QCoreApplication::translate("CommandLine",
                                          "no display to open: DISPLAY and WAYLAND_DISPLAY are not "
                                          "set, and no platform is chosen with -platform or "
                                          "QT_QPA_PLATFORM")
            + u'\n'};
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
        return mistake(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(extra.constFirst()));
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
    if (!answerCommandLine(arguments))
        return std::nullopt; // the program starts, and puts itself in the desktop's language
    // The answer is given in the desktop's language, whose catalogues need an application
    // object: a plain one, made only when there is something to answer, and given the
    // installed command as its only argument, which the usage names.
    QByteArray name = command().toLocal8Bit();
    int count = 1;
    char *names[] = {name.data(), nullptr};
    QCoreApplication answering(count, names);
    installTranslations(QLocale::system().uiLanguages());
    const std::optional<CommandLineAnswer> answer = answerCommandLine(arguments);
    std::fputs(answer->output.toLocal8Bit().constData(), stdout);
    std::fputs(answer->error.toLocal8Bit().constData(), stderr);
    return answer->exitCode;
}
