// VANTUAPP, the base of every operating-system app, and the script-app host:
// the path constructor opens a Lua 5.2 state (the sandboxed libraries of
// VANTU_ScriptLibraries.h), registers the bindings of VANTU_Lua.h, loads the
// file as text and runs it; open, run and close call the script's globals of
// those names. Each of these is one protected call, the lookups included, with
// the budgets of VANTU_ScriptBudget.h; the state has a memory cap. Failures
// show in the shell's notification. Around every app the effects'
// frequencies are kept (VANTU_Effects.h).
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

// Calls the running script's global `name` within `budget` units (the
// budgets of VANTU_ScriptBudget.h); a failure shows the notification.
void LUAFUNC(const char* name, long long budget);

// The syntax-error notification's lines from a load or chunk error message;
// `path` is the script's path. Fills lines[0..7].
void buildSyntaxErrorLines(const std::string& path, const char* message, std::string lines[8]);
