// The art app. See VANTUAPP_ART.h.
#include "VANTUAPP_ART.h"

#include "VANTU_API.h"

// Clears the screen and writes one line of text on each run; open and close add nothing to the
// base app.
VANTUAPP_ART::VANTUAPP_ART() {
    exitRequest = 0;
    native = 1;
}

void VANTUAPP_ART::open() { VANTUAPP::open(); }

void VANTUAPP_ART::run() {
    _COLOR(0, 15);
    _CLEAR();
    _TEXT(1, 1, "FALSE HOPES");
}

void VANTUAPP_ART::close() { VANTUAPP::close(); }
