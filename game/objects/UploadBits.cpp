// The upload bits' shared flight and trail.
#include "UploadBits.h"

#include <cmath>
#include <cstdlib>

#include "RoomScene.h"
#include "obj_glitchwave.h"

namespace uploadbits {

// Moves upload bits, decides when they end and drops waves on a grid of 10; the helpers keep no
// state of their own.
bool spent(int& life, float x, float y) {
    // Tests the old life: 2 survives and becomes 1, and the next call ends it.
    const int before = life;
    --life;
    return before < 2 || x < 0.0f || x > 320.0f || y < 0.0f || y > 480.0f;
}

bool glitchWaveHere(Entity* bit) {
    const float x = bit->x, y = bit->y;
    return bit->collision_rectangle(x - 1, y - 1, x + 1, y + 1, KIND_GLITCHWAVE, false) != nullptr;
}

void makeGlitchWave(Entity* bit) {
    // 57 gives 50; -3 floors to -10 and becomes 10.
    const float cx = std::fabs(10.0f * std::floor(bit->x / 10.0f));
    const float cy = std::fabs(10.0f * std::floor(bit->y / 10.0f));
    instance_create(cx, cy, new obj_glitchwave(bit->ownerRoom));
}

void fly(Entity* bit, float direction, float speed) {
    const double theta = direction * 3.141592653589793 / 180.0;
    bit->x = static_cast<float>(bit->x + std::cos(theta) * speed);
    // Subtracted because y grows downwards.
    bit->y = static_cast<float>(bit->y - std::sin(theta) * speed);
}

}  // namespace uploadbits
