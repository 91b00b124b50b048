// obj_ENDSCIENTIST: the end scientist, kind 74. Present only once scientist 4
// has spoken; with the story counter at 4 it opens the final speech on its
// 240th step and swings about the middle of the screen; at the last word it
// becomes the large figure. Depends on Entity and the final speech.
#pragma once

#include "Entity.h"

class obj_ENDSCIENTIST : public Entity {
public:
    explicit obj_ENDSCIENTIST(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned char talking = 0;
    int startDelay = 240;
    float homeX = 0.0f, homeY = 0.0f;
    float hspeed = 0.0f, vspeed = 0.0f;
};
