// obj_laserR: the emitter whose bits fly right (LaserEmitter).
#include "obj_laserR.h"

obj_laserR::obj_laserR(scQuorlsRoom* room) : LaserEmitter(room) {}
