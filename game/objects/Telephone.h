// What the two telephones share: 90-step phases of ringing and silence, a
// two-frame ring with a raised voice, and, once answered, the call. The
// first telephone also throws glyph letters while it rings. Which one
// exists follows the story counter. Depends on Entity, obj_letter and the
// call.
#pragma once

#include "Entity.h"

class Telephone : public Entity {
public:
    struct Constants {
        unsigned short kind;
        int restValue;       // letterIndex in a silent phase
        bool throwsLetters;  // the first telephone
    };

    Telephone(RoomScene* room, const Constants& constants);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned char activated = 0;
    int phaseTimer = 45;
    unsigned char ringing = 0;
    int letterIndex = -1;
    float oohPitch = 0.0f;

protected:
    virtual bool existsAtCounter(int counter) const = 0;

private:
    void ring();
    void throwLetter(int v);

    const Constants& constants;
};
