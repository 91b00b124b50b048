// The launcher app. See VANTUAPP_QUORLS.h.
#include "VANTUAPP_QUORLS.h"

#include "Orvex-GL.h"

#include <cmath>
#include <memory>

#include "GameControl.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "Orvex-Buffer.h"
#include "QuorlsSound.h"
#include "RoomNames.h"
#include "RoomNavigation.h"
#include "RoomScene.h"
#include "SavedState.h"
#include "SoundIdsCracks.h"
#include "TileKindNumbers.h"
#include "VANTU.h"
#include "VANTU_API.h"
#include "VANTU_WorldEntry.h"

// Each run draws one of three screens picked by `screen`: the main menu, the world switches or the
// travel map. INIT starts a counter that brings up the start-up listing line by line and then
// enters the world. TRAVEL first calls travel_init to collect the found rooms, and loadRoomData
// turns the selected room's file into the character rows that runTravel scrolls. The switch screen
// edits texts, which become flags only when it is left. INIT and COMMIT both end in gotoroom,
// which changes nothing and answers false unless both the game and VANTUINSTANCE exist.
float VANTU_TRAVEL_TICK = 0;

namespace {

// Counted in runs. The listing's last line appears at 21, so the full listing stands for nine more
// runs before the world is entered.
constexpr int32_t INIT_ENTERS_WORLD = 30;
// Records up to this kind hold positions ten times finer than a map cell, and loadRoomData divides
// them; higher kinds are already in cells.
constexpr unsigned OBJECT_KIND_LIMIT = TILE_EMPTY - 1;
constexpr unsigned KIND_END = 0xFFFF;
constexpr unsigned SLIME_CRYPT = 36;

// The travel slots: terminal marker, slot number (its discovered value is
// terminalMarker(slot)), room and listed name.
struct TravelSlot {
    int* marker;
    int slot;
    unsigned room;
    const char* name;
};

// Slot n must stay at index n - 1, because markSlot and markRoomAboutToBeEntered index the table
// by slot number. The order is also the order in which the travel screen steps through the rooms.
const TravelSlot TRAVEL_SLOTS[] = {
    // clang-format off
    {&_GLOBAL_t1, 1, 2, "PIZZAPLACE"},
    {&_GLOBAL_t2, 2, 20, "OUTERGATES"},
    {&_GLOBAL_t3, 3, 22, "LOWERPOOLS"},
    {&_GLOBAL_t4, 4, 24, "WATERHOUSE"},
    {&_GLOBAL_t5, 5, 27, "TESTCHAMBR"},
    {&_GLOBAL_t6, 6, 28, "VOIDPORTAL"},
    {&_GLOBAL_t7, 7, 31, "SLIMESHORE"},
    {&_GLOBAL_t8, 8, 32, "NEWSGROTTO"},
    {&_GLOBAL_t9, 9, 34, "SLIMEBASIN"},
    {&_GLOBAL_t10, 10, 36, "SLIMECRYPT"},
    {&_GLOBAL_t11, 11, 37, "SLIMETUNNL"},
    {&_GLOBAL_t12, 12, 40, "UPPERPOOLS"},
    {&_GLOBAL_t13, 13, 43, "ESKERHOUSE"},
    {&_GLOBAL_t14, 14, 45, "ECHOCHAMBR"},
    // clang-format on
};

// Map glyphs by kind range (inclusive); the clod and lump swap in room 36.
struct MapGlyph {
    unsigned first, last;
    int glyph;
};

// Searched from the top, and the first range that holds the kind wins. A kind in no range gets 0
// and leaves its cell untouched.
const MapGlyph MAP_GLYPHS[] = {
    // clang-format off
    {46, 46, 174},     {47, 47, 175},     {55, 55, 1},       {58, 58, 227},
    {63, 68, 239},     {69, 72, 3},       {74, 74, 3},       {102, 102, 240},
    {TILE_INTERIOR_CENTER, TILE_INTERIOR_CENTER, 8},
    {TILE_INTERIOR_LEFT, TILE_INTERIOR_RIGHT, 186},
    {TILE_INTERIOR_TOP, TILE_INTERIOR_BOTTOM, 205},
    {TILE_INTERIOR_TOPLEFT, TILE_INTERIOR_TOPLEFT, 201},
    {TILE_INTERIOR_TOPRIGHT, TILE_INTERIOR_TOPRIGHT, 187},
    {TILE_INTERIOR_BOTTOMLEFT, TILE_INTERIOR_BOTTOMLEFT, 200},
    {TILE_INTERIOR_BOTTOMRIGHT, TILE_INTERIOR_BOTTOMRIGHT, 188},
    {TILE_WATERFALL, TILE_WATERSPLASH, 245},
    {TILE_SLIMEFALL, TILE_SLIMESPLASH, 245},
    {TILE_WATERSURFACE, TILE_WATERSURFACE, 247},
    {TILE_SLIMESURFACE, TILE_SLIMESURFACE, 247},
    {TILE_BLOCK, TILE_BLOCK, 178},
    {TILE_VASE, TILE_VASE, 232},
    {TILE_GRAVE, TILE_GRAVE, 233},
    {TILE_HOUSE0, TILE_HOUSE0, 206},
    {TILE_HOUSE2, TILE_HOUSE2, 206},
    {TILE_HOUSE1, TILE_HOUSE1, 205},
    {TILE_HOUSE3, TILE_HOUSE3, 186},
    {TILE_HOUSE5, TILE_HOUSE6, 186},
    {TILE_HOUSE8, TILE_HOUSE8, 186},
    {TILE_HOUSE4, TILE_HOUSE4, 9},
    // clang-format on
};

const char* truth(bool b) { return b ? "T" : "F"; }

// The start-up listing, each line from its count on.
void showInitListing(int32_t count) {
    struct ListingLine {
        int threshold, row;
        std::string text;
    };
    // Built afresh on each call, so the letters show the switches as they are in that run. Lines
    // sharing a threshold, such as the two at 11, appear together.
    const ListingLine listing[] = {
        {2, 23, "QUORLS ENGINE INITIALIZING..."},
        {3, 25, std::string("BOMBS ") + truth(_GLOBAL_bombs)},
        {4, 27, std::string("WATERFALLS ") + truth(_GLOBAL_waterfalls)},
        {5, 29, std::string("ESCALATORS ") + truth(_GLOBAL_ladders)},
        {6, 31, std::string("FERRY ") + truth(_GLOBAL_ferry)},
        {7, 33, std::string("MAGIC ") + truth(_GLOBAL_magic)},
        {8, 35, std::string("GHOSTS ") + truth(_GLOBAL_ghosts)},
        {9, 37, std::string("DOORS ") + truth(_GLOBAL_doors)},
        {10, 39, std::string("WARP ") + truth(_GLOBAL_warp)},
        {11, 41, "INITIALIZING QUORLS ENGINE"},
        {11, 42, "COMPLETE"},
        {21, 44, "BEGIN"},
    };
    for (const ListingLine& line : listing)
        if (count >= line.threshold) _TEXT(2, line.row, line.text);
}

void markSlot(int slot) { *TRAVEL_SLOTS[slot - 1].marker = terminalMarker(slot); }

// Marks the travel slot of the room about to be entered.
void markRoomAboutToBeEntered() {
    // Without a game, -1 matches no slot's room, so only the two tests on `room` below can mark
    // anything.
    int n = game ? game->nextRoom : -1;
    for (int slot = 1; slot <= 6; ++slot)
        if (n == (int)TRAVEL_SLOTS[slot - 1].room) return markSlot(slot);
    // These two slots go by `room` instead of nextRoom, and they return before slots 9 to 14 are
    // compared.
    if (room == 32) return markSlot(8);
    if (room == 31) return markSlot(7);
    for (int slot = 9; slot <= 14; ++slot)
        if (n == (int)TRAVEL_SLOTS[slot - 1].room) return markSlot(slot);
}

}  // namespace

