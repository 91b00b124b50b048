// The progress file (readme.ini) as the game writes it: the 63 keys of its
// "numbers" section in their order, as the save format lists them, and the
// marker each slot holds once its event has happened (a scientist heard, a
// pizza taken, a terminal found; the story counter's ending value) with the
// noise that replaces a value failing the slot's test. The markers and the
// noise were chosen once for the file format and are written out here as
// the files keep them, so that a test does not take them from the code that
// writes them: a changed key, marker or noise is a changed format.
#pragma once

#include <cstdint>
#include <string>

namespace progressfile {

// A value read back that fails the slot's test is replaced by noise:
// noiseBase + floor(randomf(noiseSpan)), always above the marker.
struct Slot {
    const char* key;
    int32_t marker;
    int32_t noiseBase;
    int32_t noiseSpan;
};

// In file order, index 0 to 62.
inline constexpr Slot SLOT[63] = {
    // clang-format off
    {"DROQ", 40417, 48336, 900000},     // 1: _GLOBAL_SCIENTIST1, kind A
    {"SMES", 52391, 60310, 900000},     // 2: _GLOBAL_SCIENTIST2, kind A
    {"WHIT", 61873, 69792, 900000},     // 3: _GLOBAL_SCIENTIST3, kind A
    {"BYRN", 77149, 85068, 900000},     // 4: _GLOBAL_SCIENTIST4, kind A
    {"ZZZ", 23, 24, 100000},            // 5: _GLOBAL_PIZZASLEFT, kind B
    {"AHOH", 3976, 3977, 1000000},      // 6: _GLOBAL_pizza1, kind B
    {"BUHH", 3914, 3915, 1000000},      // 7: _GLOBAL_pizza2, kind B
    {"CELREJL", 3199, 3200, 1000000},   // 8: _GLOBAL_pizza3, kind B
    {"DADLWO", 8146, 8147, 1000000},    // 9: _GLOBAL_pizza4, kind B
    {"EHHA", 6967, 6968, 1000000},      // 10: _GLOBAL_pizza5, kind B
    {"FWOWO", 2883, 2884, 1000000},     // 11: _GLOBAL_pizza6, kind B
    {"GWORW", 4692, 4693, 1000000},     // 12: _GLOBAL_pizza7, kind B
    {"HWOWR", 3253, 3254, 1000000},     // 13: _GLOBAL_pizza8, kind B
    {"IWOMRMRM", 6669, 6670, 1000000},  // 14: _GLOBAL_pizza9, kind B
    {"JWOMARHI", 3980, 3981, 1000000},  // 15: _GLOBAL_pizza10, kind B
    {"KEIRR", 8051, 8052, 1000000},     // 16: _GLOBAL_pizza11, kind B
    {"LNUHHH", 2580, 2581, 1000000},    // 17: _GLOBAL_pizza12, kind B
    {"MHALLL", 6745, 6746, 1000000},    // 18: _GLOBAL_pizza13, kind B
    {"NRHHGU", 9547, 9548, 1000000},    // 19: _GLOBAL_pizza14, kind B
    {"OURRUIE", 3271, 3272, 1000000},   // 20: _GLOBAL_pizza15, kind B
    {"POUAKJ", 8727, 8728, 1000000},    // 21: _GLOBAL_pizza16, kind B
    {"QUHRH", 2201, 2202, 1000000},     // 22: _GLOBAL_pizza17, kind B
    {"RLULU", 3185, 3186, 1000000},     // 23: _GLOBAL_pizza18, kind B
    {"SHGIJ", 5560, 5561, 1000000},     // 24: _GLOBAL_pizza19, kind B
    {"TUUAA", 5975, 5976, 1000000},     // 25: _GLOBAL_pizza20, kind B
    {"UOOOOO", 3376, 3377, 1000000},    // 26: _GLOBAL_pizza21, kind B
    {"VOOOOOOOO", 8151, 8152, 1000000}, // 27: _GLOBAL_pizza22, kind B
    {"WOO", 9546, 9547, 1000000},       // 28: _GLOBAL_pizza23, kind B
    {"XOOOO", 7821, 7822, 1000000},     // 29: _GLOBAL_pizza24, kind B
    {"YWO", 7368, 7369, 1000000},       // 30: _GLOBAL_pizza25, kind B
    {"ZWOO", 9313, 9314, 1000000},      // 31: _GLOBAL_pizza26, kind B
    {"AWOOO", 6225, 6226, 1000000},     // 32: _GLOBAL_pizza27, kind B
    {"BWOOOO", 5660, 5661, 1000000},    // 33: _GLOBAL_pizza28, kind B
    {"CWOOOOO", 5842, 5843, 1000000},   // 34: _GLOBAL_pizza29, kind B
    {"DWOOOOOO", 9869, 9870, 1000000},  // 35: _GLOBAL_pizza30, kind B
    {"EWOOOOO", 1480, 1481, 1000000},   // 36: _GLOBAL_pizza31, kind B
    {"FWOOOO", 3179, 3180, 1000000},    // 37: _GLOBAL_pizza32, kind B
    {"GWOOO", 8109, 8110, 1000000},     // 38: _GLOBAL_pizza33, kind B
    {"HWOO", 1068, 1069, 1000000},      // 39: _GLOBAL_pizza34, kind B
    {"IWO", 5223, 5224, 1000000},       // 40: _GLOBAL_pizza35, kind B
    {"JW", 8491, 8492, 1000000},        // 41: _GLOBAL_pizza36, kind B
    {"KWO", 1238, 1239, 1000000},       // 42: _GLOBAL_pizza37, kind B
    {"LWOO", 7101, 7102, 1000000},      // 43: _GLOBAL_pizza38, kind B
    {"MWOOO", 5399, 5400, 1000000},     // 44: _GLOBAL_pizza39, kind B
    {"NWOOOO", 6223, 6224, 1000000},    // 45: _GLOBAL_pizza40, kind B
    {"OWOOOO", 6960, 6961, 1000000},    // 46: _GLOBAL_pizza41, kind B
    {"PWOOO", 9881, 9882, 1000000},     // 47: _GLOBAL_pizza42, kind B
    {"QWOO", 7354, 7355, 1000000},      // 48: _GLOBAL_pizza43, kind B
    {"RWO", 8742, 8743, 1000000},       // 49: _GLOBAL_pizza44, kind B
    {"TPPL", 32195, 32196, 1000000},    // 50: _GLOBAL_t1, kind B
    {"TQLO", 73168, 73169, 1000000},    // 51: _GLOBAL_t2, kind B
    {"TMTS", 29807, 29808, 1000000},    // 52: _GLOBAL_t3, kind B
    {"TWTR", 28431, 28432, 1000000},    // 53: _GLOBAL_t4, kind B
    {"TRM18", 21196, 21197, 1000000},   // 54: _GLOBAL_t5, kind B
    {"TSLMGR", 73894, 73895, 1000000},  // 55: _GLOBAL_t6, kind B
    {"TSLMLK", 47002, 47003, 1000000},  // 56: _GLOBAL_t7, kind B
    {"TRM21", 34033, 34034, 1000000},   // 57: _GLOBAL_t8, kind B
    {"TSLML2", 29406, 29407, 1000000},  // 58: _GLOBAL_t9, kind B
    {"TSLMCV", 41476, 41477, 1000000},  // 59: _GLOBAL_t10, kind B
    {"TSLMCB", 96074, 96075, 1000000},  // 60: _GLOBAL_t11, kind B
    {"TMTN", 61643, 61644, 1000000},    // 61: _GLOBAL_t12, kind B
    {"TOUTH", 52318, 52319, 1000000},   // 62: _GLOBAL_t13, kind B
    {"TSCH2", 10342, 10343, 1000000},   // 63: _GLOBAL_t14, kind B
    // clang-format on
};

inline constexpr int STORY = 4;            // the story counter's index
inline constexpr int FIRST_PIZZA = 5;      // pizza 1's index
inline constexpr int FIRST_TERMINAL = 49;  // terminal 1's index

inline constexpr int32_t scientistMarker(int n) { return SLOT[n - 1].marker; }
inline constexpr int32_t pizzaMarker(int n) { return SLOT[FIRST_PIZZA + n - 1].marker; }
inline constexpr int32_t terminalMarker(int n) { return SLOT[FIRST_TERMINAL + n - 1].marker; }
inline constexpr int32_t storyEnd() { return SLOT[STORY].marker; }

// The file's line "KEY = value" of slot i, as the game writes it.
inline std::string line(int i, int32_t value) {
    return std::string(SLOT[i].key) + " = " + std::to_string(value) + "\r\n";
}

// The line of terminal n (1 to 14) found.
inline std::string terminalLine(int n) { return line(FIRST_TERMINAL + n - 1, terminalMarker(n)); }

}  // namespace progressfile
