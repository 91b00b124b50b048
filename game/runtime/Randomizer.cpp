// Randomizer: xorshift step (<< 21, rotate right 3, << 4) on one shared
// 32-bit state. Depends only on the C library (printf, rand).
#include "Randomizer.h"

#include <cstdio>
#include <cstdlib>

unsigned int Randomizer::R = 0;

void Randomizer::seed(unsigned value) {
    std::printf("Randomizer seeded with value: %i\n", int(value));
    if (value == 0) value = unsigned(std::rand());
    R = value;
}

unsigned int Randomizer::step(unsigned int s) {
    s ^= s << 21;
    s ^= (s >> 3) | (s << 29);
    s ^= s << 4;
    return s;
}

unsigned Randomizer::randomi(unsigned n) {
    if (R == 0) return 0;
    R = step(R);
    if (n == 0) return 0;  // no integer lies below 0
    return R % n;
}

double Randomizer::randomf(double x) {
    if (R == 0) return 0.0;
    R = step(R);
    return double(R % 4294967295u) * x / 4294967295.0;
}

unsigned randomi(unsigned n) { return Randomizer::randomi(n); }
double randomf(double x) { return Randomizer::randomf(x); }
