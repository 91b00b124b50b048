// obj_terminal_VORN: a terminal that nothing in the game constructs. It has
// the console's kind (56) and depth -10; its create event freezes the Game
// controller and it does nothing else. Depends on Entity and Game.
#pragma once

#include "Entity.h"
#include "GameControl.h"
#include "GameGlobals.h"

class obj_terminal_VORN : public Entity {
public:
    explicit obj_terminal_VORN(RoomScene* room) : Entity(room, KIND_TERMINAL) {}

    void ev_create() override {
        if (game) game->frozen = 1;
    }
};
