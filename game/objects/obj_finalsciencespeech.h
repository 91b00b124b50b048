// obj_finalsciencespeech: the final speech, kind 81. Sings a sentence word
// by word on a black screen, then flashes, drones and types the credits;
// 576 steps after the last word the program ends without saving. While it
// exists the player, the pause key, the kill key and the console are held
// off. Depends on obj_sciencespeech, the colour screen, the end scientist
// and the pizza background.
#pragma once

#include "obj_sciencespeech.h"

class obj_finalsciencespeech : public obj_sciencespeech {
public:
    explicit obj_finalsciencespeech(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    float zazaPitch = 1.0f;
    float zazaVolume = 0.0f;
    int exitCountdown = 576;

private:
    void drone();
    void nextStage();
    void flash();
};
