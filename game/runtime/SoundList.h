// The sound list: the game's sounds in id order, each row naming the
// sound-id global it fills, its file in the resources, effect or music, the
// volume set right after loading and the base-frequency global (if any)
// that then receives the sound's frequency. Loading the rows in order is
// what fixes every sound id; the bank must be opened (ss_init) first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class SoundKind { Effect, Music };

struct SoundListRow {
    int id;
    double* global;    // receives the sound's id
    const char* file;  // path inside the resources folder
    SoundKind kind;
    double volume;              // given to ss_setvol after the load
    double* baseFrequency;      // receives ss_getfreq after the load, or null
    const double* frequencyOf;  // whose frequency that is, when not the row's own sound
};

// The rows; their count, and the array declared at that size, are in
// SoundListSize.h, which only the list itself includes, so that a new row
// compiles the list and not every reader of this header.
extern const SoundListRow kSoundList[];

// The rows in id order, for a loop over them or their count:
// `for (const SoundListRow& row : soundListRows())`. The count comes from the
// list at run time, so a loop compiles the same whatever the list holds.
struct SoundListRows {
    const SoundListRow* first;
    size_t count;
    const SoundListRow* begin() const { return first; }
    const SoundListRow* end() const { return first + count; }
    size_t size() const { return count; }
};
SoundListRows soundListRows();

// Loads one row from its full path: the global takes the next id, the file
// is loaded as an effect or music, the volume set and the base frequency read.
void loadSoundListRow(const SoundListRow& row, const std::string& path);

// Loads every row in order from files under resourcesDir ("<dir>/SOUNDS/...").
void loadSoundList(const std::string& resourcesDir);

// Loads every row in order from the bundle's resources, the files decoded side
// by side first (the entries, ids and log lines still come in the list's
// order, on this thread). Answers the files' paths in the list's order.
std::vector<std::string> loadBundledSoundList();

// Starts the bundle's sound files opening the device and decoding in the
// background (ss_preload), for loadBundledSoundList to find them done.
void preloadBundledSoundList();
