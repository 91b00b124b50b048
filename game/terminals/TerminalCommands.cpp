// The console's command interpreter and the texts and helpers both terminals
// share. See TerminalCommands.h. Replies are data tables, one row a command
// word; string pieces holding \x01 or \x02 are split so that a following
// letter never joins the escape.
#include "TerminalCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GM.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Markers.h"
#include "ObjectKindNumbers.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomNames.h"
#include "RoomScene.h"
#include "SoundIdsReplies.h"
#include "SoundIdsTyping.h"
#include "TypedText.h"

// Turns a typed line into a reply and a change of game state, and drives the screen where that
// line is typed and shown. The first field and the space count choose a handler from a table; the
// handler adds its reply to console.text, writes globals or console fields, and returns whether it
// took the line. The screen half shares text, typed and allShown: typeLine takes keys and echoes
// the entered line, typeOut moves typed towards the end of the text, and shownText builds the
// string to draw.
const char* const TERMINAL_OPENING_TEXT = "vantu vers_ II_VI##_X_X_X_VMMMCMXI bytes free##ready#";
const char* const TERMINAL_READY_TEXT = "vantu vers. II.VI##_X_X_X_VMMMCMXI bytes free##ready#";
const char* const TERMINAL_BANNER_TEXT =
    "\x02\x02 command buffer full \x02\x02"
    "##vantu vers. II.VI##_X_X_X_VMMMCMXI bytes free##ready#";
const char* const TERMINAL_FLASHING_TEXT = "#FLASHING SHARECART\x01\x01\x01";
const char* const TERMINAL_ERROR_TEXT =
    "#\x02"
    "ERR\x02 NO COMMAND FOR THAT##TYPE HELP [COMMAND] FOR USAGE##OR HELP FOR LIST OF COMMANDS#";

