// The console terminal's state and its command interpreter: one typed line
// (lower case) in, a reply appended to the console text, the accepting or
// refusing sound restarted, and the line's effect on the world switches, the
// close countdown, the travel target, the ghost loop and the burrito flag.
// Also what both terminals share: the typed-out screen with its input line
// (TerminalScreen), the texts, RANDOM_CHAR and the keyboard-ownership check.
// Depends on the terminal table, the game globals, the sound bank and the
// room names. DATA only starts a transfer; the network side lives apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "TerminalTable.h"

// Texts of the consoles, byte for byte. "#" breaks a line; \x01 and \x02 are
// glyphs 1 and 2 of the sheet.
extern const char* const TERMINAL_OPENING_TEXT;   // the console's first text
extern const char* const TERMINAL_READY_TEXT;     // CLEAR, and the dead terminal's first text
extern const char* const TERMINAL_BANNER_TEXT;    // replaces a text over the line limit
extern const char* const TERMINAL_FLASHING_TEXT;  // EXIT, the hidden code, Esc
extern const char* const TERMINAL_ERROR_TEXT;     // a refused line

// What both terminals show and count: the text typed out on the screen,
// the line being typed under it and the close countdown. Both terminals
// keep it as their own fields.
struct TerminalScreen {
    int32_t inputCooldown = 5;
    int32_t closeTimer = 60;
    uint8_t closing = 0;
    std::string text;
    float typed = 1.0f;
    float typeSpeed = 0.5f;
    int32_t blinkTimer = 5;
    std::string cursor = " ";
    std::string input;
    uint8_t allShown = 0;
    int32_t inputLen = 0;

    // Resets the screen to `firstText` with nothing typed out, and plays
    // the opening sound.
    void openScreen(const char* firstText);

    // Lowest digit key typeLine takes; TAKE_NO_DIGITS takes letters only.
    static constexpr int TAKE_NO_DIGITS = 58;

    // One step of the input line. While typing out (or closing), a key
    // pressed after the cooldown (and not while closing) reveals the whole
    // text and is taken with digits from firstKeyDigit; once all is shown
    // the cursor blinks, keys are taken with digits from lowestDigit and
    // Backspace erases. On Enter the line is echoed into the text, handed
    // back in `line` and cleared: answers true.
    bool typeLine(int firstKeyDigit, int lowestDigit, std::string& line);

    // One draw's typing: advances `typed` by typeSpeed until the whole
    // text shows (sets allShown) and plays the typing sound every other step.
    void typeOut();

    // The text as far as typed, with the block cursor after the last typed
    // character and a random character after each one when `glitch`;
    // stops or plays the typing sound per character.
    std::string shownText(bool glitch);

private:
    void takeKeys(int lowestDigit);
};

// Everything a console shows and counts; obj_terminal keeps it as its own
// fields (the sockets of the save exchange are added by the exchange itself).
struct TerminalConsole : TerminalScreen {
    uint8_t transferActive = 0;
    char transferDir = 'X';
    uint8_t handshakeReceived = 0;
    std::string transferCode;
    uint8_t waitingForData = 0;
    uint8_t waitingForConnect = 0;
    uint8_t awaitingConfirmation = 0;
    int32_t targetRoom = 0;
    std::string terminalNames[TERMINAL_COUNT];
    int32_t glitchTimer = 0;
    int32_t hauntLevel = 16;
    int32_t maxLines = 45;
};

enum class CommandAnswer { Accepted, Refused };

// Runs one line: appends the reply to console.text (CLEAR replaces it),
// restarts _GLOBAL_ok or _GLOBAL_uhuh, applies the effect. Answers which.
CommandAnswer terminal_run_command(TerminalConsole& console, const std::string& line);

// DATA SEND / RECV: puts the console into the listening stage of a transfer
// with `direction` 'S' or 'R' and the code as typed.
void terminal_start_transfer(TerminalConsole& console, char direction, const std::string& code);

// One random capital, small letter or space (randomi(123)).
std::string RANDOM_CHAR();

// The most bytes a console text may hold: far above any text of 45 lines,
// and low enough that the text, its glitch characters and the input always
// fit the class-wide batch.
constexpr size_t TERMINAL_MAX_TEXT_BYTES = 2048;

// Replaces the text by the banner when it holds more than maxLines breaks or
// more than TERMINAL_MAX_TEXT_BYTES bytes (glitch characters add no breaks).
void terminal_limit_lines(std::string& text, int maxLines);

// Stops the sound if it plays, then plays it from the start.
void terminal_restart_sound(double id);

// True while a console terminal (kind 56) or the dead terminal (kind 57) is
// in the current room: it owns the keyboard, so the player's step and the
// kill key must ignore keys.
bool terminal_owns_keyboard();
