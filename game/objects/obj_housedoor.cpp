// obj_housedoor: the house door (Door).
#include "obj_housedoor.h"

obj_housedoor::obj_housedoor(scQuorlsRoom* room) : Door(room) {}
