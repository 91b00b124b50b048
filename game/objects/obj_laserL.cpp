// obj_laserL: the emitter whose bits fly left (LaserEmitter).
#include "obj_laserL.h"

obj_laserL::obj_laserL(scQuorlsRoom* room) : LaserEmitter(room) {}
