// What the four numbered scientists share: an idle scientist stands at home
// singing PIZZA; the player's ACTION sets `activated`, and the scientist then
// opens its own speech and swings about the middle of the screen until the
// speech ends. Once its flag holds its marker it has spoken and is gone.
// Depends on Entity, the word song and the progress markers.
#pragma once

#include "Entity.h"

class NumberedScientist : public Entity {
public:
    struct Constants {
        unsigned short kind;
        int number;  // 1 to 4
    };

    NumberedScientist(RoomScene* room, const Constants& constants);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned char activated = 0;
    int phaseTimer = 45;
    unsigned char singing = 0;
    int letterIndex = -1;
    float homeX = 0.0f, homeY = 0.0f;
    float hspeed = 0.0f, vspeed = 0.0f;

protected:
    virtual Entity* makeSpeech() = 0;

private:
    const Constants& constants;
};

// True when scientist n (1 to 4) has spoken: its flag holds its marker.
bool scientist_has_spoken(int n);

// The pull of a talker towards the screen's middle (160, 240), no damping.
void pull_towards_centre(Entity& e, float& hspeed, float& vspeed);
