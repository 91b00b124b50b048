// App base and script-app host. See VANTUAPP.h.
#include "VANTUAPP.h"

#include <lua5.2/lua.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "QuorlsSound.h"
#include "ScriptOutput.h"
#include "VANTU.h"
#include "VANTU_Effects.h"
#include "VANTU_Lua.h"
#include "VANTU_Pattern.h"
#include "VANTU_ScriptBudget.h"
#include "VANTU_ScriptLibraries.h"
#include "VANTU_ScriptMemory.h"

float freqsBefore[VANTU_EFFECT_COUNT] = {};

namespace {

lua_State* scriptState() { return VANTUINSTANCE ? VANTUINSTANCE->scriptState : nullptr; }

// The app's file, read (at most the chunk bound) before the protected call
// that compiles and runs it; `error` says why it could not be.
struct AppFile {
    std::string chunkName;
    std::string text;
    std::string error;
};

// luaL_loadfilex's reading: its messages, a byte-order mark dropped and a
// first line starting with '#' blanked (its newline kept, so the line
// numbers stay).
AppFile readAppFile(const std::string& path) {
    AppFile file;
    file.chunkName = "@" + path;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        file.error = "cannot open " + path + ": " + std::strerror(errno);
        return file;
    }
    char buffer[4096];
    size_t got = 0;
    while (file.text.size() <= VANTU_SCRIPT_CHUNK_BYTES &&
           (got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        file.text.append(buffer, got);
    if (std::ferror(f)) file.error = "cannot read " + path + ": " + std::strerror(errno);
    std::fclose(f);
    if (file.error.empty() && file.text.size() > VANTU_SCRIPT_CHUNK_BYTES)
        file.error = "chunk too large";  // as load says
    if (file.text.compare(0, 3, "\xEF\xBB\xBF") == 0) file.text.erase(0, 3);
    if (!file.text.empty() && file.text[0] == '#') file.text.erase(0, file.text.find('\n'));
    return file;
}

// The whole start of a script app, under one protected call: the state's
// libraries and bindings, then the file's chunk compiled (text only) and
// run. Argument 1 is the AppFile.
int startApp(lua_State* L) {
    const AppFile* file = static_cast<const AppFile*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    StepBudget* budget = scriptCallBudget();
    openScriptLibraries(L, budget);
    installBudgetedPatterns(L, budget);
    registerVantuBindings(L);
    if (!file->error.empty()) return luaL_error(L, "%s", file->error.c_str());
    chargeScriptWork(L, budget, (long long)file->text.size() * VANTU_SCRIPT_UNITS_PER_CHUNK_BYTE);
    if (luaL_loadbufferx(L, file->text.data(), file->text.size(), file->chunkName.c_str(), "t") !=
        LUA_OK)
        return lua_error(L);
    lua_callk(L, 0, LUA_MULTRET, 0, nullptr);
    return lua_gettop(L);
}

// LUAFUNC's lookup and call, under its protected call: the global table may
// have metamethods. Argument 1 is the name.
int callGlobal(lua_State* L) {
    const char* name = static_cast<const char*>(lua_touserdata(L, 1));
    lua_getglobal(L, name);
    lua_callk(L, 0, 0, 0, nullptr);
    return 0;
}

// A protected call of `function` with one light argument, within `budget` units.
int budgetedCall(lua_State* L, lua_CFunction function, const void* argument, int results,
                 long long budget) {
    lua_pushcclosure(L, function, 0);
    lua_pushlightuserdata(L, const_cast<void*>(argument));
    beginScriptCall(L, budget);
    int status = lua_pcallk(L, 1, results, 0, 0, nullptr);
    endScriptCall();
    return status;
}

// The error value on top of the stack as text, converted without the
// script's allocator (which may be at its cap); false when it is neither
// a string nor a number.
bool errorText(lua_State* L, std::string& text) {
    if (lua_type(L, -1) == LUA_TSTRING) {
        size_t length = 0;
        const char* chars = lua_tolstring(L, -1, &length);
        text.assign(chars, length);
        return true;
    }
    if (lua_type(L, -1) == LUA_TNUMBER) {
        char number[64];
        std::snprintf(number, sizeof number, LUA_NUMBER_FMT, lua_tonumberx(L, -1, nullptr));
        text = number;
        return true;
    }
    return false;
}

// A failure's log line: the script's error value cut to its bound (the
// notification keeps it whole), the line within the app's output allowance.
void logScriptFailure(const std::string& what, const std::string& errorValue) {
    std::string line = what + ": ";
    if (errorValue.size() > SCRIPT_ERROR_TEXT_BYTES)
        line += errorValue.substr(0, SCRIPT_ERROR_TEXT_BYTES) + " ...";
    else
        line += errorValue;
    line += "\n";
    if (takeScriptOutput(line.size())) std::fputs(line.c_str(), stdout);
}

}  // namespace

void buildSyntaxErrorLines(const std::string& path, const char* rawMessage, std::string lines[8]) {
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
    resetScriptOutputAllowance();
    lua_State* L = newCappedScriptState(VANTU_SCRIPT_MEMORY, scriptCallBudget());
    VANTUINSTANCE->scriptState = L;
    if (L == nullptr) return;

    const std::string file = scriptPath ? scriptPath : "";
    const AppFile app = readAppFile(file);
    if (budgetedCall(L, startApp, &app, LUA_MULTRET, VANTU_SCRIPT_BUDGET) != LUA_OK) {
        std::string message;
        const bool hasText = errorText(L, message);
        logScriptFailure("script " + file + " failed to load", hasText ? message : "(no text)");
        if (VANTUINSTANCE->dialogState == DIALOG_NONE) {
            buildSyntaxErrorLines(file, hasText ? message.c_str() : nullptr,
                                  VANTUINSTANCE->notification);
            VANTUINSTANCE->dialogState = DIALOG_NOTIFICATION;
        }
    }
    lua_settop(L, 0);
}

void VANTUAPP::open() {
    for (int i = 0; i < VANTU_EFFECT_COUNT; ++i) freqsBefore[i] = (float)ss_getfreq(i);
    if (!native) LUAFUNC("open", VANTU_SCRIPT_BUDGET);
}

void VANTUAPP::run() {
    if (!native) LUAFUNC("run", VANTU_SCRIPT_RUN_BUDGET);
}

void VANTUAPP::close() {
    if (!native) LUAFUNC("close", VANTU_SCRIPT_RUN_BUDGET);
    for (int i = 0; i < VANTU_EFFECT_COUNT; ++i) ss_setfreq(i, freqsBefore[i]);
}

void VANTUAPP::_EXIT() { exitRequest = 1; }

void LUAFUNC(const char* name, long long budget) {
    lua_State* L = scriptState();
    if (L == nullptr) return;
    if (budgetedCall(L, callGlobal, name, 0, budget) != LUA_OK) {
        std::string message;
        const bool hasText = errorText(L, message);
        logScriptFailure(std::string("script function ") + name + " failed",
                         hasText ? message : "(no text)");
        if (VANTUINSTANCE->dialogState == DIALOG_NONE) {
            std::string* lines = VANTUINSTANCE->notification;
            for (int i = 0; i < 8; ++i) lines[i].clear();
            lines[0] = "ERROR ATTEMPTING TO";
            lines[1] = "CALL FUNCTION NAMED:";
            lines[3] = name;
            lines[5] = "UNABLE TO CONTINUE";
            lines[6] = "EXECUTION OF PROGRAM";
            VANTUINSTANCE->dialogState = DIALOG_NOTIFICATION;
        }
    }
    lua_settop(L, 0);
}