int travelMapGlyph(unsigned kind, unsigned mapRoom) {
    // Clod and lump are settled ahead of the table because their glyph depends on the room: a clod
    // is 176 in room 2 but 235 in room 36.
    if (kind == TILE_CLOD) return mapRoom == SLIME_CRYPT ? 235 : 176;
    if (kind == TILE_LUMP) return mapRoom == SLIME_CRYPT ? 176 : 235;
    for (const MapGlyph& g : MAP_GLYPHS)
        if (kind >= g.first && kind <= g.last) return g.glyph;
    return 0;
}

VANTUAPP_QUORLS::VANTUAPP_QUORLS() {
    exitRequest = 0;
    native = 1;
    fullscreen = 0;
}

void VANTUAPP_QUORLS::open() { VANTUAPP::open(); }

void VANTUAPP_QUORLS::close() { VANTUAPP::close(); }

void VANTUAPP_QUORLS::run() {
    _COLOR(0, 15);
    _ACTIVECOLOR(15, 10);
    _CLEAR();
    // Only one branch runs, so a button that changes `screen` shows the new screen from the next
    // run.
    if (screen == 0)
        runMainMenu();
    else if (screen == 1)
        runParameters();
    else if (screen == 2)
        runTravel();
}

void VANTUAPP_QUORLS::runMainMenu() {
    _COLOR(14, 0);
    _ACTIVECOLOR(15, 10);
    // _BUTTON comes first in each condition, so it is called even while the counter runs; the test
    // for -1 then ignores the tap.
    if (_BUTTON(2, 2, 28, 5, "INIT") && initCounter == -1) {
        initCounter = 0;
        _GLOBAL_ENTERED_VANTU_FROM_QUORLS = true;
    }
    if (_BUTTON(2, 9, 28, 5, "PARAMETERS") && initCounter == -1) {
        _TITLE("PARAMETERS");
        screen = 1;
        parameterCursor = 0;
        return;
    }
    if (_BUTTON(2, 16, 28, 5, "TRAVEL") && initCounter == -1) {
        _TITLE("TRAVEL");
        screen = 2;
        travel_init();
        return;
    }
    if (_BUTTON(2, 23, 28, 5, _GLOBAL_ENTERED_VANTU_FROM_QUORLS ? "BACK" : "EXIT") &&
        initCounter == -1) {
        _GLOBAL_ENTERED_VANTU_FROM_QUORLS = false;
        _EXIT();
    }
    // The run that takes the tap already counts from 0 to 1. The next run reaches 2 and shows the
    // first line, and the world is entered 29 runs after the tap.
    if (initCounter >= 0) ++initCounter;
    _COLOR(0, 15);

    // The listing starts at count 2; before that it is not built at all.
    if (initCounter >= 2) showInitListing(initCounter);

    if (initCounter == INIT_ENTERS_WORLD) {
        _COLOR(0, 0);
        _CLEAR();
        Orvex::GL::SetClearColour(0, 0, 0, 1);
        // Without a world the menu takes taps again.
        if (!gotoroom(game ? game->nextRoom : 0)) initCounter = -1;
    }
}

