// The sharing app's stand-in. See VANTUAPP_SHARING.h.
#include "VANTUAPP_SHARING.h"

#include "VANTU_API.h"

VANTUAPP_SHARING::VANTUAPP_SHARING() {
    exitRequest = 0;
    native = 1;
}

void VANTUAPP_SHARING::open() { VANTUAPP::open(); }

void VANTUAPP_SHARING::run() {
    _COLOR(0, 15);
    _CLEAR();
    _TEXT(1, 1, "SHARING.VANTU");
}

void VANTUAPP_SHARING::close() { VANTUAPP::close(); }
