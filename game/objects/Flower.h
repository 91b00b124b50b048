// What the two flowers share: a frame every 12 steps and, every fourth beat,
// one word sung at one of three pitches; each flower's sprite comes from its
// row of the registry. Depends on Entity and obj_letter.
#pragma once

#include <string>

#include "Entity.h"

class Flower : public Entity {
public:
    Flower(scQuorlsRoom* room, unsigned short kind, const char* word, const double& sound, const double& baseFrequency);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int beat = 0;

private:
    const char* word;
    const double& sound;
    const double& baseFrequency;
};
