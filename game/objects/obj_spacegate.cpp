// obj_spacegate: the space gate (AmbientGate).
#include "obj_spacegate.h"

obj_spacegate::obj_spacegate(scQuorlsRoom* room) : AmbientGate(room) {}
