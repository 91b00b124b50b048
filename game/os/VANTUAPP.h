// VANTUAPP, the base of every operating-system app, and the script-app host:
// the path constructor opens a Lua 5.2 state (base, table, string, bit32,
// math only, without the 5.1 leftovers), registers the twenty bindings, loads
// the file as text and runs it; open, run and close call the script's globals
// of those names. Every call has a budget of instructions and pattern steps,
// and the state a memory cap. Failures show in the shell's notification. Around every app the effects' frequencies are kept.
#pragma once

#include <cstdint>
#include <string>

struct lua_State;

class VANTUAPP {
public:
    VANTUAPP();
    explicit VANTUAPP(const char* path);
    virtual ~VANTUAPP() {}

    virtual void open();
    virtual void run();
    virtual void close();

    void _EXIT();

    std::string path;
    uint8_t exitRequest = 1;
    uint8_t native = 0;
    uint8_t fullscreen = 0;
};

// Frequencies of sounds 0 to 72 when the current app opened.
constexpr int VANTU_EFFECT_COUNT = 73;
extern float freqsBefore[VANTU_EFFECT_COUNT];

// Instructions (and pattern steps) a script may run in one call (its chunk,
// open, run or close).
constexpr int VANTU_SCRIPT_BUDGET = 20000000;

// Calls the running script's global `name`; a failure shows the notification.
void LUAFUNC(const char* name);

// The syntax-error notification's lines from a load or chunk error message;
// `path` is the script's path. Fills lines[0..7].
void buildSyntaxErrorLines(const std::string& path, const char* message, std::string lines[8]);
