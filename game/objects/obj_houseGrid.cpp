// obj_houseGrid: the map grid drawn with spr_pizzaHouse.
#include "obj_houseGrid.h"

#include "AllSprites.h"

obj_houseGrid::obj_houseGrid(RoomScene* room) : PizzaMapGrid(room, KIND_HOUSEGRID) {}
