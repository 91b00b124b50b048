// Orvex::Buffer reads in any order over any bytes: the first bytes choose
// the reads, the rest is the block read from. Each read is held against the
// same read done here by hand on a copy of the bytes: little-endian values,
// a read past the end answers 0 and keeps the cursor, a string's count stays
// consumed when its bytes run past the end.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Orvex-Buffer.h"
#include "fuzz/FuzzReach.h"

namespace {

// The reads by hand: the block's bytes and a cursor.
struct ByHand {
    std::vector<uint8_t> bytes;
    size_t cursor = 0;

    bool fits(uint64_t k) const { return cursor + k <= bytes.size(); }
    // k bytes little-endian, or 0 (cursor kept) when they run past the end.
    uint64_t take(size_t k) {
        if (!fits(k)) return 0;
        uint64_t v = 0;
        for (size_t i = 0; i < k; ++i) v |= uint64_t(bytes[cursor + i]) << (8 * i);
        cursor += k;
        return v;
    }
    std::string text() {
        const uint64_t count = take(4);
        if (count == 0 || !fits(count)) return std::string();
        std::string t(reinterpret_cast<const char*>(bytes.data() + cursor), size_t(count));
        cursor += size_t(count);
        return t;
    }
};

void check(bool same) {
    if (!same) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzreach::input("the buffer's reads");
    const size_t ops = size < 16 ? size : 16;
    if (ops > 0 && size > ops) fuzzreach::reached();
    Orvex::Buffer buffer;
    buffer.setbytes(reinterpret_cast<const char*>(data + ops), unsigned(size - ops));
    buffer.setmode(Orvex::Buffer::READ);
    ByHand hand;
    hand.bytes.assign(data + ops, data + size);
    char scratch[64];
    for (size_t i = 0; i < ops; ++i) {
        switch (data[i] % 11) {
            case 0: check(buffer.readint8() == int8_t(hand.take(1))); break;
            case 1: check(buffer.readuint8() == uint8_t(hand.take(1))); break;
            case 2: check(buffer.readint16() == int16_t(hand.take(2))); break;
            case 3: check(buffer.readuint16() == uint16_t(hand.take(2))); break;
            case 4: check(buffer.readint32() == int32_t(hand.take(4))); break;
            case 5: check(buffer.readuint32() == uint32_t(hand.take(4))); break;
            case 6: {
                const uint32_t bits = uint32_t(hand.take(4));
                const float got = buffer.readfloat();
                check(std::memcmp(&got, &bits, 4) == 0 || (bits == 0 && got == 0));
                break;
            }
            case 7: {
                const uint64_t bits = hand.take(8);
                const double got = buffer.readdouble();
                check(std::memcmp(&got, &bits, 8) == 0 || (bits == 0 && got == 0));
                break;
            }
            case 8: check(buffer.readstring() == hand.text()); break;
            case 9: {
                const size_t n = data[i] % 64u;
                std::memset(scratch, 0x5A, sizeof scratch);
                buffer.readbytes(scratch, unsigned(n));
                if (hand.fits(n)) {
                    check(n == 0 || std::memcmp(scratch, hand.bytes.data() + hand.cursor, n) == 0);
                    hand.cursor += n;
                } else {
                    check(n == 0 || scratch[0] == 0x5A);
                }
                break;
            }
            default: {
                // A write between reads: the hand's copy takes the buffer's
                // bytes as they now stand, its cursor back at the start.
                buffer.setmode(Orvex::Buffer::WRITE);
                buffer.writestring(std::string(data[i] % 7u, 'x'));
                buffer.setmode(Orvex::Buffer::READ);
                hand.bytes.assign(buffer.getbytes(), buffer.getbytes() + buffer.getlength());
                hand.cursor = 0;
            }
        }
        check(buffer.getcursor() == hand.cursor);
    }
    return 0;
}