// Answers true while the screen stays open and false on the run that leaves it. The cursor wraps
// at both ends of the eight switches.
bool VANTUAPP_QUORLS::runParameters() {
    static const char* const LABELS[8] = {"BOMBS", "WATERFALLS", "ESCALATORS", "FERRY",
                                          "MAGIC", "GHOSTS",     "DOORS",      "WARP"};
    _COLOR(0, 15);
    _ACTIVECOLOR(15, 10);
    _CLEAR();
    for (int i = 0; i < 8; ++i)
        _CHECKBOX(1, 1 + 2 * i, LABELS[i], *WORLD_SWITCHES[i].text == "TRUE", parameterCursor == i);
    _ACTIVECOLOR(15, 6);
    if (_BUTTON(2, 30, 5, 5, "\x1E"))
        parameterCursor = parameterCursor == 0 ? 7 : parameterCursor - 1;
    if (_BUTTON(9, 30, 14, 5, "  TOGGLE")) {
        std::string& value = *WORLD_SWITCHES[parameterCursor].text;
        // Anything other than FALSE turns into FALSE, while the checkbox is ticked only for
        // exactly TRUE. A text that is neither shows unticked and needs two taps to become TRUE.
        value = value == "FALSE" ? "TRUE" : "FALSE";
    }
    if (_BUTTON(25, 30, 5, 5, "\x1F"))
        parameterCursor = parameterCursor == 7 ? 0 : parameterCursor + 1;
    if (_BUTTON(2, 37, 28, 5, "    \x10 EXIT PARAMETERS")) {
        _TITLE("QUORLSSS");
        screen = 0;
        // Toggling changes only the texts, so the flags are brought into line here, before
        // saveData is called.
        world_switches_from_texts();
        saveData();
        return false;
    }
    return true;
}

