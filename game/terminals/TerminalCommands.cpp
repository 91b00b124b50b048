// The console's command interpreter and the texts and helpers both terminals
// share. See TerminalCommands.h. Replies are data tables, one row a command
// word; string pieces holding \x01 or \x02 are split so that a following
// letter never joins the escape.
#include "TerminalCommands.h"

#include <cstdio>

#include "GM.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomNames.h"
#include "scQuorlsRoom.h"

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

constexpr unsigned short KIND_CONSOLE = 56;
constexpr unsigned short KIND_DEADTERMINAL = 57;
constexpr unsigned DEBUG_ROOM_SEARCH_END = 127;  // rooms 0..126

struct HelpRow {
    const char* word;  // w1; "" for HELP alone; "travel" is built from the table
    const char* reply;
};

const HelpRow HELP_TABLE[] = {
    {"", "#AVAILABLE COMMANDS:#     SET#     TRAVEL#     DATA#     CLEAR#     EXIT#"},
    {"set", "#SYNTAX#     SET [VARIABLE] [T\\F]##VARIABLES#     BOMBS#     WATERFALLS#     "
            "ESCALATORS#     FERRY#     MAGIC#     GHOSTS#     DOORS#     WARP#"},
    {"travel", nullptr},
    {"data", "#SYNTAX#     DATA [SEND\\RECV] [CODE]##SEND OR RECEIVE SCIENCE DATA##TO SCIENCE "
             "DEVICE WITH DATA## ACCESS PASSCODE#"},
    {"clear", "#TYPE CLEAR##TO CLEAR THE COMMAND BUFFER#"},
    {"exit", "#TYPE EXIT##TO CLOSE CONNECTION TO VANTU##AND UPDATE VARIABLE STATES"},
};

const char* const SET_SYNTAX_TEXT =
    "#SYNTAX#     SET [VARIABLE] [T\\F]##TYPE HELP SET FOR LIST##OF VARIABLES#";

struct SetRow {
    const char* word;
    bool* sw;
    const char* label;  // reply "#<label>@ TRUE#" or "#<label>@ FALSE#"
};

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

std::string travelList(const TerminalConsole& console) {
    std::string reply = "#SYNTAX#     TRAVEL [TERMINAL]##AVAILABLE TERMINALS#     ";
    if (!any_terminal_discovered()) return reply + "ERR\x02#     NO TERMINALS FOUND#";
    reply += console.terminalNames[0];
    for (int i = 1; i < TERMINAL_COUNT; ++i) reply += "#     " + console.terminalNames[i];
    return reply + "#";
}

bool help(TerminalConsole& console, const std::string& w1) {
    for (const HelpRow& row : HELP_TABLE) {
        if (w1 != row.word) continue;
        console.text += row.reply ? row.reply : travelList(console);
        return true;
    }
    return false;
}

bool set(const std::string& w1, const std::string& w2, std::string& text) {
    if (w1.empty()) {
        text += SET_SYNTAX_TEXT;
        return true;
    }
    for (const SetRow& row : SET_TABLE) {
        if (w1 != row.word) continue;
        if (w2 != "t" && w2 != "f") return false;
        *row.sw = w2 == "t";
        text += std::string("#") + row.label + (w2 == "t" ? "@ TRUE#" : "@ FALSE#");
        return true;
    }
    return false;
}

void close(TerminalConsole& console, int target) {
    console.targetRoom = target;
    console.closeTimer = 30;
    console.closing = 1;
}

bool travel(TerminalConsole& console, const std::string& w1) {
    int target = terminal_travel_room(w1);
    if (target < 0) return false;
    if (target == room) {
        console.text += LOCALHOST_TEXT;
        return true;
    }
    close(console, target);
    bool* flag = terminal_dissolution_flag(target);
    if (!flag) {
        console.text += OVERRIDE_TEXT;
        return true;
    }
    if (!*flag) {
        _GLOBAL_DISSOLUTION += 1;
        *flag = true;
        _GLOBAL_GHOSTTERMINAL = true;
    }
    if (_GLOBAL_DISSOLUTION >= 1 && _GLOBAL_DISSOLUTION <= 3)
        console.text += GHOST_LOOP_TEXTS[_GLOBAL_DISSOLUTION - 1];
    if (_GLOBAL_DISSOLUTION == 3) _GLOBAL_PIZZASLEFT = MARKER_STORY_END;
    return true;
}

void debugGo(TerminalConsole& console, const std::string& name) {
    const std::string wanted = GM::string_lower(name);
    for (unsigned r = 0; r < DEBUG_ROOM_SEARCH_END; ++r) {
        if (GM::string_lower(room_get_name(r)) != wanted) continue;
        close(console, (int)r);
        return;
    }
}

bool run(TerminalConsole& console, const std::string& line) {
    const std::string w0 = GM::string_tokenize(line, " ", 0);
    const std::string w1 = GM::string_tokenize(line, " ", 1);
    const std::string w2 = GM::string_tokenize(line, " ", 2);
    const unsigned spaces = GM::string_token_count(line, " ");

    if (w0 == "exit" && spaces <= 1) {
        console.closing = 1;
        console.text += TERMINAL_FLASHING_TEXT;
        return true;
    }
    if (w0 == "clear" && spaces <= 1) {
        console.text = TERMINAL_READY_TEXT;
        return true;
    }
    if (w0 == "help") return spaces <= 2 && help(console, w1);
    if (w0 == "set") return spaces <= 2 && set(w1, w2, console.text);
    if (w0 == "travel") {
        if (spaces <= 2) return travel(console, w1);
        if (spaces == 3 && w1 == "gop3e" && w2 == "qek") {
            BURRITO_GALAXY = true;
            console.closing = 1;
            console.text += TERMINAL_FLASHING_TEXT;
            return true;
        }
        return false;
    }
    if (w0 == "data") {
        if (spaces > 3 || (w1 != "send" && w1 != "recv")) return false;
        terminal_start_transfer(console, w1 == "send" ? 'S' : 'R', w2);
        return true;
    }
    if (w0 == "debug") {
        if (w1 == "go" && w2 != "undefined") debugGo(console, w2);
        return true;
    }
    return false;
}

}  // namespace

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

void terminal_limit_lines(std::string& text, int maxLines) {
    if ((int)GM::string_count("#", text) > maxLines || text.size() > TERMINAL_MAX_TEXT_BYTES)
        text = TERMINAL_BANNER_TEXT;
}

void terminal_restart_sound(double id) {
    if (ss_isplaying(id) > 0) ss_stopsound(id);
    ss_playsound(id);
}

bool terminal_owns_keyboard() {
    return __quorlsroom != nullptr &&
           (__quorlsroom->instance_exists(KIND_CONSOLE) || __quorlsroom->instance_exists(KIND_DEADTERMINAL));
}
