// ConsoleOpener: the part of a computer (obj_computer, a layer above) that
// the console terminal reaches: the flag that the player's ACTION sets and
// the console's close clears on every computer of the room, so that the
// computer may open a console again. Depends on Entity.
#pragma once

#include "Entity.h"

class ConsoleOpener : public Entity {
public:
    using Entity::Entity;

    unsigned char activated = 0;  // set by the player's ACTION, cleared by a console's close
};
