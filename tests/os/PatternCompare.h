// Runs string.find, match, gmatch (all its matches) or gsub from the stock
// library and from the budgeted pattern functions on the same arguments, and
// describes each outcome as text ("ok: results" or "error: message"), for
// the differential test and its fuzz target.
#pragma once

#include <lua5.2/lua.hpp>

#include <string>

#include "VANTU_Pattern.h"

namespace patterncompare {

// Holds one Lua state with two sets of the four functions: the stock ones, kept in a global table,
// and the budgeted ones, which take their place in `string`. Each request becomes a small Lua
// chunk that calls one of them under pcall and turns its results or its error into text, so two
// outcomes compare as plain strings. The step budget is reset for the budgeted side alone; a stock
// call has no limit here and can run for a very long time.
class Comparer {
public:
    struct Outcomes {
        std::string ours, stock;
    };

    // The stock functions must be saved before installBudgetedPatterns replaces them in `string`;
    // saved later, both sides would run the same code. The budget is handed over by address, so it
    // must stay in place while the state is open.
    explicit Comparer(long long stepLimit) {
        budget.limit = stepLimit;
        L = luaL_newstate();
        luaL_openlibs(L);
        luaL_dostring(L, R"(
            stock = {}
            for _, name in ipairs{'find', 'match', 'gmatch', 'gsub'} do stock[name] = string[name] end
            function describe(ok, ...)
                if not ok then return 'error: ' .. tostring((...)) end
                local parts = {}
                for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
                return 'ok: ' .. table.concat(parts, ' ')
            end
            function allMatches(gmatch, s, p)
                local list, it = {}, gmatch(s, p)
                while true do
                    local captures = table.pack(it())
                    if captures[1] == nil then break end
                    local parts = {}
                    for i = 1, captures.n do parts[i] = tostring(captures[i]) end
                    list[#list + 1] = table.concat(parts, ',')
                end
                return table.concat(list, ';')
            end)");
        installBudgetedPatterns(L, &budget);
    }
    ~Comparer() { lua_close(L); }
    Comparer(const Comparer&) = delete;
    Comparer& operator=(const Comparer&) = delete;

    // `extra` is Lua source for the arguments after the pattern (", 3, true").
    std::string runOurs(const std::string& function, const std::string& subject,
                        const std::string& pattern, const std::string& extra) {
        // Each call starts with the full limit. The count is left as it stands afterwards, so a
        // caller can read what was used.
        budget.used = 0;
        return call("string", function, subject, pattern, extra);
    }

    std::string runStock(const std::string& function, const std::string& subject,
                         const std::string& pattern, const std::string& extra) {
        // The library's argument errors name the table the function was found in.
        std::string out = call("stock", function, subject, pattern, extra);
        if (out.rfind("error: ", 0) != 0) return out;  // a result may hold the text itself
        for (size_t at; (at = out.find("'stock.")) != std::string::npos;)
            out.replace(at, 7, "'string.");
        return out;
    }

    Outcomes run(const std::string& function, const std::string& subject,
                 const std::string& pattern, const std::string& extra) {
        Outcomes both;
        both.ours = runOurs(function, subject, pattern, extra);
        both.stock = runStock(function, subject, pattern, extra);
        return both;
    }

    StepBudget budget;

private:
    // `extra` is pasted in as source, so it can hold tables or functions. gmatch ignores it and
    // goes through allMatches, which drains the iterator inside the pcall, so an error in a later
    // match is caught too.
    std::string call(const std::string& library, const std::string& function,
                     const std::string& subject, const std::string& pattern,
                     const std::string& extra) {
        std::string source = "local lib, s, p = ... return describe(";
        if (function == "gmatch")
            source += "pcall(allMatches, lib.gmatch, s, p))";
        else
            source += "pcall(lib." + function + ", s, p" + extra + "))";
        if (luaL_loadbufferx(L, source.data(), source.size(), "=compare", "t") != LUA_OK) {
            std::string message = lua_tostring(L, -1);
            lua_settop(L, 0);
            return "cannot load: " + message;
        }
        lua_getglobal(L, library.c_str());
        // Passed as values with their lengths, so quotes need no escaping and zero bytes survive.
        lua_pushlstring(L, subject.data(), subject.size());
        lua_pushlstring(L, pattern.data(), pattern.size());
        std::string out;
        if (lua_pcall(L, 3, 1, 0) == LUA_OK) {
            size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            out.assign(text ? text : "", text ? length : 0);
        } else {
            // Reached when something fails outside the inner pcall, such as an expression in
            // `extra`, which is evaluated before that pcall starts.
            out = std::string("failed: ") + lua_tostring(L, -1);
        }
        lua_settop(L, 0);
        return out;
    }

    lua_State* L = nullptr;
};

}  // namespace patterncompare
