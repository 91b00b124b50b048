// Progress-slot markers: the fixed 32-bit value stored in each of the 63
// progress slots when its event has happened (scientist heard, pizza taken,
// terminal found; for the story counter, its ending value), plus the noise
// base and span the loader uses to replace values that fail the slot's test.
// Every reader and writer in the game uses these names, never a literal.
// Rows follow the saved order of PROGRESS_SLOTS (GameGlobals.h).
#pragma once

#include <cstdint>

// Kind A slots are set when equal to their marker; kind B slots are kept when
// at or below it (so a fresh game's zeros stay zeros).
enum ProgressKind { PROGRESS_KIND_A, PROGRESS_KIND_B };

struct ProgressMarker {
    ProgressKind kind;
    int32_t marker;
    int32_t noiseBase;  // kind B: marker + 1; kind A: above the marker
    int32_t noiseSpan;  // noiseBase + noiseSpan stays within int32
};

inline constexpr int PROGRESS_MARKER_COUNT = 63;

inline constexpr ProgressMarker PROGRESS_MARKERS[PROGRESS_MARKER_COUNT] = {
    // clang-format off
    {PROGRESS_KIND_A,  40417,  48336,  900000},  // _GLOBAL_SCIENTIST1
    {PROGRESS_KIND_A,  52391,  60310,  900000},  // _GLOBAL_SCIENTIST2
    {PROGRESS_KIND_A,  61873,  69792,  900000},  // _GLOBAL_SCIENTIST3
    {PROGRESS_KIND_A,  77149,  85068,  900000},  // _GLOBAL_SCIENTIST4
    {PROGRESS_KIND_B,     23,     24,  100000},  // _GLOBAL_PIZZASLEFT (story ending value)
    {PROGRESS_KIND_B,   3976,   3977, 1000000},  // _GLOBAL_pizza1
    {PROGRESS_KIND_B,   3914,   3915, 1000000},  // _GLOBAL_pizza2
    {PROGRESS_KIND_B,   3199,   3200, 1000000},  // _GLOBAL_pizza3
    {PROGRESS_KIND_B,   8146,   8147, 1000000},  // _GLOBAL_pizza4
    {PROGRESS_KIND_B,   6967,   6968, 1000000},  // _GLOBAL_pizza5
    {PROGRESS_KIND_B,   2883,   2884, 1000000},  // _GLOBAL_pizza6
    {PROGRESS_KIND_B,   4692,   4693, 1000000},  // _GLOBAL_pizza7
    {PROGRESS_KIND_B,   3253,   3254, 1000000},  // _GLOBAL_pizza8
    {PROGRESS_KIND_B,   6669,   6670, 1000000},  // _GLOBAL_pizza9
    {PROGRESS_KIND_B,   3980,   3981, 1000000},  // _GLOBAL_pizza10
    {PROGRESS_KIND_B,   8051,   8052, 1000000},  // _GLOBAL_pizza11
    {PROGRESS_KIND_B,   2580,   2581, 1000000},  // _GLOBAL_pizza12
    {PROGRESS_KIND_B,   6745,   6746, 1000000},  // _GLOBAL_pizza13
    {PROGRESS_KIND_B,   9547,   9548, 1000000},  // _GLOBAL_pizza14
    {PROGRESS_KIND_B,   3271,   3272, 1000000},  // _GLOBAL_pizza15
    {PROGRESS_KIND_B,   8727,   8728, 1000000},  // _GLOBAL_pizza16
    {PROGRESS_KIND_B,   2201,   2202, 1000000},  // _GLOBAL_pizza17
    {PROGRESS_KIND_B,   3185,   3186, 1000000},  // _GLOBAL_pizza18
    {PROGRESS_KIND_B,   5560,   5561, 1000000},  // _GLOBAL_pizza19
    {PROGRESS_KIND_B,   5975,   5976, 1000000},  // _GLOBAL_pizza20
    {PROGRESS_KIND_B,   3376,   3377, 1000000},  // _GLOBAL_pizza21
    {PROGRESS_KIND_B,   8151,   8152, 1000000},  // _GLOBAL_pizza22
    {PROGRESS_KIND_B,   9546,   9547, 1000000},  // _GLOBAL_pizza23
    {PROGRESS_KIND_B,   7821,   7822, 1000000},  // _GLOBAL_pizza24
    {PROGRESS_KIND_B,   7368,   7369, 1000000},  // _GLOBAL_pizza25
    {PROGRESS_KIND_B,   9313,   9314, 1000000},  // _GLOBAL_pizza26
    {PROGRESS_KIND_B,   6225,   6226, 1000000},  // _GLOBAL_pizza27
    {PROGRESS_KIND_B,   5660,   5661, 1000000},  // _GLOBAL_pizza28
    {PROGRESS_KIND_B,   5842,   5843, 1000000},  // _GLOBAL_pizza29
    {PROGRESS_KIND_B,   9869,   9870, 1000000},  // _GLOBAL_pizza30
    {PROGRESS_KIND_B,   1480,   1481, 1000000},  // _GLOBAL_pizza31
    {PROGRESS_KIND_B,   3179,   3180, 1000000},  // _GLOBAL_pizza32
    {PROGRESS_KIND_B,   8109,   8110, 1000000},  // _GLOBAL_pizza33
    {PROGRESS_KIND_B,   1068,   1069, 1000000},  // _GLOBAL_pizza34
    {PROGRESS_KIND_B,   5223,   5224, 1000000},  // _GLOBAL_pizza35
    {PROGRESS_KIND_B,   8491,   8492, 1000000},  // _GLOBAL_pizza36
    {PROGRESS_KIND_B,   1238,   1239, 1000000},  // _GLOBAL_pizza37
    {PROGRESS_KIND_B,   7101,   7102, 1000000},  // _GLOBAL_pizza38
    {PROGRESS_KIND_B,   5399,   5400, 1000000},  // _GLOBAL_pizza39
    {PROGRESS_KIND_B,   6223,   6224, 1000000},  // _GLOBAL_pizza40
    {PROGRESS_KIND_B,   6960,   6961, 1000000},  // _GLOBAL_pizza41
    {PROGRESS_KIND_B,   9881,   9882, 1000000},  // _GLOBAL_pizza42
    {PROGRESS_KIND_B,   7354,   7355, 1000000},  // _GLOBAL_pizza43
    {PROGRESS_KIND_B,   8742,   8743, 1000000},  // _GLOBAL_pizza44
    {PROGRESS_KIND_B,  32195,  32196, 1000000},  // _GLOBAL_t1
    {PROGRESS_KIND_B,  73168,  73169, 1000000},  // _GLOBAL_t2
    {PROGRESS_KIND_B,  29807,  29808, 1000000},  // _GLOBAL_t3
    {PROGRESS_KIND_B,  28431,  28432, 1000000},  // _GLOBAL_t4
    {PROGRESS_KIND_B,  21196,  21197, 1000000},  // _GLOBAL_t5
    {PROGRESS_KIND_B,  73894,  73895, 1000000},  // _GLOBAL_t6
    {PROGRESS_KIND_B,  47002,  47003, 1000000},  // _GLOBAL_t7
    {PROGRESS_KIND_B,  34033,  34034, 1000000},  // _GLOBAL_t8
    {PROGRESS_KIND_B,  29406,  29407, 1000000},  // _GLOBAL_t9
    {PROGRESS_KIND_B,  41476,  41477, 1000000},  // _GLOBAL_t10
    {PROGRESS_KIND_B,  96074,  96075, 1000000},  // _GLOBAL_t11
    {PROGRESS_KIND_B,  61643,  61644, 1000000},  // _GLOBAL_t12
    {PROGRESS_KIND_B,  52318,  52319, 1000000},  // _GLOBAL_t13
    {PROGRESS_KIND_B,  10342,  10343, 1000000},  // _GLOBAL_t14
    // clang-format on
};

