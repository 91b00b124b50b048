// Door helpers and the ambient music table. See DoorActions.h.
#include "DoorActions.h"

#include <cmath>
#include <cstdio>

#include "Entity.h"
#include "GameControl.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsDoors.h"
#include "SoundIdsHums.h"
#include "SoundIdsMusic.h"
#include "TerminalCommands.h"

namespace {

// Stands in for a room number in AmbientRow; apply_ambient skips the room test for a row that
// holds it.
constexpr int EVERY_ROOM = -1;

struct AmbientRow {
    unsigned short kind;
    int room;  // EVERY_ROOM for the pizza trail
    // A pointer to the global, so the sound id is read when the volume is set and not when the
    // table is built.
    double* track;
    AmbientCurve curve;
    // While blocked, such a row silences its track; without this flag the track keeps the volume
    // it last had.
    bool zeroWhileBlocked;
    // Lets the track follow the distance even during a warp, in the dark world or under the pizza
    // speech.
    bool neverBlocked;
};

// Which object swells which track in which room; rows of a kind in the
// order they are worked out.
const AmbientRow AMBIENT_TRACKS[] = {
    {KIND_DOOR, 28, &_GLOBAL_xpillpops, AmbientCurve::Door, false, false},
    {KIND_DOOR, 20, &_GLOBAL_xsciencehymn, AmbientCurve::Door, false, false},
    {KIND_DOOR, 40, &_GLOBAL_xsciencehymn, AmbientCurve::Door, false, false},
    {KIND_HOUSEDOOR, 24, &_GLOBAL_xpillpops, AmbientCurve::Door, true, false},
    {KIND_HOUSEDOOR, 43, &_GLOBAL_xroroomsoms, AmbientCurve::Door, false, false},
    {KIND_HOUSEDOOR, 32, &_GLOBAL_xwordbirds, AmbientCurve::Door, false, false},
    {KIND_SECRETDOOR, 20, &_GLOBAL_xharmonyzone, AmbientCurve::SecretDoor, false, false},
    {KIND_SECRETDOOR, 40, &_GLOBAL_xparents, AmbientCurve::SecretDoor, false, false},
    {KIND_WORDGATE, 32, &_GLOBAL_xsciencehymn, AmbientCurve::Gate, false, false},
    {KIND_WORDGATE, 28, &_GLOBAL_xsciencehymn, AmbientCurve::Gate, false, false},
    {KIND_SPACEGATE, 28, &_GLOBAL_xsciencehymn, AmbientCurve::Gate, false, false},
    {KIND_SPACEGATE, 34, &_GLOBAL_xsciencehymn, AmbientCurve::Gate, false, false},
    {KIND_PIZZATRAIL, EVERY_ROOM, &_GLOBAL_xstrangeclimes, AmbientCurve::Trail, false, true},
};

}  // namespace

// Turns the player's distance into a volume that is never negative. At distance 50 the door curve
// gives 8500, the secret door 5500, the gate 8750 and the trail 5000. They fall silent at about
// 900, 160, 1800 and 100.
float ambient_volume(AmbientCurve curve, Entity* source) {
    // distance_to_object answers 0 for a room without the kind, which
    // would be full volume: no player means silence.
    if (!source->instance_exists(KIND_PLAYER)) return 0.0f;
    const float d = source->distance_to_object(KIND_PLAYER);
    float v = 0.0f;
    switch (curve) {
        case AmbientCurve::Door: v = std::trunc(9000.0f - 10.0f * d); return v < 0.0f ? 0.0f : v;
        // The product is floored before the subtraction, so a fraction rounds the volume up: 50d =
        // 502.5 gives 8000 - 502 = 7498.
        case AmbientCurve::SecretDoor:
            v = 8000.0f - std::floor(50.0f * d);
            return v > 0.0f ? v : 0.0f;
        case AmbientCurve::Gate: v = 9000.0f - 5.0f * d; return v > 0.0f ? v : 0.0f;
        case AmbientCurve::Trail: v = 10000.0f - std::floor(100.0f * d); return v < 0.0f ? 0.0f : v;
    }
    // Reached only by a value outside the four curves, which then counts as silence.
    return 0.0f;
}

bool ambient_blocked() {
    // The room pointer is tested before it is used, so without a room only the two flags can
    // block.
    return _GLOBAL_WARPING || _GLOBAL_DARKWORLD ||
           (__quorlsroom && __quorlsroom->instance_exists(KIND_PIZZASPEECH));
}

bool apply_ambient(Entity* source, float* volume) {
    bool applied = false;
    for (const AmbientRow& row : AMBIENT_TRACKS) {
        // A row applies when its kind matches and its room is the current one, or when it holds
        // for every room.
        if (row.kind != source->kind || (row.room != EVERY_ROOM && row.room != room)) continue;
        applied = true;
        const float v = ambient_volume(row.curve, source);
        // Stored even while blocked, so the caller learns the volume the distance calls for and
        // not what the track plays. With several matching rows the last one stays.
        if (volume) *volume = v;
        if (row.neverBlocked || !ambient_blocked())
            ss_setvol(*row.track, v);
        else if (row.zeroWhileBlocked)
            ss_setvol(*row.track, 0);
    }
    // True also when the block kept the track untouched. On false, *volume was never written, so a
    // caller must set it beforehand or test the answer.
    return applied;
}

void door_hum() {
    // Started only when it is not looping yet, so calling this every step does not start the hum
    // over.
    if (ss_islooping(_GLOBAL_hum1) == 0) ss_loopsound(_GLOBAL_hum1);
    const double F = _GLOBAL_hum1Freq;
    const double choices[] = {F, 0.9 * F, 1.1 * F};
    // One of three base pitches, plus a draw scaled to a tenth of F. With F = 10000 a pick of 0.9
    // and a draw of 400 give 9000 + 400 = 9400.
    const double f = choices[randomi(3)];
    const double r = randomf(0.1 * F);
    ss_setfreq(_GLOBAL_hum1, std::floor(static_cast<float>(f + r)));
}

// The overlap is tested first, so ACTION is looked at only for a door the player stands on. The
// caller counts actionGrace down; anything but exactly 0 keeps the door shut.
bool door_opened(Entity* door, int actionGrace) {
    if (!door->collision_rectangle(door->x + 8, door->y + 2, door->x + 2, door->y + 8, KIND_PLAYER,
                                   false))
        return false;
    // A terminal that owns the keyboard takes the A as a typed letter.
    return !_GLOBAL_WARPING && actionGrace == 0 && qlinput_check_pressed(QLINPUT_ACTION) &&
           !terminal_owns_keyboard();
}

// Plays the opening sound and stops hum4 whether or not the table has a row for this room, so a
// door can sound open and lead nowhere.
void door_leads_on(const DoorTable& table, bool logsRoom) {
    ss_playsound(_GLOBAL_activate);
    ss_stopsound(_GLOBAL_hum4);
    if (logsRoom) printf("room = %i\n", room);
    const DoorRow* row = door_destination(table, room);
    // Without a row or a Game, the next room and entry position stay as they were. In room 26 the
    // obj_door table gives next room 25 and entry position 1.
    if (row && game) {
        game->nextRoom = row->nextRoom;
        game->entryPosition = row->entryPosition;
    }
}
