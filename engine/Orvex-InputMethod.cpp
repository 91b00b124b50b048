// Orvex::InputMethod base operations and their log lines.
#include "Orvex-InputMethod.h"

#include <cstdio>

namespace Orvex {

void InputMethod::update() {
    std::puts("InputMethod::update() -- this method must be overwritten in child classes.");
}

// KeyboardInput's override calls this version first, because the flag that isInitialized() and the
// keyboard queries rely on is set here, not in the override.
void InputMethod::initialize() {
    std::puts("InputMethod is initialized -- this method can be overwritten in child classes.");
    initialized = true;
}

void InputMethod::deinitialize() {
    std::puts("InputMethod is NOT initialized -- this method can be overwritten in child classes.");
    initialized = false;
}

}  // namespace Orvex
