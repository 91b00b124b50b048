// Where a glitch warp sends the player, by the room it stands in. Pure data
// and its lookup, so that the room lint reads the same table the warp acts on.
#pragma once

#include <cstddef>

struct GlitchWarpRoute {
    int room;  // the room the warp stands in
    int nextRoom;
    int nextRoomWithScientist4;  // instead, while a scientist 4 is in the room; -1: never
    int entry;                   // entry position in the next room
    bool endsWarping;            // clears _GLOBAL_WARPING
    bool callsVantu;             // sets _GLOBAL_VANTU and stops hum3: the call waits over there
};

extern const GlitchWarpRoute GLITCH_WARP_ROUTES[];
extern const std::size_t GLITCH_WARP_ROUTE_COUNT;

// The route of a warp in `room`, or null: there a touch only makes the sound.
const GlitchWarpRoute* glitch_warp_route(int room);
