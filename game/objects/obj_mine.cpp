// obj_mine: the mine's events. Depends on Entity, the room, the explosions,
// the sound bank and the sprites.
#include "obj_mine.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Hitbox.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "RoomScene.h"
#include "SoundIdsHums.h"
#include "obj_bigexplosion.h"
#include "obj_smallexplosion.h"

namespace {

// Runs a fuse while the mine falls and sinks, then sets off the blast. ev_step looks up the ground
// before it moves the mine and hands the result to explode, which clears that tile if
// breakable_tile allows it and places the explosions.
constexpr unsigned short BREAKABLE_TILES[] = {TILE_BLOCK, TILE_VASE, TILE_CLOD, TILE_LUMP,
                                              TILE_GRAVE};

// The plus of big explosions around the mine's point, with each one's arm.
struct Flare {
    // Offsets in pixels from the mine's point. CENTER is at (-5, -5) and each arm lies 10 pixels
    // from it, as UP does at (-5, -15).
    float dx, dy;
    const char* arm;
};
constexpr Flare PLUS[] = {
    {-5, -15, "UP"}, {-5, 5, "DOWN"}, {-15, -5, "LEFT"}, {5, -5, "RIGHT"}, {-5, -5, "CENTER"}};

}  // namespace

bool breakable_tile(unsigned short tile) {
    for (unsigned short t : BREAKABLE_TILES)
        if (t == tile) return true;
    return false;
}

obj_mine::obj_mine(RoomScene* room) : Entity(room, KIND_MINE) {}

void obj_mine::ev_create() {
    fuse = 45;
    image_speed = 0;
    sinkSteps = 5;
    ss_playsound(_GLOBAL_hum4);
}

void obj_mine::ev_step() {
    // The ground under the mine, before it moves.
    Orvex::Hitbox* ground = collision_rectangle(x - 2, y - 2, x + 2, y + 2, TILECLASS_SOLID);
    const bool onGround = ground != nullptr;
    // The zeros only fill the variables when there is no ground; explode ignores them unless
    // onGround is true.
    const int groundX = onGround ? ground->x : 0, groundY = onGround ? ground->y : 0;
    if (fuse >= 0) {
        --fuse;
        if (sinkSteps > 0) {
            // Only steps with ground contact use up sinkSteps. In the air the mine drops a pixel a
            // step at no cost, and after landing it sinks 5 more.
            if (onGround) --sinkSteps;
            y += 1;
        }
        // The fuse equals 0 in one step only, the 45th, so the blast cannot repeat; a further step
        // would take it to -1, where it stays.
        if (fuse == 0) explode(onGround, groundX, groundY);
    }
    if (_GLOBAL_steps % 3 == 0) image_index += 1;
}

void obj_mine::explode(bool onGround, int groundX, int groundY) {
    if (onGround) {
        // Ground pixels become a cell by division: a tile at x 130 is column 13.
        const short cx = static_cast<short>(groundX / 10), cy = static_cast<short>(groundY / 10);
        if (!_GLOBAL_DARKWORLD && breakable_tile(ownerRoom->getTile(cx, cy)))
            ownerRoom->setTile(cx, cy, TILE_EMPTY);
        instance_create(static_cast<float>(groundX), static_cast<float>(groundY),
                        new obj_smallexplosion(ownerRoom));
    }
    // x and y are still read below, so the mine must stay in memory until this method returns.
    instance_destroy();
    ss_stopsound(_GLOBAL_hum4);
    obj_bigexplosion* flares[5];
    for (int i = 0; i < 5; ++i)
        flares[i] = static_cast<obj_bigexplosion*>(
            instance_create(x + PLUS[i].dx, y + PLUS[i].dy, new obj_bigexplosion(ownerRoom)));
    // The arms are written in a second pass, once all five explosions exist.
    for (int i = 0; i < 5; ++i) flares[i]->arm = PLUS[i].arm;
}

void obj_mine::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
