#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the program answers from its command line alone, before any window can open.
struct CommandLineAnswer {
    int exitCode = 0;
    QString output; // for standard output
    QString error;  // for standard error
};

namespace ExitCode {
constexpr int kNoDisplay = 1;
constexpr int kUsage = 2;
} // namespace ExitCode

// The answer to a command line that asks for one: --help, --help-all, --version, a
// mistake (exit 2), or no display to open (exit 1). None when the program is to start:
// Qt's own options (-platform, -style...) are then left for QApplication to take.
// `arguments` starts with the program's name, as argv does.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList &arguments);

// Answers argv as above, in the desktop's language, printing the answer, and gives its
// exit code; none when the program is to start. Makes no more than a plain application
// object, so it works without a display.
std::optional<int> answerCommandLine(int argc, char *argv[]);
