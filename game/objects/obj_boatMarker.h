// obj_boatMarker: a boat marker; kind 26.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_boatMarker : public InertObject<KIND_BOATMARKER> {
public:
    using InertObject::InertObject;
};
