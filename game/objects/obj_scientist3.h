// obj_scientist3: scientist 3, kind 71. Opens obj_sciencespeech3 when talked to.
#pragma once

#include "NumberedScientist.h"

class obj_scientist3 : public NumberedScientist {
public:
    explicit obj_scientist3(scQuorlsRoom* room) : NumberedScientist(room, 3) {}

protected:
    Entity* makeSpeech() override;
};
