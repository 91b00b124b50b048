// The TCP message framing's decoder over any bytes, fed in pieces whose
// sizes the first bytes choose, against the messages read off the same
// bytes here by hand (a 4-byte little-endian length, then that many bytes):
// the same messages in the same order, and oversized exactly when a length
// above 1 MiB comes before the bytes run out.
#include <cstdint>
#include <string>
#include <vector>

#include "Orvex-MessageFramer.h"
#include "fuzz/FuzzReach.h"

namespace {

constexpr uint64_t LARGEST_MESSAGE = 1u << 20;

struct Messages {
    std::vector<std::string> whole;
    bool oversized = false;
};

Messages byHand(const uint8_t* bytes, size_t size) {
    Messages m;
    for (size_t at = 0; size - at >= 4;) {
        const uint64_t n = uint64_t(bytes[at]) | uint64_t(bytes[at + 1]) << 8 |
                           uint64_t(bytes[at + 2]) << 16 | uint64_t(bytes[at + 3]) << 24;
        at += 4;
        if (n > LARGEST_MESSAGE) {
            m.oversized = true;
            break;
        }
        if (size - at < n) break;
        m.whole.emplace_back(reinterpret_cast<const char*>(bytes + at), size_t(n));
        at += size_t(n);
    }
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzreach::input("a whole message");
    const size_t cuts = size < 8 ? size : 8;
    const Messages want = byHand(data + cuts, size - cuts);

    Orvex::MessageFramer framer;
    Messages got;
    const char* bytes = reinterpret_cast<const char*>(data + cuts);
    size_t left = size - cuts, cut = 0;
    for (;;) {
        if (framer.state() == Orvex::MessageFramer::State::Complete) {
            got.whole.push_back(framer.take());
            fuzzreach::reached();
            continue;
        }
        if (framer.state() == Orvex::MessageFramer::State::Oversized || left == 0) break;
        size_t piece = cuts ? 1 + data[cut++ % cuts] % 64u : left;
        if (piece > left) piece = left;
        const size_t taken = framer.feed(bytes, piece);
        if (taken > piece) __builtin_trap();
        bytes += taken;
        left -= taken;
    }
    got.oversized = framer.state() == Orvex::MessageFramer::State::Oversized;
    if (got.whole != want.whole || got.oversized != want.oversized) __builtin_trap();
    return 0;
}
