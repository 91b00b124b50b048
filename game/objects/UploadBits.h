// What the two kinds of upload bit share: their flight, and the glitch wave
// they leave in the cell they pass through.
#pragma once

#include "Entity.h"

namespace uploadbits {

// True when the bit's life has run out or it is off the screen; lowers the life.
bool spent(int& life, float x, float y);
// Whether a glitch wave meets the 3 x 3 box around the bit.
bool glitchWaveHere(Entity* bit);
// A glitch wave at the absolute values of the bit's cell corner.
void makeGlitchWave(Entity* bit);
// x grows by cos and y shrinks by sin of the heading, times the speed.
void fly(Entity* bit, float direction, float speed);

}  // namespace uploadbits
