// obj_player: the player's create, step and draw events (the warp branch is
// in obj_player_warp.cpp). The step runs its items in a fixed order; each test reads
// the position as earlier items left it. Depends on Entity, Game, the game
// globals, room_restart, the sound bank, the random generator, the sprites
// and the classes it builds (several still inert).
#include "obj_player.h"

#include <cmath>
#include <cstdio>

#include "AllSprites.h"
#include "ExitTable.h"
#include "GM.h"
#include "GameControl.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomNavigation.h"
#include "RoomScene.h"
#include "SoundIdsCracks.h"
#include "SoundIdsGhostHold.h"
#include "SoundIdsHookLaunch.h"
#include "SoundIdsHums.h"
#include "SoundIdsNoise.h"
#include "SoundIdsTraversal.h"
#include "SoundIdsWarps.h"
#include "TerminalCommands.h"
#include "obj_PIZZAEND.h"
#include "obj_colorscreen.h"
#include "obj_computer.h"
#include "obj_dimensiondoor.h"
#include "obj_ferry.h"
#include "obj_hookshot.h"
#include "obj_magic.h"
#include "obj_mine.h"
#include "obj_scientist1.h"
#include "obj_scientist2.h"
#include "obj_scientist3.h"
#include "obj_scientist4.h"
#include "obj_telephone.h"
#include "obj_telephoneagain.h"
#include "obj_uploadSelf.h"

namespace {

// What ACTION on the ground uses instead of launching a tool: computers,
// scientists, doors, the dimension door, telephones.
constexpr unsigned short NO_TOOLS_NEAR[] = {KIND_COMPUTER,   KIND_SCIENTIST1,    KIND_SCIENTIST2,
                                            KIND_SCIENTIST3, KIND_SCIENTIST4,    KIND_DOOR,
                                            KIND_HOUSEDOOR,  KIND_SECRETDOOR,    KIND_DIMENSIONDOOR,
                                            KIND_TELEPHONE,  KIND_TELEPHONEAGAIN};

// ACTION at a talker of `kind`: every one of that kind in the room is
// activated, and the player holds still while they talk.
template <class Talker>
void activateTalkers(obj_player* player, unsigned short kind) {
    if (!player->touching(kind)) return;
    for (Entity* e = player->ownerRoom->head; e; e = e->next)
        if (e->kind == kind) static_cast<Talker*>(e)->activated = 1;
    _GLOBAL_COMPUTING = true;
}

void destroyAllOfKind(unsigned short kind) {
    for (Entity* e = __quorlsroom ? __quorlsroom->head : nullptr; e; e = e->next)
        if (e->kind == kind) e->instance_destroy();
}

}  // namespace

int cell_origin(float v) { return std::abs(static_cast<int>(std::floor(v / 10.0f) * 10.0f)); }

obj_player::obj_player(RoomScene* room) : Entity(room, KIND_PLAYER) {}

void obj_player::ev_create() {
    skipStep = jump = reel = falling = onEscalator = 0;
    fallSpeed = 0;
    travel = ghost = 0;
    warpStartX = warpStartY = 0;
    historyPushed = 0;
    facingRight = 1;
    createX = static_cast<int>(x);
    createY = static_cast<int>(y);
    spawnGrace = 5;
}

obj_player::Box obj_player::bodyBox() const { return {x - 2, y - 4, x + 2, y + 4}; }

obj_player::Box obj_player::feetBox(int reach) const {
    return {x - 2, y + 4, x + 2, y + 5 + reach};
}

Entity* obj_player::objectIn(const Box& box, unsigned short kind, bool notme) {
    return collision_rectangle(box.x1, box.y1, box.x2, box.y2, kind, notme);
}

Orvex::Hitbox* obj_player::tileIn(const Box& box, int tileClass) {
    return collision_rectangle(box.x1, box.y1, box.x2, box.y2, tileClass);
}

bool obj_player::touching(unsigned short k) { return objectIn(bodyBox(), k) != nullptr; }

