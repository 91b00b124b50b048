// obj_scientist1: scientist 1, kind 69. Opens obj_sciencespeech1 when talked to.
#pragma once

#include "NumberedScientist.h"

class obj_scientist1 : public NumberedScientist {
public:
    explicit obj_scientist1(scQuorlsRoom* room) : NumberedScientist(room, 1) {}

protected:
    Entity* makeSpeech() override;
};
