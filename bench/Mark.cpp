#include "Mark.h"

#include <cstdio>

void printMark()
{
    std::printf("mark %lld\n", monotonicNanoseconds());
    std::fflush(stdout); // the process may end right after, without flushing
}
