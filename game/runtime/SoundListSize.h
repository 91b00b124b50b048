// How many rows the sound list holds (SoundList.h), with the array
// declared at that size, for the list's own source: a reader walks the rows
// through soundListRows(). A new sound moves the count here.
#pragma once

#include <cstddef>

#include "SoundList.h"

constexpr size_t kSoundListSize = 92;
extern const SoundListRow kSoundList[kSoundListSize];