void VANTUAPP_QUORLS::runTravel() {
    _COLOR(15, 0);
    _ACTIVECOLOR(0, 11);
    _CLEAR();
    // The step is pi / 80, so the map scrolls down and back once in 160 runs.
    VANTU_TRAVEL_TICK = (float)((double)VANTU_TRAVEL_TICK + 0.039269908169872414);
    // Maps the sine from -1..1 to 0..31, and halving gives a first row of 0 to 15. A sine of 0
    // gives 15.5, cut to 15, so the view starts at row 7. The lowest row read is 15 + 31 = 46,
    // within the 48 of mapRows.
    int r = (int)((std::sin((double)VANTU_TRAVEL_TICK) + 1) * 0.5 * 31);
    int first = r / 2;
    for (int j = 0; j < 32; ++j) _TEXT(0, j, mapRows[first + j]);

    // Two more than the name, for the star on each side: a name of 10 gets 12. The box is drawn
    // after the map, so it covers the top rows and stays put while the map scrolls.
    std::string stars(mapRoomName.size() + 2, '*');
    _COLOR(15, 0);
    _TEXT(0, 0, stars);
    _TEXT(0, 1, "*" + mapRoomName + "*");
    _TEXT(0, 2, stars);
    _COLOR(15, 15);
    _RECT(0, 30, 32, 16);

    int count = (int)travelRooms.size();
    _ACTIVECOLOR(15, 10);
    // With 3 rooms, stepping back from 0 goes to 2. The test on count matters because an empty
    // list would make the index -1.
    if (_BUTTON(2, 31, 5, 5, "\x10") && count > 0) {
        travelIndex = travelIndex == 0 ? count - 1 : travelIndex - 1;
        loadRoomData(travelIndex);
    }
    if (_BUTTON(24, 31, 5, 5, "\x11") && count > 0) {
        travelIndex = travelIndex >= count - 1 ? 0 : travelIndex + 1;
        loadRoomData(travelIndex);
    }
    _ACTIVECOLOR(15, 6);
    if (_BUTTON(9, 31, 13, 5, "* COMMIT") && travelIndex >= 0 && travelIndex < count) {
        // Clearing this first makes gotoroom place the player at the terminal; otherwise a first
        // entry would go to the start marker.
        if (VANTUINSTANCE) VANTUINSTANCE->firstWorldEntry = 0;
        gotoroom(travelRooms[travelIndex]);
    }
    _ACTIVECOLOR(15, 1);
    if (_BUTTON(2, 38, 27, 5, "        \x10 ABORT")) {
        _TITLE("QUORLSSS");
        screen = 0;
    }
}

