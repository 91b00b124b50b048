// Warp mode of the player: make_warpblocks fills the room's warp grid with
// noise bands around the start; the warp step floats the player, throws it
// back to the start when its box meets noise, and on ACTION ends the warp
// with a jump to three times its distance, ringed by glitch portals. Depends
// on obj_player, the room, sounds, the random generator and the glitch
// objects and the doors' ACTION grace.
#include <cstdio>

#include "GM.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Hitbox.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsCracks.h"
#include "SoundIdsWarps.h"
#include "obj_colorscreen.h"
#include "obj_dimensiondoor.h"
#include "obj_door.h"
#include "obj_glitchportal.h"
#include "obj_housedoor.h"
#include "obj_player.h"
#include "obj_secretdoor.h"

// Operands of the last warp cell test.
int checkdarkworldgridX = 0;
int checkdarkworldgridY = 0;
RoomScene* darkworldgridroom = nullptr;

namespace {

constexpr float PORTAL_OFFSETS[] = {10, -10, 20, -20, 30, -30, 40, -40, 50, -50};

// Noise density by b = distance / 1.5, truncated: free inside the disc.
unsigned char warpBand(int b) {
    if (b < 31) return 0;
    if (b <= 40) return 16;
    if (b <= 50) return 8;
    if (b <= 70) return 4;
    if (b <= 100) return 2;
    return 1;
}

}  // namespace

void obj_player::make_warpblocks() {
    for (int j = 0; j < RoomScene::SCREEN_CELLS; ++j) {
        int column = j % RoomScene::SCREEN_COLUMNS, row = j / RoomScene::SCREEN_COLUMNS;
        float d =
            GM::point_distance(column * 10 + 5.0f, row * 10 + 5.0f, static_cast<float>(warpStartX),
                               static_cast<float>(warpStartY));
        ownerRoom->warpGrid[j] = warpBand(static_cast<int>(d / 1.5f));
    }
    // The tablet's warp mesh is never built on the desktop.
}

void obj_player::warpStep() {
    image_index = 0;

    checkdarkworldgridX = static_cast<int>(x);
    checkdarkworldgridY = static_cast<int>(y);
    darkworldgridroom = ownerRoom;
    const int cx = checkdarkworldgridX / 10, cy = checkdarkworldgridY / 10;
    Orvex::Hitbox box(-1, -5, 4, 10);
    box.x = checkdarkworldgridX;
    box.y = checkdarkworldgridY;
    bool thrownBack = false;
    for (int dy = -1; dy <= 1 && !thrownBack; ++dy) {
        for (int dx = -1; dx <= 1 && !thrownBack; ++dx) {
            int column = cx + dx, row = cy + dy;
            if (column < 0 || column >= RoomScene::SCREEN_COLUMNS || row < 0 ||
                row >= RoomScene::SCREEN_ROWS)
                continue;
            if (darkworldgridroom->warpGrid[row * RoomScene::SCREEN_COLUMNS + column] == 0)
                continue;
            Orvex::Hitbox cell(0, 0, 10, 10);
            cell.x = column * 10;
            cell.y = row * 10;
            if (!box.hits(cell)) continue;
            thrownBack = true;
            printf("start position = %i %i\n", warpStartX, warpStartY);
            y = static_cast<float>(warpStartY);
            x = static_cast<float>(warpStartX);
            if (ss_isplaying(_GLOBAL_nommus) == 0) {
                puts("NOMMUS SIX");
                ss_playsound(_GLOBAL_nommus);
            }
        }
    }

    const bool up = keyHeld(QLINPUT_UP), down = keyHeld(QLINPUT_DOWN);
    const bool left = keyHeld(QLINPUT_LEFT), right = keyHeld(QLINPUT_RIGHT);
    if (up && !down) y -= 1;
    if (down && !up) y += 1;
    if (left && !right) x -= 1;
    if (right && !left) x += 1;

    if (keyPressed(QLINPUT_ACTION)) endWarp();
}

void obj_player::endWarp() {
    puts("DROP OF OUT WARP");
    puts("end warping");
    _GLOBAL_WARPING = false;
    jump = 0;
    falling = 1;
    travel = 0;
    puts("CRACK THREE");
    ss_playsound(_GLOBAL_crack);

    x = x + 2.0f * (x - static_cast<float>(warpStartX));
    y = y + 2.0f * (y - static_cast<float>(warpStartY));

    // The press that ended the warp must not also open a door.
    for (Entity* e = ownerRoom->head; e; e = e->next) {
        switch (e->kind) {
            case KIND_COLORSCREEN: e->instance_destroy(); break;
            case KIND_DOOR: static_cast<obj_door*>(e)->actionGrace = 5; break;
            case KIND_HOUSEDOOR: static_cast<obj_housedoor*>(e)->actionGrace = 5; break;
            case KIND_SECRETDOOR: static_cast<obj_secretdoor*>(e)->actionGrace = 5; break;
            case KIND_DIMENSIONDOOR: static_cast<obj_dimensiondoor*>(e)->actionGrace = 5; break;
            default: break;
        }
    }
    instance_create(0, 0, new obj_colorscreen(ownerRoom));

    const int n = static_cast<int>(randomi(10));
    const int lx = cell_origin(x), ly = cell_origin(y);
    for (int i = 0; i < n; ++i) {
        float ox = PORTAL_OFFSETS[randomi(10)];
        float oy = PORTAL_OFFSETS[randomi(10)];
        instance_create(ox + lx + 5.0f, oy + ly + 5.0f, new obj_glitchportal(ownerRoom));
    }
}
