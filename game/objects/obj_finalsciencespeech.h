// obj_finalsciencespeech: the final speech; kind 81, depth -10, a typed speech box.
// Inert for now (listed in InertObjects.h); its own issue replaces this file
// with the real class. Depends on obj_sciencespeech.
#pragma once

#include "obj_sciencespeech.h"

class obj_finalsciencespeech : public obj_sciencespeech {
public:
    explicit obj_finalsciencespeech(scQuorlsRoom* room) : obj_sciencespeech(room) { kind = KIND_FINALSCIENCESPEECH; }
};