void VANTUAPP_QUORLS::travel_init() {
    travelIndex = 0;
    travelRooms.clear();
    travelNames.clear();
    for (std::string& row : mapRows) row.assign(32, ' ');
    // Must come before the markers are read, so that a slot marked here is listed in the same
    // visit.
    markRoomAboutToBeEntered();
    for (const TravelSlot& slot : TRAVEL_SLOTS) {
        // A slot counts as found only when its marker holds exactly its own terminalMarker value.
        // The two lists grow together, so one index serves both.
        if (*slot.marker != terminalMarker(slot.slot)) continue;
        travelRooms.push_back(slot.room);
        travelNames.push_back(slot.name);
    }
    loadRoomData(0);
}

void VANTUAPP_QUORLS::loadRoomData(unsigned int index) {
    // Blanking comes before any early return, so a bad index or a room file that cannot be had
    // leaves an empty map, not the previous room's.
    for (std::string& row : mapRows) row.assign(32, ' ');
    if (index >= travelRooms.size() || index >= travelNames.size()) return;
    mapRoom = travelRooms[index];
    mapRoomName = travelNames[index];
    std::unique_ptr<Orvex::Buffer> buffer(BufferFromRoom(room_get_name(mapRoom)));
    if (!buffer) return;
    // Records of three 16-bit values; stop at the end record or the data's end.
    while (buffer->getcursor() + 2 <= buffer->getlength()) {
        unsigned kind = buffer->readuint16();
        // The 4 bytes are x and y. A record cut off after its kind ends the reading instead of
        // running past the data.
        if (kind == KIND_END || buffer->getcursor() + 4 > buffer->getlength()) break;
        int x = buffer->readint16();
        int y = buffer->readint16();
        // 157 becomes cell 15. Division truncates towards zero, so -5 becomes 0 and passes the
        // range test below.
        if (kind <= OBJECT_KIND_LIMIT) {
            x /= 10;
            y /= 10;
        }
        if (x < 0 || x > 31 || y < 0 || y > 47) continue;
        int glyph = travelMapGlyph(kind, mapRoom);
        if (glyph == 0) continue;
        // A later record for the same cell replaces an earlier one.
        mapRows[y][x] = (char)glyph;
        // A grave also writes the cell above it; the test on y keeps a grave in row 0 from
        // indexing row -1.
        if (kind == TILE_GRAVE && y >= 1) mapRows[y - 1][x] = (char)255;
    }
}

bool gotoroom(unsigned int target) {
    if (game == nullptr || VANTUINSTANCE == nullptr) return false;
    // The world is drawn on opaque black, whichever way it is entered: COMMIT
    // comes here with the shell's white still set, INIT has set black already.
    GLfloat clear[4] = {-1, -1, -1, -1};
    // If the query writes nothing, the -1 values remain, the comparison fails and the colour is
    // set anyway.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    if (clear[0] != 0 || clear[1] != 0 || clear[2] != 0 || clear[3] != 1)
        Orvex::GL::SetClearColour(0, 0, 0, 1);
    game->nextRoom = (int32_t)target;
    VANTUINSTANCE->worldActive = 1;
    game->resume = 1;
    SCENE_IS_GAME = true;
    // At the story's end this overrides whichever room was asked for, from INIT and COMMIT alike.
    if (_GLOBAL_PIZZASLEFT == MARKER_STORY_END) game->nextRoom = 78;
    game->entryPosition = ENTRY_AT_TERMINAL;
    // The first entry uses up the flag, so later entries keep the terminal position set above.
    if (VANTUINSTANCE->firstWorldEntry) {
        VANTUINSTANCE->firstWorldEntry = 0;
        game->entryPosition = ENTRY_AT_START_MARKER;
    }
    // Compared after the override, so it is the final room that counts. Entering the room already
    // current restarts it; a different one is left in nextRoom and only the sound is played here.
    if (game->nextRoom == room)
        room_restart();
    else
        ss_playsound(_GLOBAL_crack);
    _GLOBAL_COMPUTING = false;
    return true;
}
