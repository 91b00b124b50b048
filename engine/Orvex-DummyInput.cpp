// The iCade device's flag handling; the other platform devices are inline.
#include "Orvex-DummyInput.h"

#include <cstring>

namespace Orvex {

void iCadeInput::clearFlags() {
    std::memset(down, 0, sizeof down);
    std::memset(pressed, 0, sizeof pressed);
    std::memset(released, 0, sizeof released);
}

void iCadeInput::onEndOfFrame() {
    std::memset(pressed, 0, sizeof pressed);
    std::memset(released, 0, sizeof released);
}

}  // namespace Orvex
