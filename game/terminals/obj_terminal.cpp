// The console terminal's events, in event order. See obj_terminal.h.
// Key codes are the virtual-key codes of the keyboard; "ehh loops" is the
// haunting sound looping, which drives the glitch layer.
#include "obj_terminal.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "ConsoleOpener.h"
#include "GM.h"
#include "GameControl.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Platform_iOS.h"
#include "Orvex-Shader.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomNavigation.h"
#include "RoomScene.h"
#include "SavedState.h"
#include "SoundIdsCracks.h"
#include "SoundIdsGhostHold.h"
#include "SoundIdsGhostRelease.h"

namespace {

// Each step runs the haunting first, then either a running transfer or typing and closing, and
// looks at Esc last. Glitches and closing both append to one shared text, which the draw event
// types out with a shake and stray characters. Closing is a flag with a countdown; once that is
// spent, the terminals are destroyed and the room is restarted or changed. The ghost timer and the
// looping sound are shared with the game controller, so closing here also feeds the haunting
// there.
constexpr int KEY_ESC = 27;
constexpr int FORCED_CLOSE_LEVEL = 15;
constexpr int OK_TAIL_LEVEL = 14;  // at or below: each closing step appends an OK tail

// An answer of -1 for a bad sound id counts as not looping, so the glitches stay off until the
// sound bank is loaded.
bool ehhLoops() { return ss_islooping(_GLOBAL_ehh) > 0; }

// Starts over only a loop that already runs; it never begins the haunting sound by itself.
void restartEhh() {
    if (!ehhLoops()) return;
    ss_stopsound(_GLOBAL_ehh);
    ss_loopsound(_GLOBAL_ehh);
}

std::string randomChars(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += RANDOM_CHAR();
    return s;
}

int glitchDelay() { return (int)std::floor(randomf(30)); }

}  // namespace

void print_Elapsed(const char* label) {
    static std::clock_t last = std::clock();
    const std::clock_t now = std::clock();
    printf("%s TIME ELAPSED: %i\n", label, (int)((now - last) * 1000 / CLOCKS_PER_SEC));
    last = now;
}

obj_terminal::obj_terminal(RoomScene* room) : Entity(room, KIND_TERMINAL) {}

void obj_terminal::ev_create() {
    openScreen(TERMINAL_OPENING_TEXT);
    // While this stays the terminal's own room, closing restarts that room instead of moving to
    // another.
    targetRoom = room;
    for (std::string& name : terminalNames) name = randomChars(10);
    for (std::string& name : terminalNames) name = GM::string_lower(name);
    glitchTimer = glitchDelay();
    // Above FORCED_CLOSE_LEVEL from the start: if the sound already loops while the ghost timer is
    // 0, the first step forces the terminal shut.
    hauntLevel = 16;
    maxLines = 45;
    transferActive = 0;
}

void obj_terminal::revealAll() { typed = (float)text.size(); }

void obj_terminal::ev_step() {
    // The level is held down while the timer runs, so a forced close waits until the timer is 0
    // and the sound still loops. From 3 it then takes 12 glitch characters to reach 15.
    if (_GLOBAL_GHOSTTIMER > 0) {
        hauntLevel = 3;
        if (!ehhLoops()) ss_loopsound(_GLOBAL_ehh);
    }

    if (ehhLoops()) {
        // A delay of 3 counts 2, 1, 0 over three steps; the frame drawn at 0 shows the glitch
        // layer, and the next step adds a character and picks a new delay.
        if (glitchTimer < 1) {
            glitchTimer = glitchDelay();
            text += RANDOM_CHAR();
            hauntLevel += 1;
        } else {
            glitchTimer -= 1;
        }
        if (hauntLevel >= FORCED_CLOSE_LEVEL) {
            if (!closing) {
                closeTimer = 30;
                closing = 1;
            }
            // Must come before the append: the old text then counts as typed and just the new tail
            // is left to type out.
            revealAll();
            text += "#\x02\x02.RR" + randomChars(6);
            restartEhh();
        }
    }

    for (int i = 0; i < TERMINAL_COUNT; ++i) {
        const TerminalRow& row = TERMINAL_TABLE[i];
        // A row keeps its random letters until it is discovered; testing in each step lets a
        // discovery made while the terminal is open show up.
        if (terminal_discovered(row) && terminalNames[i] != row.name) terminalNames[i] = row.name;
    }

    if (inputCooldown > 0) inputCooldown -= 1;

    terminal_limit_lines(text, maxLines);

    // A transfer holds back typing and the closing countdown alike, so a close forced meanwhile
    // waits until the transfer ends.
    if (transferActive) {
        transferStep();
    } else {
        // The key that reveals the text takes no 0; later keys take every digit.
        std::string line;
        if (typeLine('1', '0', line)) {
            terminal_run_command(*this, line);
            if (transferActive) exchange.begin();
            saveData();
        }
        if (closing) closeStep();
        // closeStep may have destroyed this terminal, and Esc must not start another closing on
        // it.
        if (destroyed) return;
    }

    // Esc during a transfer cancels it and also starts closing. As this follows closeStep, the
    // closing begins to count in the next step.
    if (qlkeyboard_check_pressed(KEY_ESC)) {
        if (transferActive) {
            transferActive = 0;
            exchange.end();
        }
        if (!closing) {
            closing = 1;
            revealAll();
            text += TERMINAL_FLASHING_TEXT;
        }
    }
}

