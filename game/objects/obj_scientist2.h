// obj_scientist2: scientist 2, kind 70. Opens obj_sciencespeech2 when talked to.
#pragma once

#include "NumberedScientist.h"

class obj_scientist2 : public NumberedScientist {
public:
    explicit obj_scientist2(scQuorlsRoom* room) : NumberedScientist(room, 2) {}

protected:
    Entity* makeSpeech() override;
};