namespace {

constexpr unsigned DEBUG_ROOM_SEARCH_END = 127;  // rooms 0..126

// The second and third fields of a line, w1 and w2.
struct Words {
    std::string w1, w2;
};

const char* const SET_SYNTAX_TEXT =
    "#SYNTAX#     SET [VARIABLE] [T\\F]##TYPE HELP SET FOR LIST##OF VARIABLES#";

struct SetRow {
    const char* word;
    bool* sw;
    const char* label;  // reply "#<label>@ TRUE#" or "#<label>@ FALSE#"
};

// Two words may share a switch: bomb and bombs both write _GLOBAL_bombs. The lists in HELP SET are
// written by hand, so a new row here needs a line there too.
const SetRow SET_TABLE[] = {
    {"bombs", &_GLOBAL_bombs, "BOMBS"},
    {"bomb", &_GLOBAL_bombs, "BOMBS"},
    {"waterfalls", &_GLOBAL_waterfalls, "WATERFALLS"},
    {"escalators", &_GLOBAL_ladders, "ESCALATORS"},
    {"ferry", &_GLOBAL_ferry, "FERRY"},
    {"magic", &_GLOBAL_magic, "MAGIC"},
    {"ghosts", &_GLOBAL_ghosts, "GHOSTS"},
    {"doors", &_GLOBAL_doors, "DOORS"},
    {"warp", &_GLOBAL_warp, "WARP"},
};

const char* const LOCALHOST_TEXT = "#LOCALHOST ERR\x02#     TERMINAL IN USE#";
const char* const OVERRIDE_TEXT = "#\x02 !!OVERRIDE PEMLOSTIRAKBUNDEFC!! \x02";

// Replies of the ghost loop by the dissolution counter (1..3).
const char* const GHOST_LOOP_TEXTS[3] = {
    "#\x02 !!GHOST LOOP INIT!! \x02#\x02 I OF III \x02# ARE YOU CERTAIN \x02\x02\x02#",
    "#\x02 !!GHOST LOOP CONT!! \x02#\x02 II OF III \x02# ARE YOU VERY CERTAIN \x02\x02\x02#",
    "#\x02 !!TERMINAL WORLDS DISSOLUTION!! \x02#\x02 III OF III \x02# GOOD BYE \x02\x02\x02#",
};

// SET alone is accepted and shows the syntax, while an unknown variable or a value other than t or
// f is refused with no switch changed. For example, "set bomb t" makes _GLOBAL_bombs true and adds
// "#BOMBS@ TRUE#".
bool setCommand(TerminalConsole& console, const Words& words) {
    if (words.w1.empty()) {
        console.text += SET_SYNTAX_TEXT;
        return true;
    }
    for (const SetRow& row : SET_TABLE) {
        if (words.w1 != row.word) continue;
        if (words.w2 != "t" && words.w2 != "f") return false;
        *row.sw = words.w2 == "t";
        console.text += std::string("#") + row.label + (words.w2 == "t" ? "@ TRUE#" : "@ FALSE#");
        return true;
    }
    return false;
}

// Besides arming the countdown, closing makes typeLine ignore keys, so no further line can be
// entered before the console shuts.
void close(TerminalConsole& console, int target) {
    console.targetRoom = target;
    console.closeTimer = 30;
    console.closing = 1;
}

bool travelCommand(TerminalConsole& console, const Words& words) {
    int target = terminal_travel_room(words.w1);
    if (target < 0) return false;
    // Checked before close(), so naming the current room leaves the console open, yet the line
    // still counts as accepted.
    if (target == room) {
        console.text += LOCALHOST_TEXT;
        return true;
    }
    close(console, target);
    // Null for the ordinary terminals and for worldatlas, which travel without touching the ghost
    // loop.
    bool* flag = terminal_dissolution_flag(target);
    if (!flag) {
        console.text += OVERRIDE_TEXT;
        return true;
    }
    // The flag lets each room raise the counter once. The first hidden room takes it from 0 to 1
    // and shows I OF III; naming that room again leaves it at 1 and repeats the same text.
    if (!*flag) {
        _GLOBAL_DISSOLUTION += 1;
        *flag = true;
        _GLOBAL_GHOSTTERMINAL = true;
    }
    // The text follows the counter, not the room, so the three rooms may be visited in any order.
    // The bounds keep the index within 0..2.
    if (_GLOBAL_DISSOLUTION >= 1 && _GLOBAL_DISSOLUTION <= 3)
        console.text += GHOST_LOOP_TEXTS[_GLOBAL_DISSOLUTION - 1];
    if (_GLOBAL_DISSOLUTION == 3) _GLOBAL_PIZZASLEFT = MARKER_STORY_END;
    return true;
}

// The lowest-numbered room with a matching name wins, upper or lower case alike. Without a match
// nothing changes.
void debugGo(TerminalConsole& console, const std::string& name) {
    const std::string wanted = GM::string_lower(name);
    for (unsigned r = 0; r < DEBUG_ROOM_SEARCH_END; ++r) {
        if (GM::string_lower(room_get_name(r)) != wanted) continue;
        close(console, (int)r);
        return;
    }
}

// Leaves closeTimer and targetRoom as they are, unlike close(), so the countdown runs from the
// value already there.
bool exitCommand(TerminalConsole& console, const Words&) {
    console.closing = 1;
    console.text += TERMINAL_FLASHING_TEXT;
    return true;
}

bool clearCommand(TerminalConsole& console, const Words&) {
    // Assigned rather than appended, which also removes the echo of the typed line.
    console.text = TERMINAL_READY_TEXT;
    return true;
}

// TRAVEL with three spaces: the burrito code, closing like EXIT.
bool hiddenCodeCommand(TerminalConsole& console, const Words& words) {
    if (words.w1 != "gop3e" || words.w2 != "qek") return false;
    BURRITO_GALAXY = true;
    return exitCommand(console, words);
}

// DATA alone is refused, unlike SET alone, because w1 must name a direction.
bool dataCommand(TerminalConsole& console, const Words& words) {
    if (words.w1 != "send" && words.w1 != "recv") return false;
    terminal_start_transfer(console, words.w1 == "send" ? 'S' : 'R', words.w2);
    return true;
}

// Accepted whatever follows, a match or not.
bool debugCommand(TerminalConsole& console, const Words& words) {
    if (words.w1 == "go" && words.w2 != "undefined") debugGo(console, words.w2);
    return true;
}

// What HELP answers, by w1. It names the commands a player is meant to use:
// DEBUG stays unlisted.
struct HelpRow {
    const char* word;  // w1; "" for HELP alone; "travel" is built from the table
    const char* reply;
};

const HelpRow HELP_TABLE[] = {
    {"", "#AVAILABLE COMMANDS:#     SET#     TRAVEL#     DATA#     CLEAR#     EXIT#"},
    {"set",
     "#SYNTAX#     SET [VARIABLE] [T\\F]##VARIABLES#     BOMBS#     WATERFALLS#     "
     "ESCALATORS#     FERRY#     MAGIC#     GHOSTS#     DOORS#     WARP#"},
    {"travel", nullptr},
    {"data",
     "#SYNTAX#     DATA [SEND\\RECV] [CODE]##SEND OR RECEIVE SCIENCE DATA##TO SCIENCE "
     "DEVICE WITH DATA## ACCESS PASSCODE#"},
    {"clear", "#TYPE CLEAR##TO CLEAR THE COMMAND BUFFER#"},
    {"exit", "#TYPE EXIT##TO CLOSE CONNECTION TO VANTU##AND UPDATE VARIABLE STATES"},
};

std::string travelList(const TerminalConsole& console) {
    std::string reply = "#SYNTAX#     TRAVEL [TERMINAL]##AVAILABLE TERMINALS#     ";
    if (!any_terminal_discovered()) return reply + "ERR\x02#     NO TERMINALS FOUND#";
    // The heading already ends in five spaces, so the first name needs no break of its own; each
    // later name brings its break and indent.
    reply += console.terminalNames[0];
    for (int i = 1; i < TERMINAL_COUNT; ++i) reply += "#     " + console.terminalNames[i];
    return reply + "#";
}

// w2 is ignored, so "help set x" answers like "help set". A null reply marks the row whose text is
// built at the moment of asking.
bool helpCommand(TerminalConsole& console, const Words& words) {
    for (const HelpRow& row : HELP_TABLE) {
        if (words.w1 != row.word) continue;
        console.text += row.reply ? row.reply : travelList(console);
        return true;
    }
    return false;
}

// Both space bounds are inclusive. A word may have several rows as long as their ranges do not
// overlap, as travel does with 0..2 and 3..3.
struct CommandRow {
    const char* word;  // w0
    unsigned fewestSpaces, mostSpaces;
    bool (*run)(TerminalConsole& console, const Words& words);  // false: refused
};

// The largest unsigned value, so the upper bound can never be exceeded.
constexpr unsigned ANY_SPACES = ~0u;

// The console's commands, chosen by w0 and the line's space count; a line
// that no row takes is refused. What HELP says of them is HELP_TABLE.
const CommandRow COMMANDS[] = {
    {"exit", 0, 1, exitCommand},
    {"clear", 0, 1, clearCommand},
    {"help", 0, 2, helpCommand},
    {"set", 0, 2, setCommand},
    {"travel", 0, 2, travelCommand},
    {"travel", 3, 3, hiddenCodeCommand},
    {"data", 0, 3, dataCommand},
    {"debug", 0, ANY_SPACES, debugCommand},
};

// The first row that fits decides: when its handler returns false, no later row is tried. "exit
// now please" has two spaces, more than the exit row allows, and is refused without calling a
// handler.
bool run(TerminalConsole& console, const std::string& line) {
    const std::string w0 = GM::string_tokenize(line, " ", 0);
    const unsigned spaces = GM::string_token_count(line, " ");
    for (const CommandRow& command : COMMANDS) {
        if (w0 != command.word || spaces < command.fewestSpaces || spaces > command.mostSpaces)
            continue;
        const Words words{GM::string_tokenize(line, " ", 1), GM::string_tokenize(line, " ", 2)};
        return command.run(console, words);
    }
    return false;
}

}  // namespace

