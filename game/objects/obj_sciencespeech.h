// obj_sciencespeech: the base of the typed speech boxes; kind 75, depth -10.
// Adds speech_end, run when a typed speech ends (empty here). Inert for now
// (listed in InertObjects.h); its own issue replaces this file with the real
// class. Depends on Entity.
#pragma once

#include "Entity.h"

class obj_sciencespeech : public Entity {
public:
    explicit obj_sciencespeech(scQuorlsRoom* room) : Entity(room) {
        kind = KIND_SCIENCESPEECH;
        depth = -10;
    }

    virtual void speech_end() {}
};
