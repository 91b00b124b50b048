// Script output allowance. See ScriptOutput.h.
#include "ScriptOutput.h"

#include <cstdio>
#include <cstring>

#include "Orvex-FullLine.h"

const char* const SCRIPT_OUTPUT_DROPPING_LINE =
    "script output over its allowance: dropping its lines until the allowance refills";

namespace {

// Signed: the notice is charged even when it does not fit, so it may take
// the allowance one notice below zero.
long long allowance = SCRIPT_OUTPUT_BURST_BYTES;
// Once a line is dropped, the rest of the frame's are too: a line that
// happens to fit in between must not make the notice be said again.
bool dropping = false;
bool scriptCodeRunning = false;

}  // namespace

void resetScriptOutputAllowance() {
    allowance = SCRIPT_OUTPUT_BURST_BYTES;
    dropping = false;
}

void refillScriptOutputAllowance() {
    allowance += SCRIPT_OUTPUT_BYTES_PER_FRAME;
    if (allowance > (long long)SCRIPT_OUTPUT_BURST_BYTES) allowance = SCRIPT_OUTPUT_BURST_BYTES;
    dropping = false;
}

bool takeScriptOutput(size_t bytes) {
    if (!dropping && (long long)bytes <= allowance) {
        allowance -= (long long)bytes;
        return true;
    }
    if (!dropping) {
        dropping = true;
        std::puts(SCRIPT_OUTPUT_DROPPING_LINE);
        allowance -= (long long)std::strlen(SCRIPT_OUTPUT_DROPPING_LINE) + 1;
    }
    return false;
}

void setScriptCodeRunning(bool running) {
    scriptCodeRunning = running;
    // The batch's and the line drawer's capacity lines are the app's then.
    Orvex::setFullLineGate(running ? mayLogForScript : nullptr);
}

bool mayLogForScript(size_t bytes) { return !scriptCodeRunning || takeScriptOutput(bytes); }
