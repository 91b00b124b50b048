// VANTUAPP_ART: the placeholder art app; one line of text, no buttons; it
// ends through the shell's force-quit dialog. Uses the app drawing API.
#pragma once

#include "VANTUAPP.h"

class VANTUAPP_ART : public VANTUAPP {
public:
    VANTUAPP_ART();
    void open() override;
    void run() override;
    void close() override;
};
