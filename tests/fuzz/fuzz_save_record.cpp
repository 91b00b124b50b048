// The save-record decoder on any bytes, against the record read here by
// hand from the same bytes (nine strings of at most 64 bytes, each a 4-byte
// little-endian count and its bytes; 16-bit fields zero-extended; 32-bit
// progress values; nothing left over): the decoder takes exactly the records
// read by hand, and stores what they say; any other input changes nothing.
#include <cstdint>
#include <string>

#include "GameGlobals.h"
#include "Orvex-Buffer.h"
#include "SaveRecord.h"
#include "fuzz/FuzzReach.h"

namespace {

constexpr int PROGRESS_VALUES = 63;

struct ByHand {
    std::string switches[8], name;
    int x = 0, y = 0, misc[4] = {};
    int progress[PROGRESS_VALUES] = {};
};

class Reader {
public:
    Reader(const uint8_t* d, size_t n) : data(d), size(n) {}
    bool ok = true;
    uint64_t unsignedOf(size_t k) {
        if (!ok || size - at < k) {
            ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < k; ++i) v |= uint64_t(data[at + i]) << (8 * i);
        at += k;
        return v;
    }
    std::string text() {
        const uint64_t count = unsignedOf(4);
        if (!ok || count > 64 || size - at < count) {
            ok = false;
            return std::string();
        }
        std::string t(reinterpret_cast<const char*>(data + at), size_t(count));
        at += size_t(count);
        return t;
    }
    bool atEnd() const { return ok && at == size; }

private:
    const uint8_t* data;
    size_t size, at = 0;
};

bool readByHand(const uint8_t* data, size_t size, ByHand& r) {
    Reader in(data, size);
    for (std::string& s : r.switches) s = in.text();
    r.x = int(in.unsignedOf(2));
    r.y = int(in.unsignedOf(2));
    r.name = in.text();
    for (int& m : r.misc) m = int(in.unsignedOf(2));
    for (int& p : r.progress) p = int(int32_t(uint32_t(in.unsignedOf(4))));
    return in.atEnd();
}

std::string* const SWITCHES[8] = {&_GLOBAL_SWITCH0, &_GLOBAL_SWITCH1, &_GLOBAL_SWITCH2,
                                  &_GLOBAL_SWITCH3, &_GLOBAL_SWITCH4, &_GLOBAL_SWITCH5,
                                  &_GLOBAL_SWITCH6, &_GLOBAL_SWITCH7};
int* const MISC[4] = {&_GLOBAL_1, &_GLOBAL_2, &_GLOBAL_3, &_GLOBAL_4};

// Values no record can carry, set in the game state, to see that a refused
// record left them.
ByHand untouchable() {
    ByHand r;
    for (std::string& t : r.switches) t = std::string(65, 'U');
    r.name = std::string(65, 'U');
    r.x = r.y = -1;
    for (int& m : r.misc) m = -1;
    for (int& p : r.progress) p = 0x7E7E7E7E;
    for (int i = 0; i < 8; ++i) *SWITCHES[i] = r.switches[i];
    _GLOBAL_PlayerName = r.name;
    _GLOBAL_x = r.x;
    _GLOBAL_y = r.y;
    for (int i = 0; i < 4; ++i) *MISC[i] = r.misc[i];
    for (int i = 0; i < PROGRESS_VALUES; ++i) *PROGRESS_SLOTS[i] = r.progress[i];
    return r;
}

bool holds(const ByHand& r) {
    for (int i = 0; i < 8; ++i)
        if (*SWITCHES[i] != r.switches[i]) return false;
    if (_GLOBAL_PlayerName != r.name || _GLOBAL_x != r.x || _GLOBAL_y != r.y) return false;
    for (int i = 0; i < 4; ++i)
        if (*MISC[i] != r.misc[i]) return false;
    for (int i = 0; i < PROGRESS_VALUES; ++i)
        if (*PROGRESS_SLOTS[i] != r.progress[i]) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_assert(sizeof(PROGRESS_SLOTS) / sizeof(PROGRESS_SLOTS[0]) == PROGRESS_VALUES,
                  "the record carries 63 progress values");
    fuzzreach::input("a whole record");
    ByHand want;
    const bool valid = readByHand(data, size, want);
    const ByHand untouched = untouchable();
    Orvex::Buffer buffer;
    buffer.setbytes(reinterpret_cast<const char*>(data), unsigned(size));
    buffer.setmode(Orvex::Buffer::READ);
    const bool taken = readQUORLSSaveDataFromBuffer(&buffer);
    if (taken != valid) __builtin_trap();
    if (!holds(taken ? want : untouched)) __builtin_trap();
    if (taken) fuzzreach::reached();
    return 0;
}
