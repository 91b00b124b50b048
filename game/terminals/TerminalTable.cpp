// The terminal table's rows and its lookups. See TerminalTable.h.
#include "TerminalTable.h"

#include "GM.h"
#include "GameGlobals.h"
#include "Markers.h"

// Ties each travel word to a room, and each terminal to the global that records its discovery.
// Lookups walk the rows in order and return the first match, so words and rooms must stay unique
// across both tables. The rows point at the live globals, so a change to a marker or flag shows at
// the next lookup.
const TerminalRow TERMINAL_TABLE[TERMINAL_COUNT] = {
    {1, &_GLOBAL_t1, terminalMarker(1), "PIZZAPLACE", 2},
    {2, &_GLOBAL_t2, terminalMarker(2), "OUTERGATES", 20},
    {3, &_GLOBAL_t3, terminalMarker(3), "LOWERPOOLS", 22},
    {4, &_GLOBAL_t4, terminalMarker(4), "WATERHOUSE", 24},
    {5, &_GLOBAL_t5, terminalMarker(5), "TESTCHAMBR", 27},
    {6, &_GLOBAL_t6, terminalMarker(6), "VOIDPORTAL", 28},
    {7, &_GLOBAL_t7, terminalMarker(7), "SLIMESHORE", 31},
    {8, &_GLOBAL_t8, terminalMarker(8), "NEWSGROTTO", 32},
    {9, &_GLOBAL_t9, terminalMarker(9), "SLIMEBASIN", 34},
    {10, &_GLOBAL_t10, terminalMarker(10), "SLIMECRYPT", 36},
    {11, &_GLOBAL_t11, terminalMarker(11), "SLIMETUNNL", 37},
    {12, &_GLOBAL_t12, terminalMarker(12), "UPPERPOOLS", 40},
    {13, &_GLOBAL_t13, terminalMarker(13), "ESKERHOUSE", 43},
    {14, &_GLOBAL_t14, terminalMarker(14), "ECHOCHAMBR", 45},
};

const HiddenDestination HIDDEN_DESTINATIONS[HIDDEN_DESTINATION_COUNT] = {
    {"worldatlas", 74, nullptr},
    {"hazbrulqeltodwamsy", 75, &_GLOBAL_DISSOLUTION1},
    {"gorvabelyq", 76, &_GLOBAL_DISSOLUTION2},
    {"hekwaritoz", 77, &_GLOBAL_DISSOLUTION3},
};

bool terminal_discovered(const TerminalRow& row) { return *row.marker == row.markerValue; }

bool any_terminal_discovered() {
    for (const TerminalRow& row : TERMINAL_TABLE)
        if (terminal_discovered(row)) return true;
    return false;
}

// Terminal names are lowered for the comparison but the word is not, so it must arrive in lower
// case.
int terminal_travel_room(const std::string& word) {
    for (const TerminalRow& row : TERMINAL_TABLE)
        if (GM::string_lower(row.name) == word) return row.room;
    for (const HiddenDestination& d : HIDDEN_DESTINATIONS)
        if (word == d.word) return d.room;
    return -1;
}

// Room 74 is found but carries a null flag, so callers cannot tell it from a room outside the
// table.
bool* terminal_dissolution_flag(int room) {
    for (const HiddenDestination& d : HIDDEN_DESTINATIONS)
        if (d.room == room) return d.dissolutionFlag;
    return nullptr;
}
