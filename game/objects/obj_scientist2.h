// obj_scientist2: scientist 2, kind 70. Opens obj_sciencespeech2 when talked to.
#pragma once

#include "NumberedScientist.h"

class obj_scientist2 : public NumberedScientist {
public:
    static constexpr Constants CONSTANTS{KIND_SCIENTIST2, 2};

    explicit obj_scientist2(RoomScene* room) : NumberedScientist(room, CONSTANTS) {}

protected:
    Entity* makeSpeech() override;
};