bool obj_player::inDeadlyTiles() {
    return tileIn(bodyBox(), TILECLASS_WATER) || tileIn(bodyBox(), TILECLASS_SOLID_INSET);
}

void obj_player::ev_step() {
    if (skipStep) {
        skipStep = 0;
        return;
    }
    if (spawnGrace > 0) --spawnGrace;
    if (touching(KIND_VANTUATLAS)) {
        instance_create(x, y, new obj_uploadSelf(ownerRoom));
        instance_destroy();
    }
    if (_GLOBAL_COMPUTING) return;
    if (_GLOBAL_WARPING) {
        if (_GLOBAL_PIZZASLEFT == 4 || instance_exists(KIND_FINALSCIENCESPEECH)) return;
        warpStep();
        return;
    }
    if (instance_exists(KIND_FINALSCIENCESPEECH)) return;
    ordinaryStep();
}

void obj_player::pushRoomHistory() {
    if (GM::point_distance(x, y, createX, createY) <= 10.0f) return;
    if (travel || falling || onEscalator || ghost || jump || historyPushed) return;
    historyPushed = 1;
    if (!game || entersAcrossAnEdge(game->entryPosition)) return;
    unsigned r = static_cast<unsigned>(game->nextRoom),
             p = static_cast<unsigned>(game->entryPosition);
    if (!_GLOBAL_ROOMS.empty() && _GLOBAL_ROOMS.back() == r && _GLOBAL_POSITIONS.back() == p)
        return;
    _GLOBAL_ROOMS.push_back(r);
    _GLOBAL_POSITIONS.push_back(p);
}

void obj_player::walkSound() {
    if (ss_isplaying(_GLOBAL_walk) != 0) return;
    static const double factors[] = {0.9, 1.0, 1.1, 1.2};
    unsigned i = randomi(4);
    double r = randomf(0.1 * _GLOBAL_walkFreq);
    float pitch = static_cast<float>(factors[i] * _GLOBAL_walkFreq + std::floor(r));
    ss_setfreq(_GLOBAL_walk, std::floor(pitch));
    ss_playsound(_GLOBAL_walk);
}

void obj_player::die() {
    _GLOBAL_PASTSELF = true;
    _GLOBAL_RIGHT = facingRight != 0;
    _GLOBAL_pastX = static_cast<int>(x);
    _GLOBAL_pastY = static_cast<int>(y);
    if (spawnGrace <= 0) {
        // Rebuilt with the entry position it was entered by.
        room_restart();
        puts("NOMMUS EIGHT");
        ss_playsound(_GLOBAL_nommus);
        return;
    }
    if (!game) {
        room_restart();
    } else {
        if (_GLOBAL_ROOMS.empty()) {
            // Nothing to go back to: a player that died where it came in
            // across an edge (a warp's end can throw it into the sea under a
            // room) would be rebuilt there to die again, for ever, and the
            // kill key waits for the spawn grace. It starts at the entry-0
            // marker instead.
            if (entersAcrossAnEdge(game->entryPosition) && ownerRoom->hasEntryZeroMarker)
                game->entryPosition = ENTRY_AT_START_MARKER;
        }
        // Silently; the room restarts for the same room only after a pop.
        constexpr GameControl::WayBack deathWayBack{nullptr, nullptr, nullptr, false};
        game->backOneRoomOrRestart(deathWayBack);
    }
    puts("NOMMUS NINE");
    ss_playsound(_GLOBAL_nommus);
}

void obj_player::launchTools() {
    int cx = cell_origin(x), cy = cell_origin(y);
    if (_GLOBAL_bombs) instance_create(cx + 5.0f, y + 3.0f, new obj_mine(ownerRoom));
    if (_GLOBAL_ferry) instance_create(cx - 1.0f, cy + 5.0f, new obj_ferry(ownerRoom));
    if (_GLOBAL_doors)
        instance_create(static_cast<float>(cx), static_cast<float>(cy),
                        new obj_dimensiondoor(ownerRoom));
    if (_GLOBAL_magic) {
        float mx = (facingRight || x > 0.0f) ? static_cast<float>(cx) : -10.0f;
        instance_create(mx, static_cast<float>(cy), new obj_magic(ownerRoom));
        travel = 1;
    } else {
        auto* hook = static_cast<obj_hookshot*>(
            instance_create(cx + 5.0f, y - 4.0f, new obj_hookshot(ownerRoom)));
        hook->soundOn = 1;
        ss_playsound(_GLOBAL_rope2);
        x = cx + 5.0f;
        _GLOBAL_MODEOFTRAVEL = "HOOKSHOT";
    }
    jump = 1;
}

