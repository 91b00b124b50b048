// obj_sciencespeech4: scientist 4's speech, kind 79. Its end releases
// scientist 4 and marks it as heard.
#pragma once

#include "obj_sciencespeech.h"

class obj_sciencespeech4 : public obj_sciencespeech {
public:
    explicit obj_sciencespeech4(scQuorlsRoom* room);

    void ev_create() override;
    void speech_end() override;
};
