// Minimal operating-system object: the world-active flag (set from the
// start) and the instance pointer. Depends on nothing; the operating-system
// work fills in the rest. See VANTU.h.
#include "VANTU.h"

VANTU* VANTUINSTANCE = nullptr;

VANTU::VANTU() : worldActive(1) {}

int VANTU::run() { return 1; }
