// Orvex::SpriteSheet: a bounds-checked table of 1024 frame rectangles.
// No dependencies beyond Orvex-Geometry.
#include "Orvex-SpriteSheet.h"

namespace Orvex {

Rectangle<int> SpriteSheet::get(unsigned i) const {
    return i < SIZE ? entries[i] : Rectangle<int>(0, 0, 1, 1);
}

void SpriteSheet::set(unsigned i, int x, int y, int w, int h) {
    if (i < SIZE) entries[i] = Rectangle<int>(x, y, w, h);
}

void SpriteSheet::set(unsigned i, Rectangle<int> r) { set(i, r.x, r.y, r.width, r.height); }

}  // namespace Orvex
