// Runs Lua text inside the running script app's own state, for tests that
// ask the app's libraries and bindings directly.
#pragma once

#include <lua5.2/lua.hpp>

#include <cstdio>
#include <string>

#include "VANTU.h"

namespace ostest {

// Runs a chunk in the running script's state and answers its results as
// text, joined by ",": "nil", "true", numbers as %.14g; "(n)" for n results.
inline std::string evalInScript(const std::string& chunk) {
    lua_State* L = VANTUINSTANCE->scriptState;
    if (L == nullptr) return "no state";
    lua_settop(L, 0);
    if (luaL_loadstring(L, chunk.c_str()) != LUA_OK || lua_pcall(L, 0, LUA_MULTRET, 0) != LUA_OK) {
        std::string error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
        lua_settop(L, 0);
        return "error: " + error;
    }
    int n = lua_gettop(L);
    std::string out = "(" + std::to_string(n) + ")";
    for (int i = 1; i <= n; ++i) {
        out += i == 1 ? " " : ",";
        if (lua_isnil(L, i))
            out += "nil";
        else if (lua_isboolean(L, i))
            out += lua_toboolean(L, i) ? "true" : "false";
        else if (lua_type(L, i) == LUA_TNUMBER) {
            char number[32];
            snprintf(number, sizeof number, "%.14g", lua_tonumber(L, i));
            out += number;
        } else
            out += lua_tostring(L, i) ? lua_tostring(L, i) : "?";
    }
    lua_settop(L, 0);
    return out;
}

}  // namespace ostest
