// App base and script-app host. See VANTUAPP.h.
#include "VANTUAPP.h"

#include <lua5.2/lua.hpp>

#include <cstdio>

#include "QuorlsSound.h"
#include "VANTU.h"
#include "VANTU_Lua.h"
#include "VANTU_Pattern.h"
#include "VANTU_ScriptMemory.h"

float freqsBefore[VANTU_EFFECT_COUNT] = {};

namespace {

constexpr int HOOK_STEP = 1000;
// The running call's work: the hook adds instructions, the pattern functions their steps.
StepBudget callBudget{0, VANTU_SCRIPT_BUDGET};

lua_State* scriptState() { return VANTUINSTANCE ? VANTUINSTANCE->scriptState : nullptr; }

void budgetHook(lua_State* L, lua_Debug*) {
    callBudget.used += HOOK_STEP;
    if (callBudget.used <= callBudget.limit) return;
    luaL_where(L, 0);  // the running function's line, as a syntax error has
    lua_pushstring(L, "script ran too long");
    lua_concat(L, 2);
    lua_error(L);
}

// A protected call of what is on the stack, within the instruction budget.
int budgetedCall(lua_State* L, int results) {
    callBudget.used = 0;
    return lua_pcallk(L, 0, results, 0, 0, nullptr);
}

// load and loadfile with their mode argument forced to text. Upvalue 1 is
// the library's function, upvalue 2 the position of its mode argument.
int textOnlyLoader(lua_State* L) {
    int modeArg = (int)lua_tointegerx(L, lua_upvalueindex(2), nullptr);
    // loadfile without a name would read standard input.
    if (modeArg == 2 && lua_type(L, 1) != LUA_TSTRING) {
        lua_pushnil(L);
        lua_pushstring(L, "loadfile needs a file name");
        return 2;
    }
    if (lua_gettop(L) < modeArg) lua_settop(L, modeArg);
    lua_pushstring(L, "t");
    lua_replace(L, modeArg);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_callk(L, lua_gettop(L) - 1, LUA_MULTRET, 0, nullptr);
    return lua_gettop(L);
}

int textOnlyDofile(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    if (luaL_loadfilex(L, name, "t") != LUA_OK) return lua_error(L);
    lua_callk(L, 0, LUA_MULTRET, 0, nullptr);
    return lua_gettop(L) - 1;
}

void wrapLoader(lua_State* L, const char* name, int modeArg) {
    lua_getglobal(L, name);
    lua_pushinteger(L, modeArg);
    lua_pushcclosure(L, textOnlyLoader, 2);
    lua_setglobal(L, name);
}

void removeField(lua_State* L, const char* table, const char* field) {
    lua_getglobal(L, table);
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        lua_setfield(L, -2, field);
    }
    lua_pop(L, 1);
}

void openLibraries(lua_State* L) {
    const luaL_Reg libraries[] = {{"_G", luaopen_base},
                                  {"table", luaopen_table},
                                  {"string", luaopen_string},
                                  {"bit32", luaopen_bit32},
                                  {"math", luaopen_math}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_settop(L, 0);
    }
    // What the 5.1 compatibility build adds, so scripts see plain 5.2.
    const char* const compatGlobals[] = {"unpack", "loadstring", "module", "setfenv", "getfenv"};
    for (const char* name : compatGlobals) {
        lua_pushnil(L);
        lua_setglobal(L, name);
    }
    removeField(L, "math", "log10");
    removeField(L, "math", "mod");
    removeField(L, "table", "maxn");
    removeField(L, "table", "getn");
    removeField(L, "string", "gfind");

    wrapLoader(L, "load", 3);
    wrapLoader(L, "loadfile", 2);
    lua_pushcclosure(L, textOnlyDofile, 0);
    lua_setglobal(L, "dofile");
}

// Text of the error value on top of the stack; null when it is not text.
const char* errorText(lua_State* L) { return lua_tolstring(L, -1, nullptr); }

}  // namespace

