// The dead terminal's events, in event order. See obj_DEADTERMINAL.h.
#include "obj_DEADTERMINAL.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "GM.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Platform_iOS.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SavedState.h"
#include "TerminalCommands.h"

namespace {

constexpr unsigned short KIND_DEADTERMINAL = 57;
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESC = 27;
constexpr int KEY_SPACE = 32;
constexpr int MAX_LINES = 45;
constexpr int MAX_INPUT_BEFORE_KEY = 29;

const char* const NOTICE_TEXT =
    "#.RR\x02 VANTU DETECTS#\x02\x02TERMINAL WORLDS DISSOLUTION\x02\x02#REPAIR INI AND TRY AGAIN#";
const char* const ERROR_TEXT = "#ERR\x02\x02\x02#SHARECART NOT FOUND!!";

// -a or +b, both drawn every time.
double pitchOffset() {
    double a = std::floor(randomf(0.1 * _GLOBAL_typeFreq));
    double b = std::floor(randomf(0.1 * _GLOBAL_typeFreq));
    return randomi(2) == 0 ? -a : b;
}

}  // namespace

obj_DEADTERMINAL::obj_DEADTERMINAL(scQuorlsRoom* room) : Entity(room) {
    kind = KIND_DEADTERMINAL;
    depth = -10;
}

void obj_DEADTERMINAL::ev_create() {
    inputCooldown = 5;
    closeTimer = 60;
    closing = false;
    ss_setfreq(_GLOBAL_ope, 44100);
    ss_playsound(_GLOBAL_ope);
    text = TERMINAL_READY_TEXT;
    typed = 1.0f;
    typeSpeed = 0.5f;
    blinkTimer = 5;
    cursor = " ";
    input = "";
    allShown = false;
    inputLen = 0;
}

// A letter key (the last key, 65 to 122), then the space bar.
void obj_DEADTERMINAL::takeKeys() {
    int key = qlkeyboard_lastkey;
    if (key >= 65 && key <= 122 && qlkeyboard_check_pressed(key)) {
        input += GM::string_lower(qlkeyboard_lastchar);
        inputLen += 1;
    }
    if (qlkeyboard_check_pressed(KEY_SPACE)) {
        input += " ";
        inputLen += 1;
    }
}

void obj_DEADTERMINAL::ev_step() {
    if (inputCooldown > 0) inputCooldown -= 1;

    terminal_limit_lines(text, MAX_LINES);

    if (!allShown || closing) {
        cursor = " ";
        if (qlkeyboard_check_pressed(-1) && inputCooldown == 0 && !closing) {
            typed = (float)text.size();
            allShown = true;
            takeKeys();
        }
    } else {
        if (blinkTimer > 0) blinkTimer -= 1;
        if (blinkTimer == 0) {
            blinkTimer = 5;
            cursor = cursor == "\x01" ? " " : "\x01";
        }
        if (inputLen <= MAX_INPUT_BEFORE_KEY) takeKeys();
        if (qlkeyboard_check_pressed(KEY_ENTER)) {
            text += "#" + input + "#";
            typed = (float)text.size();
            terminal_restart_sound(_GLOBAL_uhuh);
            text += NOTICE_TEXT;
            input = "";
            inputLen = 0;
            saveData();
        }
        if (qlkeyboard_check_pressed(KEY_BACKSPACE) && inputLen > 0) {
            input = GM::string_delete(input, (unsigned)input.size(), 1);
            inputLen -= 1;
        }
    }

    if (qlkeyboard_check_pressed(KEY_ESC) && !closing) {
        closing = true;
        typed = (float)text.size();
        text += ERROR_TEXT;
    }

    if (closing) {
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

    const float length = (float)text.size();
    if (typed >= length) {
        typed = length;
        allShown = true;
    } else {
        allShown = false;
        typed += typeSpeed;
        if (_GLOBAL_steps % 2 == 0 && ss_isplaying(_GLOBAL_type) <= 0 && ss_isplaying(_GLOBAL_ok) <= 0) {
            ss_setfreq(_GLOBAL_type, _GLOBAL_typeFreq + pitchOffset());
            if (ss_isplaying(_GLOBAL_type) <= 0) ss_playsound(_GLOBAL_type);
        }
    }

    std::string shown;
    for (size_t j = 1; j <= text.size(); ++j) {
        const char c = text[j - 1];
        if (c == '#') {
            if (!shown.empty()) shown.pop_back();
            shown += "##";
        } else if ((float)j > typed) {
            shown += ' ';
        } else {
            if (!shown.empty()) shown.pop_back();
            shown += c;
            shown += '\x01';
            if (c == ' ') {
                ss_stopsound(_GLOBAL_type);
            } else if (_GLOBAL_steps % 2 == 0 && !allShown) {
                ss_setfreq(_GLOBAL_type, _GLOBAL_typeFreq + pitchOffset());
                if (ss_isplaying(_GLOBAL_type) <= 0 && ss_isplaying(_GLOBAL_ok) <= 0)
                    ss_playsound(_GLOBAL_type);
            }
        }
    }

    draw_rectangle_color(0, 0, 320, 480, 0, 0, 0, 255);
    draw_text(10, 10, shown + input + cursor);
}