bool obj_player::keyHeld(int slot) { return !terminal_owns_keyboard() && qlinput_check(slot); }

bool obj_player::keyPressed(int slot) {
    return !terminal_owns_keyboard() && qlinput_check_pressed(slot);
}

// The ordinary step's items, in the order they run; each reads the position
// and the flags as the items before it left them.
void obj_player::ordinaryStep() {
    const StepKeys keys{keyHeld(QLINPUT_LEFT), keyHeld(QLINPUT_RIGHT), keyPressed(QLINPUT_ACTION)};

    pushRoomHistory();
    ss_stopsound(_GLOBAL_hum3);
    walk(keys);
    talk(keys);
    rideEscalator(keys);
    restWhenIdle(keys);
    dieOnHazards();
    pickUp();
    VornsCrazyOutsideOfRoomCode();
    landOrFall(keys);
    reelUp(keys);
    holdByGhost();
    rideOrFallOn(keys);
}

// Walking: blocked while a tool flies, while riding and while a ghost holds on.
void obj_player::walk(const StepKeys& keys) {
    const bool left = keys.left, right = keys.right;
    if (right && !left && !jump && !travel && !ghost) {
        facingRight = 1;
        if ((_QUORLSTICKER & 3) == 0) image_index += 1;
        if (!collision_rectangle(x, y, x + 3, y + 4, TILECLASS_SOLID)) x += 1;
        walkSound();
    }
    if (left && !right && !jump && !travel && !ghost) {
        facingRight = 0;
        if ((_QUORLSTICKER & 3) == 0) image_index += 1;
        if (!collision_rectangle(x, y, x - 3, y + 4, TILECLASS_SOLID)) x -= 1;
        walkSound();
    }
}

// ACTION at computers (the first one touched) and the talkers (every one of
// a kind).
void obj_player::talk(const StepKeys& keys) {
    const bool action = keys.action;
    if (action && !falling && !reel && !travel && !jump && _GLOBAL_GHOSTTIMER != 30) {
        auto* computer = static_cast<obj_computer*>(objectIn(bodyBox(), KIND_COMPUTER));
        if (computer) {
            computer->activated = 1;
            _GLOBAL_COMPUTING = true;
        }
    }
    if (action && !ghost && !falling && !reel && !travel && !jump) {
        activateTalkers<obj_telephone>(this, KIND_TELEPHONE);
        activateTalkers<obj_telephoneagain>(this, KIND_TELEPHONEAGAIN);
        activateTalkers<obj_scientist1>(this, KIND_SCIENTIST1);
        activateTalkers<obj_scientist2>(this, KIND_SCIENTIST2);
        activateTalkers<obj_scientist3>(this, KIND_SCIENTIST3);
        activateTalkers<obj_scientist4>(this, KIND_SCIENTIST4);
    }
}

// Escalators carry the player up their column's middle; ACTION on one
// starts a warp with the WARP switch on.
void obj_player::rideEscalator(const StepKeys& keys) {
    Orvex::Hitbox* step = ghost ? nullptr : tileIn(bodyBox(), TILECLASS_ESCALATOR);
    if (step) {
        onEscalator = 1;
        falling = 0;
        fallSpeed = 0;
        x = step->x + 5.0f;
        if (!collision_rectangle(x - 2, y - 5, x + 2, y + 4, TILECLASS_SOLID)) {
            y -= 1;
            if ((_GLOBAL_steps & 3) == 0) image_index += 1;
        }
    } else {
        onEscalator = 0;
        ss_stopsound(_GLOBAL_ascend);
        ss_setvol(_GLOBAL_ascend, 0);
    }
    if (onEscalator) {
        if (ss_islooping(_GLOBAL_ascend) == 0) {
            ss_setvol(_GLOBAL_ascend, 9000);
            ss_loopsound(_GLOBAL_ascend);
        }
        if (keys.action && _GLOBAL_PIZZASLEFT != 4 && !ghost && _GLOBAL_warp)
            startWarp("CRACK TWO", "end warping -> on a ladder i guess", WarpHum::None);
    }
}

