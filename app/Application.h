#pragma once

// Starts the program: creates the application object, runs the start-up sequence and
// then serves window events until the program ends.
int runVelarune(int argc, char *argv[]);
