// bench_clock RUNS PREPARE PROGRAM...
//
// Launches each PROGRAM (no arguments) RUNS times, taking turns so that whatever else
// the machine is doing weighs on all of them alike, after three rounds to warm up. The
// shell command PREPARE runs before each launch. Each PROGRAM prints one "mark <ns>"
// line (see Mark.h). Prints, per PROGRAM, the median milliseconds from launch to the
// mark and from the mark to the end of the process, as seen when waitpid returns.
#include "Mark.h"

#include <algorithm>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr int kWarmUpRounds = 3;

struct Launch {
    long long toMark;
    long long markToEnd;
};

std::string readAll(int fd)
{
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    return text;
}

Launch launchOnce(const char *program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};

    pid_t child = 0;
    const long long launched = monotonicNanoseconds();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    const std::string output = readAll(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const long long ended = monotonicNanoseconds();
    close(pipeEnds[0]);

    const size_t at = output.find("mark ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " ended without its mark");
    const long long mark = std::stoll(output.substr(at + 5));
    return {mark - launched, ended - mark};
}

double medianMilliseconds(std::vector<long long> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? double(values[middle])
                                            : (values[middle - 1] + values[middle]) / 2.0;
    return median / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: bench_clock RUNS PREPARE PROGRAM...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<const char *> programs(argv + 3, argv + argc);
    std::vector<std::vector<long long>> toMark(programs.size()), markToEnd(programs.size());
    try {
        for (int round = 0; round < kWarmUpRounds + runs; ++round) {
            for (size_t p = 0; p < programs.size(); ++p) {
                if (std::system(argv[2]) != 0)
                    throw std::runtime_error("the prepare command failed");
                const Launch launch = launchOnce(programs[p]);
                if (round < kWarmUpRounds)
                    continue;
                toMark[p].push_back(launch.toMark);
                markToEnd[p].push_back(launch.markToEnd);
            }
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_clock: %s\n", error.what());
        return 1;
    }
    for (size_t p = 0; p < programs.size(); ++p)
        std::printf("%s %.2f %.2f\n", programs[p], medianMilliseconds(toMark[p]),
                    medianMilliseconds(markToEnd[p]));
    return 0;
}