void obj_player::restWhenIdle(const StepKeys& keys) {
    if (!keys.left && !keys.right && !jump && !onEscalator) {
        image_index = 1;
        image_speed = 0;
    }
}

// Deaths: water, laser bits, crushing walls, explosions.
void obj_player::dieOnHazards() {
    if (!ghost && (inDeadlyTiles() || touching(KIND_LASERBIT) || touching(KIND_SMALLEXPLOSION) ||
                   touching(KIND_BIGEXPLOSION)))
        die();
}

// What the player picks up by touching it: the hidden pizza (the pizza
// hunt's end) and the noise blocks' hum, which room 17 swells.
void obj_player::pickUp() {
    if (Entity* pizza = objectIn(bodyBox(), KIND_PIZZAA)) {
        pizza->visible = 1;
        if (!instance_exists(KIND_COLORSCREEN))
            instance_create(0, 0, new obj_colorscreen(ownerRoom));
        if (!instance_exists(KIND_PIZZAEND)) instance_create(0, 0, new obj_PIZZAEND(ownerRoom));
    }
    if (objectIn(bodyBox(), KIND_NOISEBLOCK, true)) {
        if (!instance_exists(KIND_COLORSCREEN))
            instance_create(0, 0, new obj_colorscreen(ownerRoom));
        ss_playsound(_GLOBAL_nommus);
        float a = static_cast<float>(randomf(0.5)), b = static_cast<float>(randomf(0.5));
        float offset = randomi(2) == 0 ? -static_cast<float>(_GLOBAL_hhhFreq * a)
                                       : static_cast<float>(_GLOBAL_hhhFreq * b);
        ss_setfreq(_GLOBAL_hhh, _GLOBAL_hhhFreq + std::floor(offset));
        ss_loopsound(_GLOBAL_hhh);
    }
    if (room == 17) {
        if (ss_isplaying(_GLOBAL_hhh) == 1 && ss_getvol(_GLOBAL_hhh) < 9750)
            ss_setvol(_GLOBAL_hhh, ss_getvol(_GLOBAL_hhh) + 10);
    } else {
        ss_setvol(_GLOBAL_hhh, 9000);
    }
}

// On a floor (or an escalator's foot): landing, and ACTION launches the
// tools or starts a warp. In the air: the tools are dropped and the fall
// speeds up.
void obj_player::landOrFall(const StepKeys& keys) {
    const bool action = keys.action;
    if (tileIn(feetBox(), TILECLASS_SOLID) || tileIn(feetBox(), TILECLASS_ESCALATOR)) {
        if (falling) {
            falling = 0;
            ss_playsound(_GLOBAL_impact);
            _GLOBAL_MODEOFTRAVEL = "WALKING";
        }
        // Searched only when ACTION was pressed: each kind is a walk over the room.
        auto nearSomething = [this] {
            for (unsigned short k : NO_TOOLS_NEAR)
                if (touching(k)) return true;
            return false;
        };
        if (action && _GLOBAL_PIZZASLEFT != 4 && !instance_exists(KIND_HOOKSHOT) &&
            !instance_exists(KIND_MAGIC) && !ghost && !nearSomething()) {
            if (!_GLOBAL_warp)
                launchTools();
            else if (!_GLOBAL_WARPING)
                startWarp("CRACK ONE", "start warping -> default", WarpHum::UnlessPlaying);
        }
    } else if (!reel && !travel && !onEscalator) {
        jump = 0;
        destroyAllOfKind(KIND_HOOKSHOT);
        destroyAllOfKind(KIND_ROPELENGTH);
        if (fallSpeed <= 1) fallSpeed += 1;
        y += fallSpeed;
        // From three pixels above a floor this unchecked move sinks the feet
        // a pixel into it, where no walking gets out: stand on it instead.
        if (collision_rectangle(x - 2, y + 4, x + 2, y + 4, TILECLASS_SOLID) &&
            !collision_rectangle(x - 2, y + 3, x + 2, y + 3, TILECLASS_SOLID))
            y -= 1;
        falling = 1;
        _GLOBAL_MODEOFTRAVEL = "WALKING";
    }
}

