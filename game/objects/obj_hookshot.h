// obj_hookshot: the climbing hook, kind 32. Climbs 4 pixels a step, lays a
// rope link every third step, bites the first solid tile above it and then
// pulls every player up (their reel) until one reaches it; unattached, it
// expires after 60 end steps and lets the player go. Depends on Entity, the
// rope links, obj_player's flags, the sound bank and spr_hook.
#pragma once

#include "Entity.h"

class obj_hookshot : public Entity {
public:
    explicit obj_hookshot(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_endstep() override;
    void ev_draw() override;

    unsigned char attached = 0;  // has bitten a solid tile
    int linkTimer = 3;           // steps until the next rope link
    int life = 60;               // end steps left before an unattached hook expires
    int savedPitch = 0;          // the rope sound's frequency at launch, given back later
    unsigned char soundOn = 0;   // the launcher sets it right after creating the hook
};
