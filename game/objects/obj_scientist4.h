// obj_scientist4: scientist 4, kind 72. Opens obj_sciencespeech4 when talked to.
#pragma once

#include "NumberedScientist.h"

class obj_scientist4 : public NumberedScientist {
public:
    static constexpr Constants CONSTANTS{KIND_SCIENTIST4, 4};

    explicit obj_scientist4(RoomScene* room) : NumberedScientist(room, CONSTANTS) {}

protected:
    Entity* makeSpeech() override;
};
