// The steps a scripted player takes in the world, shared by the playthrough
// and the scenario traces: enter the world, land in a fresh room, walk to a
// kind, open a console and type its lines, wait for a room; and the lines of
// a progress file to start from.
#pragma once

#include <cctype>
#include <string>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/ProgressFile.h"
#include "obj_player.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace inworld {

inline obj_player* player() { return static_cast<obj_player*>(game->player); }

inline Entity* firstOfKind(unsigned short kind) {
    for (Entity* e = __quorlsroom ? __quorlsroom->head : nullptr; e; e = e->next)
        if (e->kind == kind && !e->destroyed) return e;
    return nullptr;
}

inline obj_terminal* console() { return static_cast<obj_terminal*>(firstOfKind(KIND_TERMINAL)); }

// "KEY = value\r\n" of progress slot i, as the saved file writes it.
inline std::string progressLine(int i, int value) { return progressfile::line(i, value); }
constexpr int STORY_SLOT = 4;        // the story counter's place in the progress file
constexpr int FIRST_PIZZA_SLOT = 5;  // the saved slot of pizza 1

// The progress lines of every pizza found.
inline std::string everyPizzaLines() {
    std::string lines;
    for (int slot = FIRST_PIZZA_SLOT; slot < FIRST_PIZZA_SLOT + PIZZA_SLOT_COUNT; ++slot)
        lines += progressLine(slot, progressfile::SLOT[slot].marker);
    return lines;
}

// The desktop, then the world entered as the launcher's INIT does.
inline void enterWorld(harness::Harness& h) {
    h.launch();
    h.tick();
    ostest::enterWorldFromDesktop(h);
}

// Waits for the player of a fresh room and lets it land.
inline bool playerLanded(harness::Harness& h) {
    for (int i = 0; i < 8 && !game->player; ++i) h.tick();
    if (!game->player) return false;
    for (int i = 0; i < 60 && player()->falling; ++i) h.tick();
    h.tick(4);
    return game->player != nullptr;
}

// `target` entered at `entry`, freshly built, with the player out of any
// computer and out of the dark world.
inline void beginRoom(harness::Harness& h, int target, int entry) {
    _GLOBAL_COMPUTING = false;
    _GLOBAL_DARKWORLD = false;
    changeRoom(h, target, entry);
}

// beginRoom, and its player landed.
inline void enterRoom(harness::Harness& h, int target, int entry) {
    beginRoom(h, target, entry);
    playerLanded(h);
}

inline void waitForRoom(harness::Harness& h, int target, int steps) {
    for (int i = 0; i < steps && room != target; ++i) h.tick();
}

// Walks along the floor until `arrived` (or 400 steps).
template <class Arrived>
void walkUntil(harness::Harness& h, int key, Arrived arrived) {
    h.pressKey(key);
    for (int i = 0; i < 400 && game->player && !arrived(); ++i) h.tick();
    h.releaseKey(key);
    h.tick();
}

// Walks to the first object of `kind` until the player touches it.
inline bool walkToTouch(harness::Harness& h, unsigned short kind) {
    Entity* target = firstOfKind(kind);
    if (!target || !playerLanded(h)) return false;
    const int key = target->x > player()->x ? KEY_RIGHT : KEY_LEFT;
    walkUntil(h, key, [kind] { return player()->touching(kind); });
    return game->player && player()->touching(kind);
}

inline void typeKeys(harness::Harness& h, const std::string& line) {
    for (char c : line) {
        h.tapKey(c == ' ' ? KEY_SPACE : std::toupper((unsigned char)c));
        h.tick();
    }
}

// Enter counts only once the console has typed its text out, and a haunted
// console keeps adding glitch characters: a player waits for the cursor and
// presses Enter again until the line is taken.
inline void typeLine(harness::Harness& h, const std::string& line) {
    typeKeys(h, line);
    obj_terminal* c = console();
    for (int attempt = 0; attempt < 20; ++attempt) {
        for (int i = 0; i < 200 && c && !c->allShown; ++i) h.tick();
        h.tapKey(KEY_ENTER);
        h.tick();
        if (!c || c->input.empty()) return;
    }
}

// Backspace opens a console; its key cooldown runs out.
inline obj_terminal* openConsole(harness::Harness& h) {
    h.tapKey(KEY_BACKSPACE);
    h.tick(6);
    return console();
}

// EXIT, and the steps the console takes to close.
inline void closeConsole(harness::Harness& h) {
    typeLine(h, "exit");
    for (int i = 0; i < 70 && console(); ++i) h.tick();
}

}  // namespace inworld
