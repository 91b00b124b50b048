// obj_ferry: the boat, kind 43. Floats on water or rests on solid ground and
// sinks a pixel a step where there is neither; takes aboard the player who
// steps onto its deck and sails right at its room's speed with its room's
// fanfare, stopping at a wall; on the rider's ACTION it launches the rider's
// tool from the deck (and a mine with the bombs on). The shiny boat
// (obj_shinyferry) is the same boat with its own rules in room 18.
// Depends on Entity, obj_player, obj_magic, obj_hookshot, obj_mine, the
// sound bank, the random generator and spr_boat.
#pragma once

#include "Entity.h"

class obj_player;

class obj_ferry : public Entity {
public:
    explicit obj_ferry(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned char moving = 0;  // the boat sails
    unsigned char occupied =
        0;  // the boat carries the player (set by the room for an arrival by boat)

protected:
    // A boat of another kind (the shiny boat).
    obj_ferry(RoomScene* room, unsigned short kind);
    // The boat's step; the shiny boat differs in room 18 and while sinking.
    void sail(bool shiny);
    void seat(obj_player* rider);

private:
    obj_player* rider();
    void board(obj_player* rider);
    void launchTools(obj_player* rider);
};

// Speed and fanfare of a room of the sea route.
struct BoatRoute {
    float pixelsPerStep;
    double pitches[3];  // factors of the fanfare's base frequency, one drawn per play
    bool fanfare;       // false: the fanfare is left alone
};
const BoatRoute& boat_route(int room);
