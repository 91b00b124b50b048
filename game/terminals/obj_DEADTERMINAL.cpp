// The dead terminal's events, in event order. See obj_DEADTERMINAL.h.
#include "obj_DEADTERMINAL.h"

#include <cstdio>
#include <cstdlib>

#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Platform_iOS.h"
#include "SavedState.h"
#include "SoundIdsReplies.h"
#include "TerminalCommands.h"

namespace {

// Runs a screen that accepts typed lines but carries out none: each Enter brings the same notice
// and a save. Esc starts a countdown that ends the whole program. The step changes the text and
// input, and the draw then types them out and shows them.
constexpr int KEY_ESC = 27;
constexpr int MAX_LINES = 45;

const char* const NOTICE_TEXT =
    "#.RR\x02 VANTU DETECTS#\x02\x02TERMINAL WORLDS DISSOLUTION\x02\x02#REPAIR INI AND TRY AGAIN#";
const char* const ERROR_TEXT = "#ERR\x02\x02\x02#SHARECART NOT FOUND!!";

}  // namespace

obj_DEADTERMINAL::obj_DEADTERMINAL(RoomScene* room) : Entity(room, KIND_DEADTERMINAL) {}

void obj_DEADTERMINAL::ev_create() { openScreen(TERMINAL_READY_TEXT); }

void obj_DEADTERMINAL::ev_step() {
    if (inputCooldown > 0) inputCooldown -= 1;

    terminal_limit_lines(text, MAX_LINES);

    // Only letters and spaces go in; every line gets the same notice.
    std::string line;
    if (typeLine(TAKE_NO_DIGITS, TAKE_NO_DIGITS, line)) {
        terminal_restart_sound(_GLOBAL_uhuh);
        text += NOTICE_TEXT;
        saveData();
    }

    if (qlkeyboard_check_pressed(KEY_ESC) && !closing) {
        closing = 1;
        // Set before the error text is added, so that only this text is typed out during the
        // countdown.
        typed = (float)text.size();
        text += ERROR_TEXT;
    }

    if (closing) {
        // From 60, the Esc step counts down to 59 and the 61st step exits; the save must come
        // before exit(0).
        if (closeTimer <= 0) {
            Orvex::Platform_iOS::hideKeyboard();
            saveData();
            puts("FRIGGLE NIPS");
            fflush(stdout);
            exit(0);
        }
        closeTimer -= 1;
    }
}

void obj_DEADTERMINAL::ev_draw() {
    draw_set_halign(0);

    typeOut();
    const std::string shown = shownText(false);

    draw_rectangle_color(0, 0, 320, 480, 0, 0, 0, 255);
    draw_text(10, 10, shown + input + cursor);
}
