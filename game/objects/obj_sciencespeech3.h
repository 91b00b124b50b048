// obj_sciencespeech3: scientist 3's speech, kind 78. Its end releases
// scientist 3 and marks it as heard.
#pragma once

#include "ScientistSpeech.h"

class obj_sciencespeech3 : public ScientistSpeech {
public:
    static constexpr Constants CONSTANTS{KIND_SCIENCESPEECH3, 3};

    explicit obj_sciencespeech3(RoomScene* room) : ScientistSpeech(room, CONSTANTS) {}
};