// Words are compared exactly, so the line must already be in lower case, as takeKeys makes it. A
// handler that refuses has added nothing to the text, so the error text follows the echo directly.
CommandAnswer terminal_run_command(TerminalConsole& console, const std::string& line) {
    if (run(console, line)) {
        terminal_restart_sound(_GLOBAL_ok);
        return CommandAnswer::Accepted;
    }
    terminal_restart_sound(_GLOBAL_uhuh);
    console.text += TERMINAL_ERROR_TEXT;
    return CommandAnswer::Refused;
}

void terminal_start_transfer(TerminalConsole& console, char direction, const std::string& code) {
    console.transferDir = direction;
    // TerminalExchange::step looks at this flag first; clearing it sends the transfer back to
    // listening, where the datagram is compared with transferCode.
    console.handshakeReceived = 0;
    console.waitingForConnect = 0;
    console.waitingForData = 0;
    console.awaitingConfirmation = 0;
    console.transferActive = 1;
    console.text += "#     WAITING FOR HANDSHAKE#";
    puts("WAIT FOR CODE");
    console.transferCode = code;
}

std::string RANDOM_CHAR() {
    unsigned a = randomi(123);
    if (a >= 1 && a <= 26) return std::string(1, (char)(a + 64));
    if (a >= 33 && a <= 58) return std::string(1, (char)(a + 64));
    return " ";
}

