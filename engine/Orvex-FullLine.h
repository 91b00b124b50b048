// The line a sprite batch or a line drawer says when a fill runs past its
// capacity, written through a gate that a layer above may set: while a
// script app's code runs, its draws are what fill the batch, and the line
// is held to that app's output allowance. Depends on nothing.
#pragma once

#include <cstddef>

namespace Orvex {

// True to write a line of `bytes`; a null gate writes every line.
using FullLineGate = bool (*)(size_t bytes);
void setFullLineGate(FullLineGate gate);

// Writes `line` (with its line end) to standard output unless the gate says no.
void sayFullLine(const char* line);

}  // namespace Orvex
