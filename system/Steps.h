#pragma once

#include <exception>

// Handlers run each of their steps with errors ignored: a step that fails is skipped
// and the next one runs. No exception may leave an event handler.
template<typename Step>
void runStep(Step &&step) noexcept
{
    try {
        step();
    } catch (...) {
    }
}
