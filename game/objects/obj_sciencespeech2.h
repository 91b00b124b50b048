// obj_sciencespeech2: scientist 2's speech, kind 77. Its end releases
// scientist 2 and marks it as heard.
#pragma once

#include "obj_sciencespeech.h"

class obj_sciencespeech2 : public obj_sciencespeech {
public:
    explicit obj_sciencespeech2(scQuorlsRoom* room);

    void ev_create() override;
    void speech_end() override;
};
