#pragma once

#include <ctime>

// The moment a benchmark program wants timed, told to its parent (bench_clock) on
// standard output as "mark <nanoseconds>". Both sides read CLOCK_MONOTONIC, so the
// parent can set the mark against its own launch and end times.
inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Prints the mark. Never inlined: the profile (bench/run profile) stops counting a
// program's instructions where it is entered.
void printMark();