// Exactly maxLines breaks are still allowed. The banner itself holds seven, so with a limit of 45
// it is not replaced again on the next step.
void terminal_limit_lines(std::string& text, int maxLines) {
    // Counted in place: this runs every step on the whole text.
    if (std::count(text.begin(), text.end(), '#') > maxLines ||
        text.size() > TERMINAL_MAX_TEXT_BYTES)
        text = TERMINAL_BANNER_TEXT;
}

void terminal_restart_sound(double id) {
    if (ss_isplaying(id) > 0) ss_stopsound(id);
    ss_playsound(id);
}

bool terminal_owns_keyboard() {
    return __quorlsroom != nullptr && (__quorlsroom->instance_exists(KIND_TERMINAL) ||
                                       __quorlsroom->instance_exists(KIND_DEADTERMINAL));
}

namespace {

constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_ENTER = 13;
constexpr int KEY_SPACE = 32;
// Tested before takeKeys, which can add a letter and a space in one step, so a line of 29 can grow
// to 31.
constexpr int MAX_INPUT_BEFORE_KEY = 29;  // keys are taken while inputLen is at most this

// -a or +b, both drawn every time.
double typePitchOffset() {
    // The bound is a tenth of the base frequency, for example 100 for a base of 1000, and floor
    // keeps the shift a whole number.
    double a = std::floor(randomf(_GLOBAL_typeFreq * 0.1));
    double b = std::floor(randomf(_GLOBAL_typeFreq * 0.1));
    return randomi(2) == 0 ? -a : b;
}

// The pitch is set before the start so that the new sound begins with it. Nothing starts while the
// accepting sound plays.
void playTypeSound() {
    ss_setfreq(_GLOBAL_type, _GLOBAL_typeFreq + typePitchOffset());
    if (ss_isplaying(_GLOBAL_type) <= 0 && ss_isplaying(_GLOBAL_ok) <= 0)
        ss_playsound(_GLOBAL_type);
}

}  // namespace

void TerminalScreen::openScreen(const char* firstText) {
    inputCooldown = 5;
    closeTimer = 60;
    closing = 0;
    ss_setfreq(_GLOBAL_ope, 44100);
    ss_playsound(_GLOBAL_ope);
    text = firstText;
    // At half a character per draw, going from 1 to 41 takes 80 draws.
    typed = 1.0f;
    typeSpeed = 0.5f;
    blinkTimer = 5;
    cursor = " ";
    input = "";
    allShown = 0;
    inputLen = 0;
}

