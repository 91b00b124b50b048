// What the two flowers share: a frame every 12 steps and, every fourth beat,
// one word sung at one of three pitches; each flower takes its kind, word
// and sound as its constants, and its sprite comes from its row of the
// registry. Depends on Entity and obj_letter.
#pragma once

#include <string>

#include "Entity.h"

class Flower : public Entity {
public:
    struct Constants {
        unsigned short kind;
        const char* word;
        const double* sound;          // the sound id's global
        const double* baseFrequency;  // the global of its base frequency
    };

    Flower(RoomScene* room, const Constants& constants);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int beat = 0;

private:
    const Constants& constants;
};
