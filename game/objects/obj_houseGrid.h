// obj_houseGrid: the house grid, kind 28, a 40 x 40 picture of the map that
// only an upload bit passing close by reveals. Depends on the map grid base
// and spr_pizzaHouse.
#pragma once

#include "PizzaMap.h"

class obj_houseGrid : public PizzaMapGrid {
public:
    explicit obj_houseGrid(RoomScene* room);
};
