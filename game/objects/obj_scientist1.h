// obj_scientist1: scientist 1, kind 69. Opens obj_sciencespeech1 when talked to.
#pragma once

#include "NumberedScientist.h"

class obj_scientist1 : public NumberedScientist {
public:
    static constexpr Constants CONSTANTS{KIND_SCIENTIST1, 1};

    explicit obj_scientist1(RoomScene* room) : NumberedScientist(room, CONSTANTS) {}

protected:
    Entity* makeSpeech() override;
};
