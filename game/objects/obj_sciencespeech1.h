// obj_sciencespeech1: scientist 1's speech, kind 76. Its end releases
// scientist 1 and marks it as heard.
#pragma once

#include "ScientistSpeech.h"

class obj_sciencespeech1 : public ScientistSpeech {
public:
    static constexpr Constants CONSTANTS{KIND_SCIENCESPEECH1, 1};

    explicit obj_sciencespeech1(RoomScene* room) : ScientistSpeech(room, CONSTANTS) {}
};
