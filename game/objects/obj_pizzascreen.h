// obj_pizzascreen: the pizza screen, kind 7: an invisible timer of 11 steps.
// While one exists no pizza block counts down; when it ends it cuts the
// blackout's sounds (and plays the yum while blocks remain). It wanders 12
// pixels a step near the corner; nothing reads where. Depends on Entity and
// the sound bank.
#pragma once

#include <string>

#include "Entity.h"
#include "Randomizer.h"

// One of the four, as Randomizer::randomi(4) answers 0 to 3.
template <typename T>
T choose4(T a, T b, T c, T d) {
    switch (Randomizer::randomi(4)) {
        case 0: return a;
        case 1: return b;
        case 2: return c;
        default: return d;
    }
}

class obj_pizzascreen : public Entity {
public:
    explicit obj_pizzascreen(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    std::string direction = "UP";  // "UP", "DOWN", "LEFT" or "RIGHT"
    int life = 10;
};
