// The capacity lines' gate. See Orvex-FullLine.h.
#include "Orvex-FullLine.h"

#include <cstdio>
#include <cstring>

namespace Orvex {

namespace {

FullLineGate gate = nullptr;

}  // namespace

void setFullLineGate(FullLineGate newGate) { gate = newGate; }

void sayFullLine(const char* line) {
    if (gate == nullptr || gate(std::strlen(line))) std::fputs(line, stdout);
}

}  // namespace Orvex
