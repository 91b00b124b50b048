// obj_markerGrid: the marker grid, kind 27, a 40 x 40 picture of the map.
// Depends on the map grid base and spr_pizzaGrid.
#pragma once

#include "PizzaMap.h"

class obj_markerGrid : public PizzaMapGrid {
public:
    explicit obj_markerGrid(RoomScene* room);
};