inline constexpr int32_t MARKER_SCIENTIST1 = PROGRESS_MARKERS[0].marker;
inline constexpr int32_t MARKER_SCIENTIST2 = PROGRESS_MARKERS[1].marker;
inline constexpr int32_t MARKER_SCIENTIST3 = PROGRESS_MARKERS[2].marker;
inline constexpr int32_t MARKER_SCIENTIST4 = PROGRESS_MARKERS[3].marker;
// The story counter _GLOBAL_PIZZASLEFT runs 1 to 4; this value ends the story.
inline constexpr int32_t MARKER_STORY_END = PROGRESS_MARKERS[4].marker;

inline constexpr int PIZZA_SLOT_COUNT = 44;
inline constexpr int TERMINAL_SLOT_COUNT = 14;

// Marker of scientist n (1..4), i.e. of _GLOBAL_SCIENTISTn.
constexpr int32_t scientistMarker(int n) { return PROGRESS_MARKERS[n - 1].marker; }
// Marker of pizza slot n (1..44), i.e. of _GLOBAL_pizzan.
constexpr int32_t pizzaMarker(int n) { return PROGRESS_MARKERS[4 + n].marker; }
// Discovery marker of terminal n (1..14), i.e. of _GLOBAL_tn.
constexpr int32_t terminalMarker(int n) {
    return PROGRESS_MARKERS[4 + PIZZA_SLOT_COUNT + n].marker;
}

namespace markers_detail {
constexpr bool rowValid(const ProgressMarker& m) {
    if (m.noiseSpan < 0 || m.noiseBase > INT32_MAX - m.noiseSpan) return false;
    if (m.kind == PROGRESS_KIND_B) return m.marker > 0 && m.noiseBase == m.marker + 1;
    return m.marker != 0 && m.noiseBase > m.marker;
}
constexpr bool allValid() {
    for (const ProgressMarker& m : PROGRESS_MARKERS)
        if (!rowValid(m)) return false;
    return true;
}
constexpr bool distinct(int from, int count) {
    for (int i = from; i < from + count; ++i)
        for (int j = i + 1; j < from + count; ++j)
            if (PROGRESS_MARKERS[i].marker == PROGRESS_MARKERS[j].marker) return false;
    return true;
}
}  // namespace markers_detail

static_assert(markers_detail::allValid(), "a marker breaks the marker and noise rules");
static_assert(MARKER_STORY_END > 4, "the four speeches count the story from 1 to 4");
static_assert(markers_detail::distinct(0, 4) && markers_detail::distinct(5, PIZZA_SLOT_COUNT) &&
                  markers_detail::distinct(5 + PIZZA_SLOT_COUNT, TERMINAL_SLOT_COUNT),
              "markers of one family must differ");
static_assert(PROGRESS_MARKERS[0].kind == PROGRESS_KIND_A &&
                  PROGRESS_MARKERS[3].kind == PROGRESS_KIND_A &&
                  PROGRESS_MARKERS[4].kind == PROGRESS_KIND_B,
              "scientists are kind A, every other slot kind B");
