// Ends through the program's own way out after leaking on purpose; with --no-leak it
// leaks nothing. check_leak_at_end.py runs it both ways: the way out ends the process at
// once, so only the leak check the sanitized build makes there can see the leak.
#include "app/ProgramFlow.h"

#include <cstring>
#include <thread>

namespace {

// The block's one address, stored and then forgotten: a volatile store the compiler
// cannot drop, so neither can it drop the allocation.
int *volatile block = nullptr;

// Its name in the leak report tells this leak from any other.
[[gnu::noinline]] void leakOnPurpose()
{
    block = new int[16];
    block = nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || std::strcmp(argv[1], "--no-leak") != 0) {
        // On a thread that is gone before the check: the address left in a register or
        // a dead stack slot of this thread would keep the block reachable.
        std::thread(leakOnPurpose).join();
    }
    ProgramFlow::endProcessAtOnce();
}
