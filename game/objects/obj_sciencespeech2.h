// obj_sciencespeech2: scientist 2's speech, kind 77. Its end releases
// scientist 2 and marks it as heard.
#pragma once

#include "ScientistSpeech.h"

class obj_sciencespeech2 : public ScientistSpeech {
public:
    static constexpr Constants CONSTANTS{KIND_SCIENCESPEECH2, 2};

    explicit obj_sciencespeech2(RoomScene* room) : ScientistSpeech(room, CONSTANTS) {}
};
