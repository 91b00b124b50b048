// obj_shinyferry1: the shiny boat's spawn point for entry position 0 (BoatSpawnPoint).
#include "obj_shinyferry1.h"

obj_shinyferry1::obj_shinyferry1(scQuorlsRoom* room) : BoatSpawnPoint(room) {}
