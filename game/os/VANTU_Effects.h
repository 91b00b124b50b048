// The sound effects a script app reaches: ids 0 to VANTU_EFFECT_COUNT - 1,
// the sound list's effects before its music. Their frequencies when the
// current app opened, which its close puts back (VANTUAPP.cpp).
#pragma once

constexpr int VANTU_EFFECT_COUNT = 73;
extern float freqsBefore[VANTU_EFFECT_COUNT];
