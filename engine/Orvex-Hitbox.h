// Orvex::Hitbox: the integer collision box of game objects and its overlap test.
// The box covers (x + left, y + top) up to but not including
// (x + left + width, y + top + height); boxes that only touch do not hit.
// No dependencies.
#pragma once

namespace Orvex {

class Hitbox {
public:
    Hitbox() {}
    Hitbox(int left, int top, int width, int height)
        : left(left), top(top), width(width), height(height) {}

    bool hits(Hitbox other) const;

    int x = 0;
    int y = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace Orvex
