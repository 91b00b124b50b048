// VANTUAPP_SHARING: stand-in for the save-exchange app, which comes later.
// It shows its name and ends, as every app can, through the shell's
// force-quit dialog. Uses the app drawing API.
#pragma once

#include "VANTUAPP.h"

class VANTUAPP_SHARING : public VANTUAPP {
public:
    VANTUAPP_SHARING();
    void open() override;
    void run() override;
    void close() override;
};
