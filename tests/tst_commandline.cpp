/*
 * Tests answerCommandLine, which either returns an answer (exit code, standard output, standard
 * error) or nothing when the program should go on to start. Each row sets a chosen group of
 * display variables through answer(), runs the arguments and matches both texts whole against
 * regular expressions. Separate rows check that every option Qt itself takes lets the program
 * start once a display is set.
 */
#include "app/CommandLine.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Stands in the exit-code column for "no answer", because answers() compares the given exit code
// or kStarts against that column.
constexpr int kStarts = -1; // no answer: the program starts

// answer() clears all three before each row, so a display in the test's own environment cannot
// make a "no display" row start.
const char *const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// Qt names the program in the usage by argv[0] once an application object exists, as in
// this test; the real program answers before there is one (see test_command_line.py).
const QString kUsage = QStringLiteral("Usage: \\S+ \\[options\\]\n");
// The [^\n]* takes whatever reason follows, but only up to the end of that one line.
const QString kNoDisplay = QStringLiteral("velarune: no display to open: [^\n]*\n");

// Runs the command line with only the given display variables set ("NAME=value").
std::optional<CommandLineAnswer> answer(const QStringList &arguments,
                                        const QStringList &environment)
{
    // Clearing comes before setting, so each row sees only the variables it lists and nothing left
    // over from earlier rows.
    for (const char *name : kDisplayVariables)
        qunsetenv(name);
    for (const QString &variable : environment) {
        // The text is split at the first '=', so "DISPLAY=" from the "empty DISPLAY" row sets
        // DISPLAY to an empty value rather than leaving it unset.
        const qsizetype equals = variable.indexOf(u'=');
        qputenv(variable.left(equals).toLatin1().constData(),
                variable.mid(equals + 1).toLocal8Bit());
    }
    // The program name goes first because answerCommandLine takes the whole argument vector,
    // argv[0] included.
    return answerCommandLine(QStringList{QStringLiteral("velarune")} + arguments);
}

void compareWhole(const QString &text, const QString &pattern)
{
    // Anchoring makes the pattern cover the whole text, so an empty pattern accepts only empty
    // text. DotMatchesEverything lets ".*" run across line breaks, so it can stand for the rest of
    // a multi-line usage.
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
        // The name and version set here are what the --version rows expect as "Velarune 9.8.7".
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
        row("-platform chooses one", {u"-platform"_s, u"offscreen"_s}, none, kStarts, {}, {});
        row("-display names one", {u"-display"_s, u":7"_s}, none, kStarts, {}, {});
        // An option that names no display still leaves the program with none to open, so it fails
        // like the bare run.
        row("Qt's style is no display", {u"-style"_s, u"Fusion"_s}, none, 1, {}, kNoDisplay);
        row("--help, no display", {u"--help"_s}, none, 0,
            kUsage + u".*\n  -h, --help .*\n  --help-all .*\n  -v, --version [^\n]*\n"_s, {});
        row("-h, X11", {u"-h"_s}, x11, 0, kUsage + u".*"_s, {});
        // The lookahead at the start fails if "--platform" appears anywhere in the help text.
        row("--help hides Qt's options", {u"--help"_s}, x11, 0, u"(?!.*--platform).*"_s, {});
        row("--help-all lists them", {u"--help-all"_s}, none, 0,
            kUsage + u".*\n  --platform <name\\[:options\\]> .*\n  --style <style> .*"_s, {});
        row("--version, no display", {u"--version"_s}, none, 0, u"Velarune 9\\.8\\.7\n"_s, {});
        row("-v, X11", {u"-v"_s}, x11, 0, u"Velarune 9\\.8\\.7\n"_s, {});
        row("unknown option", {u"--tarot"_s}, x11, 2, {},
            u"velarune: Unknown option 'tarot'\\.\n"_s + kUsage + u".*"_s);
        row("unknown single-dash word", {u"-tarot"_s}, x11, 2, {},
            u"velarune: Unknown option 'tarot'\\.\n"_s + kUsage + u".*"_s);
        // The unknown option is reported even though --help follows, so the exit code is 2 and not
        // 0.
        row("unknown option before --help", {u"--tarot"_s, u"--help"_s}, x11, 2, {},
            u"velarune: Unknown option 'tarot'\\.\n"_s + kUsage + u".*"_s);
        row("unknown option, no display", {u"--tarot"_s}, none, 2, {},
            u"velarune: Unknown option 'tarot'\\.\n"_s + kUsage + u".*"_s);
        row("Qt option without its value", {u"-platform"_s}, x11, 2, {},
            u"velarune: Missing value after '-platform'\\.\n"_s + kUsage + u".*"_s);
        row("argument", {u"tarot"_s}, x11, 2, {},
            u"velarune: Unexpected argument 'tarot'\\.\n"_s + kUsage + u".*"_s);
        // After "--" every word counts as an argument, so "-style" is rejected here instead of
        // being passed on as Qt's option.
        row("argument after --", {u"--"_s, u"-style"_s}, x11, 2, {},
            u"velarune: Unexpected argument '-style'\\.\n"_s + kUsage + u".*"_s);
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);

        const std::optional<CommandLineAnswer> given = answer(arguments, environment);
        // Rows that expect the program to start carry empty texts, and those texts are not
        // checked, because there is no answer to check them against.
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
            {u"-platform"_s, u"xcb"_s},
            {u"-platformpluginpath"_s, u"/opt/plugins"_s},
            {u"-platformtheme"_s, u"gtk3"_s},
            {u"-plugin"_s, u"evdevtouch"_s},
            {u"-display"_s, u":0"_s},
            {u"-name"_s, u"tarot"_s},
            {u"-visual"_s, u"0x21"_s},
            {u"-qwindowgeometry"_s, u"640x480+10+10"_s},
            {u"-geometry"_s, u"640x480"_s},
            {u"-qwindowtitle"_s, u"Tarot"_s},
            {u"-title"_s, u"Tarot"_s},
            {u"-qwindowicon"_s, u"tarot"_s},
            {u"-icon"_s, u"tarot"_s},
            {u"-style"_s, u"Fusion"_s},
            {u"-style=Fusion"_s},
            {u"-stylesheet"_s, u"tarot.qss"_s},
            {u"-stylesheet=tarot.qss"_s},
            {u"-session"_s, u"1a2b_3c"_s},
            {u"-qmljsdebugger=port:1234"_s},
            {u"-reverse"_s},
            {u"--reverse"_s},
            {u"-widgetcount"_s},
            {u"-testability"_s},
            {u"-nograb"_s},
            {u"-dograb"_s},
            {u"-style"_s, u"Fusion"_s, u"-reverse"_s, u"-name"_s, u"tarot"_s},
        };
        // Each row is named after its arguments joined with spaces, for example "-style Fusion".
        for (const QStringList &line : lines)
            QTest::newRow(qPrintable(line.join(u' '))) << line;
    }

    void startsWithQtOptions()
    {
        QFETCH(QStringList, arguments);
        // DISPLAY is set so that a missing display cannot be the reason for an answer; any answer
        // means the parsing refused the options, and its error text becomes the failure message.
        const std::optional<CommandLineAnswer> given = answer(arguments,
                                                              {QStringLiteral("DISPLAY=:7")});
        QVERIFY2(!given, given ? qPrintable(given->error) : "");
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
