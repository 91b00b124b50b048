// obj_scientist4: scientist 4, kind 72. Opens obj_sciencespeech4 when talked to.
#pragma once

#include "NumberedScientist.h"

class obj_scientist4 : public NumberedScientist {
public:
    explicit obj_scientist4(scQuorlsRoom* room) : NumberedScientist(room, 4) {}

protected:
    Entity* makeSpeech() override;
};
