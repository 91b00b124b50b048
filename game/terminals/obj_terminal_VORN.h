// obj_terminal_VORN: a terminal that nothing in the game constructs; its
// create event freezes the Game controller. Depends on Entity and Game.
#pragma once

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"

class obj_terminal_VORN : public Entity {
public:
    explicit obj_terminal_VORN(scQuorlsRoom* room) : Entity(room) {}

    void ev_create() override {
        if (game) game->frozen = 1;
    }
};
