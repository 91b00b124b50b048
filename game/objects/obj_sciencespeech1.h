// obj_sciencespeech1: scientist 1's speech, kind 76. Its end releases
// scientist 1 and marks it as heard.
#pragma once

#include "obj_sciencespeech.h"

class obj_sciencespeech1 : public obj_sciencespeech {
public:
    explicit obj_sciencespeech1(scQuorlsRoom* room);

    void ev_create() override;
    void speech_end() override;
};
