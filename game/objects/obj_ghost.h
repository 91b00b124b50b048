// obj_ghost: a ghost, kind 40. It floats to and fro 20 pixels either side of
// its home; a player it touches is caught (a cry and a shake unless the
// player is computing), pinned to it and steered with the arrow keys until
// the pair is more than 80 pixels from home, when it lets go and drifts
// back. It flashes as a glitch sprite with a pitched haunting sound and
// blinks at random. Once a console's travel has drawn the ghosts to the
// computers, in rooms 75 to 77 it flies to the nearest computer and bursts
// there. Depends on Entity, obj_player, obj_ghostBlast, the glitch sprites,
// the sound bank and the ghost sprites.
#pragma once

#include "Entity.h"

class obj_ghost : public Entity {
public:
    explicit obj_ghost(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int flashTimer = 0;         // steps to the end of this flash cycle
    unsigned char flicker = 0;  // this step's coin: 1 toggles visibility
    float homeX = 0;
    float homeY = 0;
    unsigned char returning = 0;    // drifting back home
    unsigned char clinging = 0;     // has caught the player and cried out
    unsigned char movingRight = 0;  // patrol direction and facing
    int pauseTimer = 0;             // steps still to wait at a patrol end
    float pitchSpread = 0;          // pitch offset of the flash sound

private:
    void seekComputer();
    void patrol();
    void returnHome();
    void hold();
    void flash();
    float distanceFromHome();
};
