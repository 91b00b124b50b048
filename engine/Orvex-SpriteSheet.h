// Orvex::SpriteSheet: a table of 1024 frame rectangles in texture pixels.
// Entries start as (0, 0, 0, 0); out-of-range reads answer (0, 0, 1, 1)
// and out-of-range writes are ignored. Depends on Orvex-Geometry (Rectangle).
#pragma once

#include "Orvex-Geometry.h"

namespace Orvex {

class SpriteSheet {
public:
    static const unsigned SIZE = 1024;

    Rectangle<int> get(unsigned i) const;
    void set(unsigned i, int x, int y, int w, int h);
    void set(unsigned i, Rectangle<int> r);

private:
    Rectangle<int> entries[SIZE];
};

}  // namespace Orvex
