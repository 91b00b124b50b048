// The TCP message framing's decoder. See Orvex-MessageFramer.h.
#include "Orvex-MessageFramer.h"

#include <algorithm>

namespace Orvex {

size_t MessageFramer::wanted() const {
    if (current != State::Incomplete) return 0;
    // While the length is still arriving, only its missing bytes are asked for, since the payload
    // size is not yet known.
    if (headerHave < 4) return 4 - headerHave;
    return length - payload.size();
}

size_t MessageFramer::feed(const char* bytes, size_t n) {
    size_t taken = 0;
    while (taken < n && current == State::Incomplete) {
        if (headerHave < 4) {
            header[headerHave++] = (unsigned char)bytes[taken++];
            // Skips the completion check below: with a partial length, length and payload size are
            // both 0 and would pass for a finished empty message.
            if (headerHave < 4) continue;
            // Bytes 2C 01 00 00 give 44 + 256 = 300.
            length = (uint32_t)header[0] | (uint32_t)header[1] << 8 | (uint32_t)header[2] << 16 |
                     (uint32_t)header[3] << 24;
            if (length > MAX_MESSAGE) {
                current = State::Oversized;
                break;
            }
            payload.reserve(length);
        } else {
            // Stops at the end of this message, so bytes of a following one stay with the caller.
            const size_t k = std::min(n - taken, (size_t)length - payload.size());
            payload.append(bytes + taken, k);
            taken += k;
        }
        // A zero-length message is complete as soon as its length is in.
        if (payload.size() == length) current = State::Complete;
    }
    return taken;
}

std::string MessageFramer::take() {
    std::string out;
    if (current != State::Complete) return out;
    out.swap(payload);
    // Leaves Complete, a state in which feed() takes nothing.
    reset();
    return out;
}

void MessageFramer::reset() {
    headerHave = 0;
    length = 0;
    payload.clear();
    current = State::Incomplete;
}

}  // namespace Orvex