void obj_terminal::transferStep() { exchange.step(*this); }

void obj_terminal::closeStep() {
    // A countdown of 30 takes 30 calls to reach 0, the first in the step that set it; call 31 runs
    // closeActions.
    if (closeTimer > 0) {
        closeTimer -= 1;
        restartEhh();
        // Makes the next ev_step drop hauntLevel to 3. A forced close at level 15 thus adds no OK
        // tail in its first step, but adds one in each later step of the countdown.
        _GLOBAL_GHOSTTIMER = 30;
        if (hauntLevel <= OK_TAIL_LEVEL) {
            revealAll();
            text += "#\x02\x02\x02OK" + randomChars(6);
        }
        return;
    }
    closeActions();
}

void obj_terminal::closeActions() {
    saveData();
    if (ss_isplaying(_GLOBAL_ghosthha) <= 0) ss_playsound(_GLOBAL_ghosthha);
    for (Entity* e = ownerRoom->head; e; e = e->next)
        if (e->kind == KIND_COMPUTER) static_cast<ConsoleOpener*>(e)->activated = 0;
    // This terminal is destroyed here too, yet its fields are read below, so instance_destroy has
    // to leave the object in memory.
    for (Entity* e = ownerRoom->head; e; e = e->next)
        if (e->kind == KIND_TERMINAL && !e->destroyed) e->instance_destroy();
    Orvex::Platform_iOS::hideKeyboard();
    if (targetRoom == room) {
        puts("RESTART THE BLOODY ROOM!");
        if (game) game->entryPosition = ENTRY_AT_TERMINAL;
        room_restart();
    } else {
        puts("GOTO A BLOODY ROOM!");
        if (game) {
            // Only a request: the controller's end step changes the room when it sees that
            // nextRoom differs from the current one.
            game->nextRoom = targetRoom;
            game->entryPosition = ENTRY_AT_TERMINAL;
        }
        ss_playsound(_GLOBAL_crack);
    }
    // Lets the controller's ghost timer run down again, from the 30 that the countdown left.
    _GLOBAL_COMPUTING = false;
}

void obj_terminal::ev_draw() {
    draw_set_halign(0);

    typeOut();
    const std::string shown = shownText(glitchTimer == 0);

    // The background goes into the batch too: beginning the batch empties it.
    if (circleShader) circleShader->makeActive();
    Orvex::Sprite::BeginBatch();
    draw_rectangle_color(0, 0, 320, 480, 0, 64, 0, 255);
    // Four of the six entries are 0, so each axis stays still two times in three and otherwise
    // moves by one pixel.
    static const int SHAKE[6] = {0, 0, 0, 0, 1, -1};
    const int dx = SHAKE[randomi(6)];
    const int dy = SHAKE[randomi(6)];
    if (Orvex::SpriteBatch* batch = Orvex::Sprite::GetBatcher())
        draw_text_batch(batch, 10 + dx, 10 + dy, shown + input + cursor, 1, 0xFFFFFFFF, 1);
    if (glitchTimer == 0) {
        for (int i = 0; i < 10; ++i) {
            const float gx = std::floor(randomf(300) + 10);
            const float gy = std::floor(randomf(460) + 10);
            draw_text_fast_ext(gx, gy, RANDOM_CHAR(), 1, 0xFFFFFFFF, 1);
        }
    }
    Orvex::Sprite::EndBatch();
    Orvex::Sprite::RenderBatch();
    if (megaShader) megaShader->makeActive();
}

void obj_terminal::ev_destroy() {}
