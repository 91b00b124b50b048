// VANTUAPP_QUORLS, the launcher and the way into the world: a main menu
// (INIT with its start-up listing, PARAMETERS, TRAVEL, EXIT), a parameter
// screen for the eight world switches and a travel screen listing the rooms
// whose terminals were found, with a scrolling character map read from the
// room's file. gotoroom (VANTU_WorldEntry.h) hands the frame to the world.
// Uses Game, the room files, the saved state and the game-state globals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VANTUAPP.h"

class VANTUAPP_QUORLS : public VANTUAPP {
public:
    static constexpr int MAP_ROWS = 48;

    VANTUAPP_QUORLS();
    void open() override;
    void run() override;
    void close() override;

    void travel_init();
    void loadRoomData(unsigned int index);

    std::string mapRows[MAP_ROWS];
    uint32_t mapRoom = 0;
    std::string mapRoomName;
    std::vector<std::string> travelNames;
    std::vector<uint32_t> travelRooms;
    int32_t travelIndex = 0;
    int32_t initCounter = -1;
    int32_t screen = 0;
    int32_t parameterCursor = 0;

private:
    void runMainMenu();
    bool runParameters();
    void runTravel();
};

// The code-page-437 character the travel map shows for a room-file record
// kind in room `mapRoom`; 0 for a kind the map leaves blank.
int travelMapGlyph(unsigned kind, unsigned mapRoom);

// The phase of the travel map's scroll, shared by every launcher.
extern float VANTU_TRAVEL_TICK;
