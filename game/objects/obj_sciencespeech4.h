// obj_sciencespeech4: scientist 4's speech, kind 79. Its end releases
// scientist 4 and marks it as heard.
#pragma once

#include "ScientistSpeech.h"

class obj_sciencespeech4 : public ScientistSpeech {
public:
    static constexpr Constants CONSTANTS{KIND_SCIENCESPEECH4, 4};

    explicit obj_sciencespeech4(RoomScene* room) : ScientistSpeech(room, CONSTANTS) {}
};
