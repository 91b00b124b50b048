// What the progress file holds for each terminal once it is found: its key
// in the file's "numbers" section and its discovery marker. The markers were
// chosen once for the file format and are written out here as the files
// keep them, so that a test expecting a found terminal does not take the
// value from the code that writes it; a changed marker is a changed format.
#pragma once

#include <cstdint>
#include <string>

namespace terminalmarkers {

struct Found {
    const char* key;  // in readme.ini's [numbers]
    int32_t marker;
};

// Slots 1 to 14 at indexes 0 to 13.
inline constexpr Found SLOT[14] = {
    {"TPPL", 32195},   {"TQLO", 73168},   {"TMTS", 29807},   {"TWTR", 28431},
    {"TRM18", 21196},  {"TSLMGR", 73894}, {"TSLMLK", 47002}, {"TRM21", 34033},
    {"TSLML2", 29406}, {"TSLMCV", 41476}, {"TSLMCB", 96074}, {"TMTN", 61643},
    {"TOUTH", 52318},  {"TSCH2", 10342},
};

inline constexpr int32_t marker(int slot) { return SLOT[slot - 1].marker; }

// The progress file's line for a found slot, as the game writes it.
inline std::string line(int slot) {
    return std::string(SLOT[slot - 1].key) + " = " + std::to_string(marker(slot)) + "\r\n";
}

}  // namespace terminalmarkers
