// obj_wordgate: the word gate (AmbientGate).
#include "obj_wordgate.h"

obj_wordgate::obj_wordgate(scQuorlsRoom* room) : AmbientGate(room) {}
