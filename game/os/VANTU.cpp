// Minimal operating-system object: the world-active flag and the instance
// pointer. See VANTU.h.
#include "VANTU.h"

VANTU* VANTUINSTANCE = nullptr;

VANTU::VANTU() : worldActive(1) {}

int VANTU::run() { return 1; }
