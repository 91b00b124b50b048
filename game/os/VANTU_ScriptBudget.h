// The work a script app may do in one call (its chunk, open, one run or
// close): the VM's instructions, counted by a hook, and what the library
// functions and the bindings do for it, charged in units of about one
// instruction. Once a call has spent its budget, or the shell's frame has
// run past its time, every further step of that call fails at once, so no
// pcall, xpcall, metamethod or error handler can carry it on.
#pragma once

#include <atomic>

struct lua_State;

struct StepBudget {
    long long used = 0;
    long long limit = 0;
    // Set from the watchdog when the frame's time is up.
    std::atomic<bool> overtime{false};
    // Called once the budget is spent, before the error is raised.
    void (*spent)(lua_State* L) = nullptr;
    bool isSpent() const { return used > limit || overtime.load(std::memory_order_relaxed); }
};

// Adds `units`; once the budget is spent raises "script ran too long" and
// does not return. Only for C functions with no C++ object alive.
void chargeScriptWork(lua_State* L, StepBudget* budget, long long units);
// Adds `units` without raising: the call then fails at its next instruction.
void noteScriptWork(lua_State* L, StepBudget* budget, long long units);

// Units a call of the app's launch may spend: its chunk, and open. Each
// runs once, in the launching frame.
constexpr long long VANTU_SCRIPT_BUDGET = 20000000;
// Units a call of a running app's frame may spend: run, and close, which
// ends the closing frame. About 11 ms of the interpreter at 4.2-4.4 ns a
// unit, within twice an honest full-allowance frame on the software
// renderer (6-12 ms under Xvfb, 30 clears). The built-in script apps spend
// a few thousand units a frame, a screen of text or eight app areas of it
// under 800,000, and a batch's worth of triangles with the lines before it
// about 2,140,000.
constexpr long long VANTU_SCRIPT_RUN_BUDGET = 2500000;
// Processor time (of the game's thread) that one shell frame may have spent
// when its script calls end: the launching frame runs the chunk and open,
// the closing one run and close.
constexpr int VANTU_SCRIPT_FRAME_MS = 600;

// The running call's budget (the pattern functions, the bindings and the
// allocator charge it).
StepBudget* scriptCallBudget();

// Called at the start of every shell frame (the output and fill allowances
// start their frame too).
void startScriptFrame();
// Bracket one call into the script: the budget starts afresh at `limit`
// units, the hook counts and the watchdog watches the frame's time.
void beginScriptCall(lua_State* L, long long limit);
void endScriptCall();

// For tests, which must not depend on the processor's speed.
// The processor time a frame may spend from now on (VANTU_SCRIPT_FRAME_MS
// unless set): tests that count a call's work in budget units alone lift it.
void setScriptFrameTimeMs(long long ms);
// Returns true once the watchdog sleeps with nothing to watch and no
// deadline to wake it: after the last call has ended, it has looked again,
// and only the next call can wake it. False when it has not come to rest
// within a minute (a frame's deadline, however slow the machine, is far
// closer).
bool waitUntilScriptWatchdogRests();
