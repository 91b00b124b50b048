// obj_pizzaspeech: the poem, kind 80, a typed speech that a room file places.
// It types to a typewriter instead of voices; while it runs the room's music
// is silent. Its end saves once more. Depends on obj_sciencespeech.
#pragma once

#include "obj_sciencespeech.h"

class obj_pizzaspeech : public obj_sciencespeech {
public:
    explicit obj_pizzaspeech(RoomScene* room);

    void ev_create() override;
    void ev_draw() override;
    void speech_end() override;

private:
    void typewriterFor(char c);
};
