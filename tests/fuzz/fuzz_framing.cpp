// The TCP message framing's decoder over any bytes, fed in pieces whose
// sizes the first bytes choose: it never takes past the current message,
// never holds more than the limit, and a message it hands out is exactly
// as long as its length said.
#include <cstdint>
#include <string>

#include "Orvex-MessageFramer.h"
#include "fuzz/FuzzReach.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzreach::input("a whole message");
    const size_t cuts = size < 8 ? size : 8;
    Orvex::MessageFramer framer;
    const char* bytes = reinterpret_cast<const char*>(data + cuts);
    size_t left = size - cuts, cut = 0;
    while (left > 0 && framer.state() != Orvex::MessageFramer::State::Oversized) {
        if (framer.state() == Orvex::MessageFramer::State::Complete) {
            const uint32_t announced = framer.announcedLength();
            if (framer.take().size() != announced) __builtin_trap();
            fuzzreach::reached();
            continue;
        }
        size_t piece = cuts ? 1 + data[cut++ % cuts] % 64u : left;
        if (piece > left) piece = left;
        const size_t wanted = framer.wanted();
        const size_t taken = framer.feed(bytes, piece);
        if (taken > piece || (wanted > 4 && taken > wanted)) __builtin_trap();
        if (framer.announcedLength() > Orvex::MessageFramer::MAX_MESSAGE &&
            framer.state() != Orvex::MessageFramer::State::Oversized)
            __builtin_trap();
        bytes += taken;
        left -= taken;
    }
    return 0;
}