// Pulled up by a hook: 4 pixels a step until a ceiling stops it.
void obj_player::reelUp(const StepKeys& keys) {
    const bool left = keys.left, right = keys.right;
    if (reel && jump) {
        if (right && !left) facingRight = 1;
        if (left && !right) facingRight = 0;
        image_index = 0;
        fallSpeed = 0;
        if (collision_rectangle(x - 2, y - 9, x + 2, y + 4, TILECLASS_SOLID)) {
            jump = reel = 0;
            if (!facingRight) x -= 1;
        } else {
            y -= 4;
        }
        travel = 0;
    }
}

// A ghost's hold shows the first frame and keeps its sound looping.
void obj_player::holdByGhost() {
    if (ghost) {
        image_index = 0;
        if (ss_isplaying(_GLOBAL_ehh) == 0) ss_loopsound(_GLOBAL_ehh);
    } else {
        ss_stopsound(_GLOBAL_ehh);
    }
}

// Riding a magic block or a boat: ACTION jumps off or warps. Otherwise a
// fall goes on pixel by pixel.
void obj_player::rideOrFallOn(const StepKeys& keys) {
    const bool action = keys.action;
    if (travel) {
        if (objectIn(feetBox(), KIND_FERRY)) _GLOBAL_MODEOFTRAVEL = "FERRY";
        if (action && !ghost) {
            if (_GLOBAL_warp) {
                startWarp("CRACK FOUR", "start warping -> traveling", WarpHum::UnlessLooping);
            } else if (!instance_exists(KIND_HOOKSHOT) && !instance_exists(KIND_MAGIC)) {
                puts("JUMP = true -- b");
                jump = 1;
            }
        }
    } else if (!ghost && fallSpeed != 0) {
        // Each further pixel of the fall is tested one pixel ahead.
        int steps = std::abs(fallSpeed);
        for (int i = 0; i < steps; ++i) {
            if (tileIn(feetBox(fallSpeed), TILECLASS_SOLID)) {
                fallSpeed = 0;
                break;
            }
            y += fallSpeed > 0 ? 1.0f : -1.0f;
        }
    }
}

void obj_player::startWarp(const char* crackLine, const char* secondLine, WarpHum hum) {
    warpStartX = static_cast<int>(x);
    warpStartY = static_cast<int>(y);
    depth = -4;
    _GLOBAL_WARPING = true;
    puts(crackLine);
    ss_playsound(_GLOBAL_crack);
    if (hum == WarpHum::UnlessPlaying && ss_isplaying(_GLOBAL_hum3) == 0)
        ss_loopsound(_GLOBAL_hum3);
    if (hum == WarpHum::UnlessLooping && ss_islooping(_GLOBAL_hum3) == 0)
        ss_loopsound(_GLOBAL_hum3);
    puts(secondLine);
    instance_create(0, 0, new obj_colorscreen(ownerRoom));
    make_warpblocks();
}

void obj_player::VornsCrazyOutsideOfRoomCode() { ::VornsCrazyOutsideOfRoomCode(this); }

void obj_player::ev_draw() {
    draw_sprite_ext(sprite, static_cast<int>(image_index), x, y, facingRight ? 1.0f : -1.0f, 1.0f,
                    0.0f, 0xFFFFFFFFu, 1.0f);
    drawHitbox();
}
