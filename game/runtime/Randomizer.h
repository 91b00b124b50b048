// Randomizer: the game's one random generator, a 32-bit xorshift with a
// single process-wide state, seeded once at start-up from the clock. The
// state 0 is a fixed point (every call answers 0). randomi / randomf are the
// game-facing shortcuts. Main thread only.
#pragma once

class Randomizer {
public:
    static unsigned int R;  // generator state; 0 until seeded

    // Prints the seeding line; a value of 0 takes rand() instead.
    static void seed(unsigned value);
    // An integer in 0 .. n - 1; 0 for n = 0 (the state still advances).
    static unsigned randomi(unsigned n);
    // A real from 0 up to, not including, x.
    static double randomf(double x);
    // One xorshift step of the state s.
    static unsigned int step(unsigned int s);
};

unsigned randomi(unsigned n);
double randomf(double x);
