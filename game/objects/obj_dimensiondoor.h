// obj_dimensiondoor: the dimension door, kind 68. Conjured by the player's
// ACTION while the doors switch is on; unlocks for 30 steps, then ACTION on it
// switches the room's dark world on (every object but the doors, the players
// and the pizza prizes put aside) or off again (tiles changed meanwhile
// reverted, every door gone). While the dark world is on it plays five
// arpeggio voices. Depends on Entity, the room's list and tile backup, the
// player's flags, the sound bank and the door sprites.
#pragma once

#include "DarkWorld.h"
#include "Entity.h"

class obj_dimensiondoor : public Entity {
public:
    explicit obj_dimensiondoor(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    static constexpr int VOICES = darkworld::ARPEGGIO_VOICES;

    int hue = 0;
    int saturation = 0;
    int brightness = 0;
    unsigned doorColor = 0xFFFFFFFFu;  // 0xAARRGGBB
    int actionGrace = 30;              // steps left in which ACTION does nothing
    int voiceWait[VOICES] = {};        // steps until each arpeggio voice may play
    unsigned char opened = 0;          // unlocked, doorway sound played
    float humFactor = 1.0f;            // the last pitch factor given to the hum

private:
    void enterDarkWorld();
    void leaveDarkWorld();
};
