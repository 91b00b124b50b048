// obj_telephoneagain: the telephone again, kind 59: rings without letters while the story counter
// is 1, 2 or 3.
#pragma once

#include "Telephone.h"

class obj_telephoneagain : public Telephone {
public:
    static constexpr Constants CONSTANTS{KIND_TELEPHONEAGAIN, -2, false};

    explicit obj_telephoneagain(RoomScene* room) : Telephone(room, CONSTANTS) {}

protected:
    bool existsAtCounter(int counter) const override { return counter >= 1 && counter <= 3; }
};
