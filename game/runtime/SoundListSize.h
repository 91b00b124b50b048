// How many rows the sound list holds (SoundList.h), with the array
// declared at that size so that a loop can walk it whole. A new sound moves
// the count here.
#pragma once

#include <cstddef>

#include "SoundList.h"

constexpr size_t kSoundListSize = 92;
extern const SoundListRow kSoundList[kSoundListSize];
