// obj_ferry2: a boat's spawn point for entry position 1 (BoatSpawnPoint).
#include "obj_ferry2.h"

obj_ferry2::obj_ferry2(scQuorlsRoom* room) : BoatSpawnPoint(room) {}
