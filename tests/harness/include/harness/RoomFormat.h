// What the room format fixes that several tests hold, written out here once
// (never read from the game's list, which it checks).
#pragma once

#include "ObjectKindNumbers.h"

// The room files' object kinds end at 94: 95 is the first kind past them.
// A new kind moves both this and the game's assert on the last kind.
constexpr unsigned short FIRST_KIND_PAST_THE_OBJECTS = 95;
static_assert(FIRST_KIND_PAST_THE_OBJECTS == KIND_LAST_OBJECT + 1,
              "the format's object kinds are 1 to 94");
