// obj_ghost: the ghost's events. See obj_ghost.h.
#include "obj_ghost.h"

#include <algorithm>
#include <cmath>

#include "AllSprites.h"
#include "GM.h"
#include "GameGlobals.h"
#include "GlitchSprites.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsGhostRelease.h"
#include "SoundIdsGhosts.h"
#include "obj_ghostBlast.h"
#include "obj_player.h"

namespace {

// Moves a ghost between patrolling, holding the player and drifting home, with returning and
// clinging as the state that picks the step's movement. A returning ghost runs returnHome in place
// of hold, so it catches nobody on the way. flash runs after the movement and may replace the
// sprite that hold has set. While _GLOBAL_GHOSTTERMINAL is set, none of this movement runs: the
// ghost seeks a computer in three rooms and elsewhere only flashes where it is.
constexpr float PATROL_REACH = 20;
constexpr float PATROL_SPEED = 0.25f;
constexpr float SEEK_SPEED = 4;
constexpr float LET_GO_DISTANCE = 80;
constexpr float HOME_DISTANCE = 16;
constexpr int MOST_BLASTS = 9;
constexpr int BLAST_LIFE = 120;
constexpr int FLASH_START = 5;

// The burst's pitch is drawn from -1.5 to 1.5 times the base; the sound bank
// plays a negative pitch as a still sound that never ends, and Game replays
// the sound only once it has ended. A low floor keeps it a short groan.
constexpr double LOWEST_BURST_PITCH = 0.25;

// randomi(2) answering 0 reads as heads.
unsigned char coin() { return Randomizer::randomi(2) == 0 ? 1 : 0; }

bool ghostLoopRoom() { return room == 75 || room == 76 || room == 77; }

}  // namespace

obj_ghost::obj_ghost(RoomScene* room) : Entity(room, KIND_GHOST) { image_speed = 0; }

void obj_ghost::ev_create() {
    flashTimer = static_cast<int>(randomi(60));
    flicker = coin();
    homeX = x;
    homeY = y;
    returning = 0;
    clinging = 0;
    movingRight = coin();
    pauseTimer = static_cast<int>(randomi(60));
    // Drawn once, so a ghost keeps the size of its pitch offset for life; flash picks the sign
    // anew each time.
    pitchSpread = static_cast<float>(randomf(_GLOBAL_hauntFreq * 0.5));
}

void obj_ghost::ev_step() {
    if (!_GLOBAL_ghosts) {
        instance_destroy();
        return;
    }
    if (_GLOBAL_GHOSTTERMINAL) {
        if (ghostLoopRoom()) seekComputer();
    } else {
        if (!clinging && !returning) patrol();
        if (returning)
            returnHome();
        else
            hold();
    }
    flash();
}

// Measures to a point 5 right of and 5 below home, so standing exactly at home gives about 7.1,
// not 0. With y at homeY the result is never under 5, so HOME_DISTANCE must stay above that for a
// return to end.
float obj_ghost::distanceFromHome() { return GM::point_distance(x, y, homeX + 5, homeY + 5); }

void obj_ghost::seekComputer() {
    Entity* computer = ownerRoom->instance_nearest(x, y, KIND_COMPUTER);
    // With no computer left to fly to, the ghost stays where it is.
    if (!computer) return;
    move_towards_point(computer->x + 5, computer->y + 5, SEEK_SPEED);
    if (!collision_rectangle(x - 3, y - 3, x + 3, y + 3, KIND_COMPUTER, false)) return;

    instance_destroy();
    const double a = randomf(1.5);
    const double b = randomf(1.5);
    const double share = Randomizer::randomi(2) == 0 ? a : -b;
    ss_setfreq(_GLOBAL_kvvvohhh, std::max(share, LOWEST_BURST_PITCH) * _GLOBAL_kvvvohhhFreq);
    // Tested before the pair is made: with 9 blasts standing, two more still come and make 11.
    if (ownerRoom->instance_number(KIND_GHOSTBLAST) > MOST_BLASTS) return;
    auto* right = static_cast<obj_ghostBlast*>(
        instance_create(computer->x, computer->y - 3, new obj_ghostBlast(ownerRoom)));
    auto* left = static_cast<obj_ghostBlast*>(
        instance_create(computer->x, computer->y - 3, new obj_ghostBlast(ownerRoom)));
    right->life = left->life = BLAST_LIFE;
    right->speed = left->speed = 0;
    // The course has to be given after the blast's ev_create, which resets it to "NO". The blast's
    // own step then replaces the speed of 0 with 8.
    right->course = "RIGHT";
    left->course = "LEFT";
}

