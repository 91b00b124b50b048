// Orvex::Hitbox overlap test: half-open spans on both axes.
// No dependencies.
#include "Orvex-Hitbox.h"

namespace Orvex {

bool Hitbox::hits(Hitbox other) const {
    const int ax = x + left;
    const int ay = y + top;
    const int bx = other.x + other.left;
    const int by = other.y + other.top;
    if (ay > by + other.height - 1) return false;
    if (ax > bx + other.width - 1) return false;
    if (ax + width <= bx) return false;
    return ay + height > by;
}

}  // namespace Orvex
