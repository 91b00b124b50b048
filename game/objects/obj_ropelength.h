// obj_ropelength: a link of the hookshot's rope, kind 33. Made by a climbing
// hook (its tone rises 2000 Hz a link while the hook's sound is on); gone
// when a player touches it, when its hook is reached or expires. Depends on
// Entity, obj_hookshot, the sound bank and spr_rope.
#pragma once

#include "Entity.h"

class obj_ropelength : public Entity {
public:
    explicit obj_ropelength(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
};