void obj_ghost::patrol() {
    const float target = movingRight ? homeX + PATROL_REACH : homeX - PATROL_REACH;
    // With homeX at 100 the ends are 80 and 120, and a full crossing takes 160 steps. A quarter
    // pixel is exact in binary, so x can land on the target and the equality test below can hold;
    // a step such as 0.1 could miss it.
    if (movingRight ? x < target : x > target) x += movingRight ? PATROL_SPEED : -PATROL_SPEED;
    if (x != target) return;
    if (pauseTimer > 0) {
        pauseTimer -= 1;
    } else {
        movingRight = !movingRight;
        pauseTimer = static_cast<int>(randomi(60));
    }
}

void obj_ghost::returnHome() {
    if (x > homeX)
        x -= 1;
    else if (x < homeX)
        x += 1;
    if (y > homeY)
        y -= 1;
    else if (y < homeY)
        y += 1;
    // hold and returnHome both change y by whole pixels, which is what lets y meet homeY exactly
    // even when homeY has a fraction.
    if (y == homeY && distanceFromHome() < HOME_DISTANCE) returning = 0;
}

void obj_ghost::hold() {
    auto* player = static_cast<obj_player*>(
        collision_rectangle(x - 3, y - 3, x + 3, y + 3, KIND_PLAYER, false));
    if (player) {
        // clinging makes the cry sound once per catch instead of on each step of contact.
        if (!_GLOBAL_COMPUTING && !clinging) {
            clinging = 1;
            ss_playsound(_GLOBAL_ghostahh);
        }
        if (!_GLOBAL_COMPUTING && !ownerRoom->screenShaking()) ownerRoom->screenShake(1, 5);
        sprite = spr_ghostcling;
        player->ghost = 1;
        player->jump = player->reel = player->falling = player->onEscalator = 0;
        player->fallSpeed = 0;
        player->travel = 0;
        for (Entity* e = ownerRoom->head; e; e = e->next)
            if (e->kind == KIND_ROPELENGTH) e->instance_destroy();
        for (Entity* e = ownerRoom->head; e; e = e->next)
            if (e->kind == KIND_HOOKSHOT) e->instance_destroy();
        // The player is pinned before the keys move the ghost, so it trails by one pixel per axis
        // at most and stays close to the ghost for the next step's 3-pixel test.
        player->x = x;
        player->y = y;

        const bool left = qlinput_check(QLINPUT_LEFT), right = qlinput_check(QLINPUT_RIGHT);
        const bool up = qlinput_check(QLINPUT_UP), down = qlinput_check(QLINPUT_DOWN);
        if (right && !left) {
            x += 1;
            movingRight = 1;
        }
        if (left && !right) {
            x -= 1;
            movingRight = 0;
        }
        if (up && !down) y -= 1;
        if (down && !up) y += 1;
    }
    // Since distance is taken from home plus 5, the reach is uneven: level with home, whole-pixel
    // moves let go at 85 to the right but at 75 to the left.
    if (distanceFromHome() > LET_GO_DISTANCE) {
        if (clinging) {
            clinging = 0;
            ss_playsound(_GLOBAL_ghosthha);
        }
        returning = 1;
        if (player) player->ghost = 0;
    }
}

void obj_ghost::flash() {
    if (flashTimer > 0) {
        flashTimer -= 1;
        // The glitch sprite comes in as the timer falls to 5 and is replaced when it reaches 0. A
        // cycle drawn at 5 or less never passes through this value, so it has neither glitch nor
        // sound. While a player is held, hold puts the cling sprite back on the next step.
        if (flashTimer == FLASH_START) {
            sprite = random_glitch_sprite();
            const double spread = std::floor(pitchSpread);
            ss_setfreq(_GLOBAL_haunt, Randomizer::randomi(2) == 0 ? _GLOBAL_hauntFreq + spread
                                                                  : _GLOBAL_hauntFreq - spread);
            ss_playsound(_GLOBAL_haunt);
        }
    }
    flicker = coin();
    // Heads toggles and tails keeps the present state, so the ghost can stay hidden or shown for
    // several steps running.
    if (flicker) visible = !visible;
    if (flashTimer == 0) {
        flashTimer = static_cast<int>(randomi(60));
        sprite = clinging ? spr_ghostcling : spr_ghostfloat;
    }
}

void obj_ghost::ev_draw() {
    draw_sprite_ext(sprite, static_cast<int>(image_index), x, y, movingRight ? 1 : -1, 1, 0,
                    0xFFFFFFFF, 1);
}
