// obj_sciencespeech2: the second scientist's speech; kind 77, depth -10, a typed speech box.
// Inert for now (listed in InertObjects.h); its own issue replaces this file
// with the real class. Depends on obj_sciencespeech.
#pragma once

#include "obj_sciencespeech.h"

class obj_sciencespeech2 : public obj_sciencespeech {
public:
    explicit obj_sciencespeech2(scQuorlsRoom* room) : obj_sciencespeech(room) { kind = KIND_SCIENCESPEECH2; }
};
