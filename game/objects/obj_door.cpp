// obj_door: the door (Door).
#include "obj_door.h"

obj_door::obj_door(scQuorlsRoom* room) : Door(room) {}