void buildSyntaxErrorLines(const std::string& path, const char* rawMessage,
                           std::string lines[8]) {
    std::string message = rawMessage ? rawMessage : "";
    std::string key = path.size() > 10 ? path.substr(path.size() - 10) : path;
    for (int i = 0; i < 8; ++i) lines[i].clear();
    lines[0] = "SYNTAX ERROR AT LINE";

    std::string number, text = message;
    size_t at = message.find(key + ":");
    if (at != std::string::npos) {
        std::string rest = message.substr(at + key.size() + 1);
        size_t colon = rest.find(':');
        if (colon != std::string::npos) {
            number = rest.substr(0, colon);
            text = colon + 2 <= rest.size() ? rest.substr(colon + 2) : "";
            lines[1] = number + ":";
        }
    }
    // Messages the parse does not fit show whole, without a line number.
    for (int piece = 0; piece < 5 && (size_t)piece * 20 < text.size(); ++piece)
        lines[3 + piece] = text.substr(piece * 20, 20);
}

VANTUAPP::VANTUAPP() : exitRequest(1), native(0), fullscreen(0) {}

VANTUAPP::VANTUAPP(const char* scriptPath) : exitRequest(0), native(0), fullscreen(0) {
    if (VANTUINSTANCE == nullptr) return;
    VANTUINSTANCE->titleShown = 0;
    lua_State* L = newCappedScriptState(VANTU_SCRIPT_MEMORY);
    VANTUINSTANCE->scriptState = L;
    if (L == nullptr) return;

    openLibraries(L);
    installBudgetedPatterns(L, &callBudget);
    registerVantuBindings(L);
    lua_sethook(L, budgetHook, LUA_MASKCOUNT, HOOK_STEP);

    std::string file = scriptPath ? scriptPath : "";
    int status = luaL_loadfilex(L, file.c_str(), "t");
    if (status == LUA_OK) status = budgetedCall(L, LUA_MULTRET);
    if (status != LUA_OK) {
        const char* message = errorText(L);
        printf("script %s failed to load: %s\n", file.c_str(), message ? message : "(no text)");
        if (VANTUINSTANCE->dialogState == 0) {
            buildSyntaxErrorLines(file, message, VANTUINSTANCE->notification);
            VANTUINSTANCE->dialogState = 2;
        }
    }
    lua_settop(L, 0);
}

void VANTUAPP::open() {
    for (int i = 0; i < VANTU_EFFECT_COUNT; ++i) freqsBefore[i] = (float)ss_getfreq(i);
    if (!native) LUAFUNC("open");
}

void VANTUAPP::run() {
    if (!native) LUAFUNC("run");
}

void VANTUAPP::close() {
    if (!native) LUAFUNC("close");
    for (int i = 0; i < VANTU_EFFECT_COUNT; ++i) ss_setfreq(i, freqsBefore[i]);
}

void VANTUAPP::_EXIT() { exitRequest = 1; }

void LUAFUNC(const char* name) {
    lua_State* L = scriptState();
    if (L == nullptr) return;
    lua_getglobal(L, name);
    int status = budgetedCall(L, 0);
    if (status != LUA_OK) {
        const char* message = errorText(L);
        printf("script function %s failed: %s\n", name, message ? message : "(no text)");
        if (VANTUINSTANCE->dialogState == 0) {
            std::string* lines = VANTUINSTANCE->notification;
            for (int i = 0; i < 8; ++i) lines[i].clear();
            lines[0] = "ERROR ATTEMPTING TO";
            lines[1] = "CALL FUNCTION NAMED:";
            lines[3] = name;
            lines[5] = "UNABLE TO CONTINUE";
            lines[6] = "EXECUTION OF PROGRAM";
            VANTUINSTANCE->dialogState = 2;
        }
    }
    lua_settop(L, 0);
}
