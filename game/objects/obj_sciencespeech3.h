// obj_sciencespeech3: scientist 3's speech, kind 78. Its end releases
// scientist 3 and marks it as heard.
#pragma once

#include "ScientistSpeech.h"

class obj_sciencespeech3 : public ScientistSpeech<3> {
public:
    explicit obj_sciencespeech3(scQuorlsRoom* room);
};
