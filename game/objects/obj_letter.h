// obj_letter: floating text, kind 49. A short string that drifts for 30
// steps and is gone on the 31st; every speaker, telephone and figure says
// things this way. letter_emit is the one way the speakers make them.
// Depends on Entity and the helper functions.
#pragma once

#include <string>
#include <vector>

#include "Entity.h"

class obj_letter : public Entity {
public:
    explicit obj_letter(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    std::string letterText;
    int life = 30;
    float hspeed = 0.0f;
    float vspeed = 0.0f;
};

// A letter with `text` at (x, y) moving at 1 pixel a step at an angle picked
// from `angles` (degrees, 90 straight up).
obj_letter* letter_create(float x, float y, const std::string& text,
                          const std::vector<int>& angles);
// Letter emission: a letter 10 pixels above the speaker's point.
obj_letter* letter_emit(float x, float y, const std::string& text, const std::vector<int>& angles);
