// obj_ferry1: a boat's spawn point for entry position 0 (BoatSpawnPoint).
#include "obj_ferry1.h"

obj_ferry1::obj_ferry1(scQuorlsRoom* room) : BoatSpawnPoint(room) {}
