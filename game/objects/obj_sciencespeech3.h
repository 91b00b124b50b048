// obj_sciencespeech3: scientist 3's speech, kind 78. Its end releases
// scientist 3 and marks it as heard.
#pragma once

#include "obj_sciencespeech.h"

class obj_sciencespeech3 : public obj_sciencespeech {
public:
    explicit obj_sciencespeech3(scQuorlsRoom* room);

    void ev_create() override;
    void speech_end() override;
};
