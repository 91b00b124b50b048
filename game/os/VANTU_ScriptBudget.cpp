// Script call budget. See VANTU_ScriptBudget.h.
// The watchdog is a thread only because a single long instruction (a string
// comparison, a table lookup through colliding keys) never reaches the
// count hook: at the frame's deadline it sets the hook to fire on the very
// next instruction, which lua_sethook allows from outside the running code
// (the way an interpreter stops a script at a signal). The deadline is the
// game thread's processor time, not the wall clock, so a loaded machine
// slows an app down but never ends one that an idle machine would keep.
#include "VANTU_ScriptBudget.h"

#include "ScriptOutput.h"
#include "VANTU_ScriptFill.h"

#include <lua5.2/lua.hpp>

#include <pthread.h>
#include <time.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Nanoseconds = std::chrono::nanoseconds;

// Instructions between two looks at the budget while it lasts.
constexpr int HOOK_STEP = 1000;

StepBudget callBudget;

// Processor time of the thread that runs the scripts, readable from others.
clockid_t gameThreadClock = CLOCK_THREAD_CPUTIME_ID;
Nanoseconds frameStart{0};
Nanoseconds frameTime = std::chrono::milliseconds(VANTU_SCRIPT_FRAME_MS);

Nanoseconds processorTime(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + Nanoseconds(now.tv_nsec);
}

void budgetHook(lua_State* L, lua_Debug*);

// From now on every instruction of the call raises.
void stopEveryStep(lua_State* L) { lua_sethook(L, budgetHook, LUA_MASKCOUNT | LUA_MASKLINE, 1); }

void budgetHook(lua_State* L, lua_Debug*) {
    callBudget.used += HOOK_STEP;
    if (!callBudget.isSpent()) return;
    stopEveryStep(L);
    luaL_where(L, 0);  // the running function's line, as a syntax error has
    lua_pushstring(L, "script ran too long");
    lua_concat(L, 2);
    lua_error(L);
}

class Watchdog {
public:
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            quit = true;
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
    }

    // Ends L's call once the game thread has spent `until` of processor time.
    void watch(lua_State* L, Nanoseconds until) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!thread.joinable()) thread = std::thread(&Watchdog::loop, this);
        state = L;
        deadline = until;
        wake.notify_one();
    }

    void stop() {
        std::lock_guard<std::mutex> lock(mutex);
        state = nullptr;
    }

    bool waitUntilResting(std::chrono::seconds bound) {
        std::unique_lock<std::mutex> lock(mutex);
        return rested.wait_for(lock, bound, [this] { return resting || !thread.joinable(); });
    }

private:
    void loop() {
        std::unique_lock<std::mutex> lock(mutex);
        while (!quit) {
            if (state == nullptr) {
                resting = true;
                rested.notify_all();
                wake.wait(lock);
                resting = false;
            } else if (const Nanoseconds used = processorTime(gameThreadClock); used < deadline) {
                // Processor time runs no faster than the wall clock: the
                // deadline cannot come sooner than this.
                wake.wait_for(lock, deadline - used);
            } else {
                callBudget.overtime = true;
                stopEveryStep(state);
                state = nullptr;
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable rested;  // told when resting turns true
    std::thread thread;
    lua_State* state = nullptr;
    Nanoseconds deadline{0};
    bool quit = false;
    bool resting = false;  // in the wait that only watch() ends
};

Watchdog& watchdog() {
    static Watchdog instance;
    return instance;
}

}  // namespace

void chargeScriptWork(lua_State* L, StepBudget* budget, long long units) {
    noteScriptWork(L, budget, units);
    if (budget->isSpent()) luaL_error(L, "script ran too long");
}

void noteScriptWork(lua_State* L, StepBudget* budget, long long units) {
    if (units > 0) budget->used += units;
    if (budget->isSpent() && budget->spent) budget->spent(L);
}

StepBudget* scriptCallBudget() { return &callBudget; }

void startScriptFrame() {
    refillScriptOutputAllowance();
    startScriptFillFrame();
    pthread_getcpuclockid(pthread_self(), &gameThreadClock);
    frameStart = processorTime(gameThreadClock);
}

void beginScriptCall(lua_State* L, long long limit) {
    callBudget.used = 0;
    callBudget.limit = limit;
    callBudget.spent = stopEveryStep;
    const Nanoseconds deadline = frameStart + frameTime;
    callBudget.overtime = processorTime(gameThreadClock) >= deadline;
    if (callBudget.overtime)
        stopEveryStep(L);
    else
        lua_sethook(L, budgetHook, LUA_MASKCOUNT, HOOK_STEP);
    watchdog().watch(L, deadline);
    setScriptCodeRunning(true);
}

void endScriptCall() {
    setScriptCodeRunning(false);
    watchdog().stop();
}

void setScriptFrameTimeMs(long long ms) { frameTime = std::chrono::milliseconds(ms); }

bool waitUntilScriptWatchdogRests() {
    return watchdog().waitUntilResting(std::chrono::seconds(60));
}
