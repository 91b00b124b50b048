// The terminal table: the fourteen terminal slots (discovery marker global,
// its marker value, the upper-case name, the room) and the hidden travel
// words beyond them (the world atlas and the three ghost-loop rooms with
// their dissolution flags). The one place these words and rooms are written.
// Depends on the game globals and Markers.h.
#pragma once

#include <cstdint>
#include <string>

struct TerminalRow {
    int slot;             // 1..14
    int* marker;          // _GLOBAL_t1 .. _GLOBAL_t14
    int32_t markerValue;  // what the computers write there once found
    const char* name;     // upper case, ten letters; the travel word is its lower case
    int room;
};

// A travel word that no terminal names.
struct HiddenDestination {
    const char* word;  // lower case, as typed
    int room;
    bool* dissolutionFlag;  // the ghost-loop room's flag, or null
};

constexpr int TERMINAL_COUNT = 14;
constexpr int HIDDEN_DESTINATION_COUNT = 4;

extern const TerminalRow TERMINAL_TABLE[TERMINAL_COUNT];
extern const HiddenDestination HIDDEN_DESTINATIONS[HIDDEN_DESTINATION_COUNT];

// The slot's marker holds its own value.
bool terminal_discovered(const TerminalRow& row);
bool any_terminal_discovered();

// The room a travel word leads to, or -1 for a word that is no destination.
int terminal_travel_room(const std::string& word);
// The ghost-loop flag of a room (75, 76, 77), or null for any other room.
bool* terminal_dissolution_flag(int room);
