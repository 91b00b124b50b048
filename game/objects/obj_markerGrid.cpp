// obj_markerGrid: the map grid drawn with spr_pizzaGrid.
#include "obj_markerGrid.h"

#include "AllSprites.h"

obj_markerGrid::obj_markerGrid(RoomScene* room) : PizzaMapGrid(room, KIND_MARKERGRID) {}