// One letter or digit key (the last key, from lowestDigit to 57 or 65 to
// 122), then the space bar.
void TerminalScreen::takeKeys(int lowestDigit) {
    int key = qlkeyboard_lastkey;
    // With lowestDigit 58 the first range is empty, which is how TAKE_NO_DIGITS shuts digits out;
    // 48 would admit 0 to 9.
    bool typable = (key >= lowestDigit && key <= 57) || (key >= 65 && key <= 122);
    if (typable && qlkeyboard_check_pressed(key)) {
        input += GM::string_lower(qlkeyboard_lastchar);
        inputLen += 1;
    }
    if (qlkeyboard_check_pressed(KEY_SPACE)) {
        input += " ";
        inputLen += 1;
    }
}

// Writes `line` only when it answers true; otherwise the caller's string stays untouched. An empty
// input also counts as a line on Enter.
bool TerminalScreen::typeLine(int firstKeyDigit, int lowestDigit, std::string& line) {
    bool entered = false;
    if (!allShown || closing) {
        cursor = " ";
        if (qlkeyboard_check_pressed(-1) && inputCooldown == 0 && !closing) {
            typed = (float)text.size();
            allShown = 1;
            takeKeys(firstKeyDigit);
        }
    } else {
        // The timer runs from 5 to 0 in five steps and starts over, so the cursor flips every
        // fifth step.
        if (blinkTimer > 0) blinkTimer -= 1;
        if (blinkTimer == 0) {
            blinkTimer = 5;
            cursor = cursor == "\x01" ? " " : "\x01";
        }
        if (inputLen <= MAX_INPUT_BEFORE_KEY) takeKeys(lowestDigit);
        if (qlkeyboard_check_pressed(KEY_ENTER)) {
            text += "#" + input + "#";
            // Marks the echo as already typed. The caller adds its reply after this, so only the
            // reply is typed out.
            typed = (float)text.size();
            line = input;
            input = "";
            inputLen = 0;
            entered = true;
        }
        if (qlkeyboard_check_pressed(KEY_BACKSPACE) && inputLen > 0) {
            // Positions count from 1, so size() names the last character: for "ab" it is 2 and
            // removes the b.
            input = GM::string_delete(input, (unsigned)input.size(), 1);
            inputLen -= 1;
        }
    }
    return entered;
}

void TerminalScreen::typeOut() {
    const bool typing = typed_advance(typed, typeSpeed, text.size());
    // Worked out anew on each draw, so text added later clears allShown and typeLine waits again
    // until it is typed out.
    allShown = typing ? 0 : 1;
    if (typing && _GLOBAL_steps % 2 == 0 && ss_isplaying(_GLOBAL_type) <= 0 &&
        ss_isplaying(_GLOBAL_ok) <= 0)
        playTypeSound();
}

std::string TerminalScreen::shownText(bool glitch) {
    std::string shown;
    // The block cursor stands after the last shown character or break.
    typed_each(text, typed, [&](char c, TypedChar how) {
        if (how == TypedChar::Hidden) {
            shown += ' ';
            return;
        }
        // Removes the block left by the previous character: "a" plus block becomes "ab" plus
        // block.
        if (!shown.empty()) shown.pop_back();
        // The second # stands in for the block, since the next character or break removes one. A
        // break followed by c thus ends as a single # before the c.
        if (how == TypedChar::Break) {
            shown += "##";
            return;
        }
        shown += c;
        if (glitch) shown += RANDOM_CHAR();
        shown += '\x01';
        // This runs for the shown characters on every draw, not just the newest. allShown comes
        // from typeOut, which must therefore run earlier in the same draw.
        if (c == ' ')
            ss_stopsound(_GLOBAL_type);
        else if (_GLOBAL_steps % 2 == 0 && !allShown)
            playTypeSound();
    });
    return shown;
}
