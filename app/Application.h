#pragma once

#include <functional>

class ProgramFlow;

// Starts the program: creates the application object, runs the start-up sequence and
// then serves window events until the program ends. `watch`, if given, gets the flow
// before the start-up sequence runs; benchmarks follow the program through it.
int runVelarune(int argc, char *argv[], const std::function<void(ProgramFlow &)> &watch = {});
