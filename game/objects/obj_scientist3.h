// obj_scientist3: scientist 3, kind 71. Opens obj_sciencespeech3 when talked to.
#pragma once

#include "NumberedScientist.h"

class obj_scientist3 : public NumberedScientist {
public:
    static constexpr Constants CONSTANTS{KIND_SCIENTIST3, 3};

    explicit obj_scientist3(RoomScene* room) : NumberedScientist(room, CONSTANTS) {}

protected:
    Entity* makeSpeech() override;
};
