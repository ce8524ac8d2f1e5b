#pragma once

// The program's one pseudo-random number generator, seeded from the system timer.
namespace Random {

void seedFromTimer();

// A number drawn uniformly from [0, 1). Seeds from the timer first if nothing has yet.
double draw();

} // namespace Random
