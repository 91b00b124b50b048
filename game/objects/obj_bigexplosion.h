// obj_bigexplosion: a big explosion, kind 37: one arm of a mine's plus (or
// its centre). Lasts 3 steps, then leaves a small explosion in its place;
// kills the player on contact. Depends on Entity, obj_smallexplosion, the
// sound bank and the explosion sprites.
#pragma once

#include <string>

#include "Entity.h"

class obj_bigexplosion : public Entity {
public:
    explicit obj_bigexplosion(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int life = 3;
    std::string arm;     // "CENTER", "UP", "DOWN", "LEFT" or "RIGHT": the sprite drawn
    float pitch = 0.0f;  // Hz
};
