// obj_telephone: the first telephone, kind 58: rings while the story counter is outside 1 to 4,
// throwing letters.
#pragma once

#include "Telephone.h"

class obj_telephone : public Telephone {
public:
    static constexpr Constants CONSTANTS{KIND_TELEPHONE, -3, true};

    explicit obj_telephone(RoomScene* room) : Telephone(room, CONSTANTS) {}

protected:
    bool existsAtCounter(int counter) const override { return counter < 1 || counter > 4; }
};
