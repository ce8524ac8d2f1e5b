#include "app/CommandLine.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int kStarts = -1; // no answer: the program starts

const char *const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// Qt names the program in the usage by argv[0] once an application object exists, as in
// this test; the real program answers before there is one (see test_command_line.py).
const QString kUsage = QStringLiteral("Usage: \\S+ \\[options\\]\n");
const QString kNoDisplay = QStringLiteral("velarune: no display to open: [^\n]*\n");

// Runs the command line with only the given display variables set ("NAME=value").
std::optional<CommandLineAnswer> answer(const QStringList &arguments,
                                        const QStringList &environment)
{
    for (const char *name : kDisplayVariables)
        qunsetenv(name);
    for (const QString &variable : environment) {
        const qsizetype equals = variable.indexOf(u'=');
        qputenv(variable.left(equals).toLatin1().constData(),
                variable.mid(equals + 1).toLocal8Bit());
    }
    return answerCommandLine(QStringList{QStringLiteral("velarune")} + arguments);
}

void compareWhole(const QString &text, const QString &pattern)
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern),
                                   QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(whole.match(text).hasMatch(),
             qPrintable(QStringLiteral("%1\ndoes not match\n%2").arg(text, pattern)));
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Velarune"));
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");

        const QStringList x11{QStringLiteral("DISPLAY=:7")};
        const QStringList none;
        auto row = [](const char *name, const QStringList &arguments,
                      const QStringList &environment, int exitCode, const QString &output,
                      const QString &error) {
            QTest::newRow(name) << arguments << environment << exitCode << output << error;
        };
        row("no option, X11", {}, x11, kStarts, {}, {});
        row("no option, Wayland", {}, {QStringLiteral("WAYLAND_DISPLAY=wayland-3")}, kStarts, {},
            {});
        row("no option, platform chosen", {}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")},
            kStarts, {}, {});
        row("no option, no display", {}, none, 1, {}, kNoDisplay);
        row("empty DISPLAY", {}, {QStringLiteral("DISPLAY=")}, 1, {}, kNoDisplay);
        row("-platform chooses one", {"-platform", "offscreen"}, none, kStarts, {}, {});
        row("-display names one", {"-display", ":7"}, none, kStarts, {}, {});
        row("Qt's style is no display", {"-style", "Fusion"}, none, 1, {}, kNoDisplay);
        row("--help, no display", {"--help"}, none, 0,
            kUsage + ".*\n  -h, --help .*\n  --help-all .*\n  -v, --version [^\n]*\n", {});
        row("-h, X11", {"-h"}, x11, 0, kUsage + ".*", {});
        row("--help hides Qt's options", {"--help"}, x11, 0, "(?!.*--platform).*", {});
        row("--help-all lists them", {"--help-all"}, none, 0,
            kUsage + ".*\n  --platform <name\\[:options\\]> .*\n  --style <style> .*", {});
        row("--version, no display", {"--version"}, none, 0, "Velarune 9\\.8\\.7\n", {});
        row("-v, X11", {"-v"}, x11, 0, "Velarune 9\\.8\\.7\n", {});
        row("unknown option", {"--tarot"}, x11, 2, {},
            "velarune: Unknown option 'tarot'\\.\n" + kUsage + ".*");
        row("unknown single-dash word", {"-tarot"}, x11, 2, {},
            "velarune: Unknown option 'tarot'\\.\n" + kUsage + ".*");
        row("unknown option before --help", {"--tarot", "--help"}, x11, 2, {},
            "velarune: Unknown option 'tarot'\\.\n" + kUsage + ".*");
        row("unknown option, no display", {"--tarot"}, none, 2, {},
            "velarune: Unknown option 'tarot'\\.\n" + kUsage + ".*");
        row("Qt option without its value", {"-platform"}, x11, 2, {},
            "velarune: Missing value after '-platform'\\.\n" + kUsage + ".*");
        row("argument", {"tarot"}, x11, 2, {},
            "velarune: Unexpected argument 'tarot'\\.\n" + kUsage + ".*");
        row("argument after --", {"--", "-style"}, x11, 2, {},
            "velarune: Unexpected argument '-style'\\.\n" + kUsage + ".*");
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);

        const std::optional<CommandLineAnswer> given = answer(arguments, environment);
        QCOMPARE(given ? given->exitCode : kStarts, exitCode);
        if (given) {
            compareWhole(given->output, output);
            compareWhole(given->error, error);
        }
    }

    // Every option Qt's documentation gives for QGuiApplication, QApplication and the
    // X11 platform plugin, as a user would write it.
    void startsWithQtOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QStringList lines[] = {
            {"-platform", "xcb"},
            {"-platformpluginpath", "/opt/plugins"},
            {"-platformtheme", "gtk3"},
            {"-plugin", "evdevtouch"},
            {"-display", ":0"},
            {"-name", "tarot"},
            {"-visual", "0x21"},
            {"-qwindowgeometry", "640x480+10+10"},
            {"-geometry", "640x480"},
            {"-qwindowtitle", "Tarot"},
            {"-title", "Tarot"},
            {"-qwindowicon", "tarot"},
            {"-icon", "tarot"},
            {"-style", "Fusion"},
            {"-style=Fusion"},
            {"-stylesheet", "tarot.qss"},
            {"-stylesheet=tarot.qss"},
            {"-session", "1a2b_3c"},
            {"-qmljsdebugger=port:1234"},
            {"-reverse"},
            {"--reverse"},
            {"-widgetcount"},
            {"-testability"},
            {"-nograb"},
            {"-dograb"},
            {"-style", "Fusion", "-reverse", "-name", "tarot"},
        };
        for (const QStringList &line : lines)
            QTest::newRow(qPrintable(line.join(u' '))) << line;
    }

    void startsWithQtOptions()
    {
        QFETCH(QStringList, arguments);
        const std::optional<CommandLineAnswer> given = answer(arguments,
                                                              {QStringLiteral("DISPLAY=:7")});
        QVERIFY2(!given, given ? qPrintable(given->error) : "");
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
