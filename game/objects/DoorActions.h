// What the doors, the gates and the pizza trail share: the ambient music
// table (which object turns which track up in which room, and how loud by
// the player's distance), the doors' wavering hum and their opening on
// ACTION. Depends on Entity, Game, the door tables, the sound bank, the
// random generator, the logical inputs and the game globals.
#pragma once

#include "DoorTables.h"

class Entity;

// How loud a track is at distance d from its object.
enum class AmbientCurve {
    Door,        // 9000 - 10d, truncated; 0 when negative
    SecretDoor,  // 8000 - floor(50d); 0 when not above 0
    Gate,        // 9000 - 5d, not truncated; 0 when not above 0
    Trail,       // 10000 - floor(100d); 0 when negative
};

// The volume of `curve` for `source`: 0 when no player is in the room.
float ambient_volume(AmbientCurve curve, Entity* source);

// True while the doors and gates leave their tracks alone: a warp, the
// dark world, or the pizza speech.
bool ambient_blocked();

// For every row of the ambient table of `source`'s kind and the current
// room, in table order: works out the volume, stores it in *volume (when
// given) and sets the track unless blocked (or sets it to 0 while blocked
// where the row says so). Answers whether any row applied.
bool apply_ambient(Entity* source, float* volume);

// The hum every door keeps looping, at a new wavering pitch each call.
void door_hum();

// True when ACTION opens `door` in this step: a player overlaps its inner
// square, no warp is under way and its grace has run out.
bool door_opened(Entity* door, int actionGrace);

// The opening's sound and (with logsRoom) its "room = " line, then the
// table's row for the current room (if any) into Game's next room and entry
// position.
void door_leads_on(const DoorTable& table, bool logsRoom);
