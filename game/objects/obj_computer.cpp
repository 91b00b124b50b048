// obj_computer: the computer's events. See obj_computer.h.
#include "obj_computer.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Markers.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsHums.h"
#include "TerminalTable.h"
#include "obj_ghostBit.h"
#include "obj_ghostBlast.h"
#include "obj_terminal.h"

namespace {

// Where the console opens, whatever the computer's place.
constexpr float CONSOLE_X = 160;
constexpr float CONSOLE_Y = 240;

constexpr int BLAST_LIFE = 120;
constexpr int BIT_LIFE = 10;

// There is no early exit: every row for the room gets its marker written, and a room without a row
// changes nothing.
void markDiscovered(int room) {
    for (const TerminalRow& row : TERMINAL_TABLE)
        if (row.room == room) *row.marker = row.markerValue;
}

}  // namespace

obj_computer::obj_computer(RoomScene* room) : ConsoleOpener(room, KIND_COMPUTER) {}

void obj_computer::ev_create() {
    // The story's last stage has no computers.
    if (_GLOBAL_PIZZASLEFT == 4) instance_destroy();
    // The destroy call above does not leave the method, so these fields are set either way.
    activated = 0;
    image_speed = 1;
}

void obj_computer::ev_step() {
    // The burst waits until no ghost exists and no computing is under way.
    if (_GLOBAL_PIZZASLEFT == MARKER_STORY_END && !instance_exists(KIND_GHOST) &&
        !_GLOBAL_COMPUTING) {
        auto* right =
            static_cast<obj_ghostBlast*>(instance_create(x, y - 3, new obj_ghostBlast(ownerRoom)));
        auto* left =
            static_cast<obj_ghostBlast*>(instance_create(x, y - 3, new obj_ghostBlast(ownerRoom)));
        right->life = left->life = BLAST_LIFE;
        // Both blasts start at the same point with no speed of their own; only the course tells
        // them apart.
        right->speed = left->speed = 0;
        right->course = "RIGHT";
        left->course = "LEFT";
        instance_destroy();
    }

    if (_GLOBAL_GHOSTTIMER > 0) {
        ss_loopsound(_GLOBAL_hum1);
        // Two bits appear on every second step, with directions at most 2 either side of 90.
        if (_GLOBAL_steps % 2 == 0) {
            static const float RISE[5] = {88, 89, 90, 91, 92};
            for (int i = 0; i < 2; ++i) {
                auto* bit = static_cast<obj_ghostBit*>(
                    instance_create(x, y - 3, new obj_ghostBit(ownerRoom)));
                bit->direction = RISE[Randomizer::randomi(5)];
                bit->life = BIT_LIFE;
            }
        }
    }

    // `activated` stays set while the console is open, so without the terminal check a new console
    // would be made on each step.
    if (activated && !instance_exists(KIND_TERMINAL)) {
        // Marked before the console is created, so the discovery is already recorded when the
        // terminal's own creation runs.
        markDiscovered(room);
        instance_create(CONSOLE_X, CONSOLE_Y, new obj_terminal(ownerRoom));
    }
}

void obj_computer::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
