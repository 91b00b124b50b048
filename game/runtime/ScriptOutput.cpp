// Script output allowance. See ScriptOutput.h.
#include "ScriptOutput.h"

#include <cstdio>

const char* const SCRIPT_OUTPUT_DROPPING_LINE =
    "script output over its allowance: dropping its lines until the allowance refills";

namespace {

size_t allowance = SCRIPT_OUTPUT_BURST_BYTES;
bool dropping = false;
bool scriptCodeRunning = false;

}  // namespace

void resetScriptOutputAllowance() {
    allowance = SCRIPT_OUTPUT_BURST_BYTES;
    dropping = false;
}

void refillScriptOutputAllowance() {
    allowance += SCRIPT_OUTPUT_BYTES_PER_FRAME;
    if (allowance > SCRIPT_OUTPUT_BURST_BYTES) allowance = SCRIPT_OUTPUT_BURST_BYTES;
}

bool takeScriptOutput(size_t bytes) {
    if (bytes <= allowance) {
        allowance -= bytes;
        dropping = false;
        return true;
    }
    if (!dropping) std::puts(SCRIPT_OUTPUT_DROPPING_LINE);
    dropping = true;
    return false;
}

void setScriptCodeRunning(bool running) { scriptCodeRunning = running; }

bool mayLogForScript(size_t bytes) { return !scriptCodeRunning || takeScriptOutput(bytes); }
