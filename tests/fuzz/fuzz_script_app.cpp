// The script-app loader on any file: the sandboxed state, its chunk, then
// open, run and close once, as the shell runs an app (without a window:
// drawing goes into a batch nothing renders). Every call keeps its budget
// and the state its memory cap; nothing may crash or leak. An input counts
// as reaching the host when its chunk ran and left a callback to call.

#include <lua5.2/lua.hpp>

#include <cstdint>
#include <cstdio>
#include <string>

#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTU_ScriptBudget.h"
#include "VANTU_ScriptMemory.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzReach.h"

namespace {

// Under a protected call (the globals may have metamethods, the state may
// be at its cap): whether open, run or close is a function. Argument 1
// points at the answer.
int findCallback(lua_State* L) {
    bool* found = static_cast<bool*>(lua_touserdata(L, 1));
    lua_pushglobaltable(L);
    for (const char* name : {"open", "run", "close"}) {
        lua_pushstring(L, name);
        lua_rawget(L, -2);
        if (lua_isfunction(L, -1)) *found = true;
        lua_pop(L, 1);
    }
    return 0;
}

bool definesCallback(lua_State* L) {
    bool found = false;
    lua_pushcclosure(L, findCallback, 0);
    lua_pushlightuserdata(L, &found);
    if (lua_pcallk(L, 1, 0, 0, 0, nullptr) != LUA_OK) lua_settop(L, 0);
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static VANTU* shell = VANTUINSTANCE = new VANTU();
    fuzzreach::input("a script that defines a callback");
    static const fuzzfolder::Folder folder("quorls-fuzz-app");
    static const std::string path = folder.path + "/fuzzed.vantu";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    // Each input is one frame: launched (chunk and open), then run and close.
    startScriptFrame();
    VANTUAPP* app = new VANTUAPP(path.c_str());
    const bool reaches =
        shell->dialogState == 0 && shell->scriptState && definesCallback(shell->scriptState);
    shell->currentApp = app;
    app->open();
    startScriptFrame();
    app->run();
    app->close();
    if (reaches) fuzzreach::reached();
    closeCappedScriptState(shell->scriptState);
    shell->scriptState = nullptr;
    shell->currentApp = nullptr;
    shell->dialogState = DIALOG_NONE;
    delete app;
    std::remove(path.c_str());
    return 0;
}
