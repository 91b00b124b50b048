// What a script app's code makes the game write to standard output: its
// prints, the lines the game logs for its calls and the lines that report
// its failures. They are held to an allowance of the app, a sustained rate
// with a small burst, so that no app can fill the disk behind a redirected
// log or stall its frames on a slow pipe, while one that prints a little
// for a long time keeps printing. Past the allowance, whole lines are
// dropped (never cut) until the next refill, and one line of the game's own
// says so, at most once a frame and charged like the app's own lines; what
// the game logs while the app's code runs (its calls' lines, the batch's
// "full" line) is the app's too. The game's own log of its own work is not
// counted.
#pragma once

#include <cstddef>

// The allowance refills by this much every shell frame (480 KiB a second at
// 30 frames), up to the burst, which is also what a new app starts with.
constexpr size_t SCRIPT_OUTPUT_BYTES_PER_FRAME = 16 * 1024;
constexpr size_t SCRIPT_OUTPUT_BURST_BYTES = 256 * 1024;

// What the failure lines may carry of a script's error value.
constexpr size_t SCRIPT_ERROR_TEXT_BYTES = 256;

// The line said when dropping begins.
extern const char* const SCRIPT_OUTPUT_DROPPING_LINE;

// A new app starts with the whole burst.
void resetScriptOutputAllowance();
// Called at the start of every shell frame.
void refillScriptOutputAllowance();
// Takes `bytes` (one whole line) from the allowance: true to write the line,
// false to drop it (and every further line until the next refill).
bool takeScriptOutput(size_t bytes);

// Set while a script app's code runs: what the game logs then is the app's.
void setScriptCodeRunning(bool running);
// For a line of `bytes` that the game logs: true to write it. Lines logged
// while no script code runs are the game's own and always written.
bool mayLogForScript(size_t bytes);
