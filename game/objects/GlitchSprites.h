// What the glitch wave, portal and warp share: one of the eight random atlas
// cuts made by the loading scene, a one-pixel jitter, and the flicker every
// step (a new cut every second step, a fresh random alpha every step).
// Depends on the game globals and the random generator.
#pragma once

namespace Orvex {
class Sprite;
}

// _GLOBAL_sprite1 .. _GLOBAL_sprite8, one picked at random.
Orvex::Sprite* random_glitch_sprite();
// 1, -1 or 0.
int glitch_jitter();
// The shared part of a glitch object's step.
void glitch_flicker(Orvex::Sprite*& sprite, int& pickTimer, float& alpha);
