// obj_sciencespeech1: scientist 1's speech, kind 76. Its end releases
// scientist 1 and marks it as heard.
#pragma once

#include "ScientistSpeech.h"

class obj_sciencespeech1 : public ScientistSpeech<1> {
public:
    explicit obj_sciencespeech1(scQuorlsRoom* room);
};
