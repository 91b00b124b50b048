// Script libraries. See VANTU_ScriptLibraries.h.
// A wrapper checks the arguments as the library function does (so its
// errors keep the function's name), charges the work, then calls the
// library's own function: upvalue 1 is the budget, upvalue 2 the function.
// Errors leave through lua_error, so no object with a destructor lives on
// these frames.
#include "VANTU_ScriptLibraries.h"

#include <lua5.2/lua.hpp>

#include <cstdio>
#include <initializer_list>

#include "ScriptOutput.h"
#include "VANTU_ScriptBudget.h"

namespace {

// Values at most one call can push: the VM's own stack limit.
constexpr long long MOST_VALUES = 1000000;

StepBudget* budgetOf(lua_State* L) {
    return static_cast<StepBudget*>(lua_touserdata(L, lua_upvalueindex(1)));
}

void charge(lua_State* L, long long units) { chargeScriptWork(L, budgetOf(L), units); }

long long atMost(long long v, long long most) { return v < most ? v : most; }

// The library's own function on the arguments as they stand; all its results.
// It runs in the wrapper's own frame, so that its errors name the script's
// line (a call from here would give them this C frame's, which has none).
// The library's functions use no upvalues of their own.
int callLibrary(lua_State* L) {
    if (lua_CFunction library = lua_tocfunction(L, lua_upvalueindex(2))) return library(L);
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_insert(L, 1);
    lua_callk(L, lua_gettop(L) - 1, LUA_MULTRET, 0, nullptr);
    return lua_gettop(L);
}

// string.rep loops once a copy even when the copies are empty.
int budgetedRep(lua_State* L) {
    luaL_checklstring(L, 1, nullptr);
    const int n = luaL_checkint(L, 2);
    luaL_optlstring(L, 3, "", nullptr);
    if (n > 0) charge(L, n / 4 + 1);
    return callLibrary(L);
}

// A position from the end counts back from the length (the library's posrelat).
long long fromEnd(long long position, size_t length) {
    if (position >= 0) return position;
    if ((size_t)-position > length) return 0;
    return (long long)length + position + 1;
}

int budgetedByte(lua_State* L) {
    size_t length = 0;
    luaL_checklstring(L, 1, &length);
    long long first = fromEnd(luaL_optinteger(L, 2, 1), length);
    long long last = fromEnd(luaL_optinteger(L, 3, (lua_Integer)first), length);
    if (first < 1) first = 1;
    if (last > (long long)length) last = (long long)length;
    if (last >= first) charge(L, last - first + 1);
    return callLibrary(L);
}

// Elements from `first` to `last` the function walks: it stops at the
// first missing one.
long long elementsWalked(lua_State* L, long long first, long long last) {
    if (last < first) return 0;
    return atMost(last - first + 1, (long long)lua_rawlen(L, 1) + 1);
}

long long lastArg(lua_State* L, int index) {
    return lua_isnoneornil(L, index) ? (long long)lua_rawlen(L, 1) : luaL_checkinteger(L, index);
}

int budgetedConcat(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    luaL_optlstring(L, 2, "", nullptr);
    const long long first = luaL_optinteger(L, 3, 1);
    charge(L, 1 + elementsWalked(L, first, lastArg(L, 4)));
    return callLibrary(L);
}

int budgetedUnpack(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const long long first = luaL_optinteger(L, 2, 1);
    const long long last = lastArg(L, 3);
    if (last >= first) charge(L, 1 + atMost(last - first + 1, MOST_VALUES));
    return callLibrary(L);
}

// table.insert and table.remove move the elements after the position.
int budgetedShift(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    charge(L, 1 + (long long)lua_rawlen(L, 1));
    return callLibrary(L);
}

int budgetedPack(lua_State* L) {
    charge(L, 1 + lua_gettop(L));
    return callLibrary(L);
}

// The default order of table.sort, paying for each comparison: a string
// comparison walks the shorter string.
int budgetedLessThan(lua_State* L) {
    long long units = 1;
    if (lua_type(L, 1) == LUA_TSTRING && lua_type(L, 2) == LUA_TSTRING) {
        const size_t a = lua_rawlen(L, 1), b = lua_rawlen(L, 2);
        units += (long long)(a < b ? a : b);
    }
    charge(L, units);
    lua_pushboolean(L, lua_compare(L, 1, 2, LUA_OPLT));
    return 1;
}

int budgetedSort(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const long long n = (long long)lua_rawlen(L, 1);
    long long depth = 1;
    while ((1LL << depth) < n) ++depth;
    if (!lua_isnoneornil(L, 2)) {
        luaL_checktype(L, 2, LUA_TFUNCTION);
    } else {
        lua_settop(L, 1);
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushcclosure(L, budgetedLessThan, 1);
    }
    charge(L, 1 + n * depth);
    return callLibrary(L);
}

// select hands back the arguments after the index.
int budgetedSelect(lua_State* L) {
    const int n = lua_gettop(L);
    if (lua_type(L, 1) == LUA_TSTRING && *lua_tostring(L, 1) == '#') {
        lua_pushinteger(L, n - 1);
        return 1;
    }
    int i = luaL_checkint(L, 1);
    if (i < 0)
        i = n + i;
    else if (i > n)
        i = n;
    luaL_argcheck(L, 1 <= i, 1, "index out of range");
    charge(L, 1 + n - i);
    return n - i;
}

int budgetedTonumber(lua_State* L) {
    if (lua_type(L, 1) == LUA_TSTRING) charge(L, 1 + (long long)lua_rawlen(L, 1) / 4);
    if (!lua_isnoneornil(L, 2)) {
        luaL_checklstring(L, 1, nullptr);
        const int base = luaL_checkint(L, 2);
        luaL_argcheck(L, 2 <= base && base <= 36, 2, "base out of range");
    }
    luaL_checkany(L, 1);
    return callLibrary(L);
}

// A print's own work beside its 16 units an argument, measured: the call,
// the lookup of tostring and the line's writes (300,000 print('') take 4.8
// frames of 30 clears, about 46 units each beside a plain loop's).
constexpr long long PRINT_CALL_UNITS = 30;

// print, as the library's (the global tostring of each argument, tabs
// between, the line end), paid for by the bytes it writes, what __tostring
// answers included, and written only whole and within the app's output
// allowance. A conversion that fails writes nothing.
int allowancePrint(lua_State* L) {
    const int n = lua_gettop(L);
    charge(L, PRINT_CALL_UNITS + 16LL * n);
    luaL_checkstack(L, n + 3, "too many arguments to print");
    lua_getglobal(L, "tostring");
    size_t lineBytes = 1;  // the line end
    for (int i = 1; i <= n; ++i) {
        lua_pushvalue(L, n + 1);
        lua_pushvalue(L, i);
        lua_callk(L, 1, 1, 0, nullptr);
        size_t length = 0;
        if (lua_tolstring(L, -1, &length) == nullptr)
            return luaL_error(L, LUA_QL("tostring") " must return a string to " LUA_QL("print"));
        charge(L, (long long)length);
        lineBytes += length + (i > 1 ? 1 : 0);
    }
    if (!takeScriptOutput(lineBytes)) return 0;
    for (int i = 1; i <= n; ++i) {
        size_t length = 0;
        const char* text = lua_tolstring(L, n + 1 + i, &length);
        if (i > 1) std::fwrite("\t", 1, 1, stdout);
        std::fwrite(text, 1, length, stdout);
    }
    std::fwrite("\n", 1, 1, stdout);
    return 0;
}

// collectgarbage: a collection or a step walks the heap and is paid for;
// the pace and the mode stay the library's defaults (a pause of 0 and a
// huge step multiplier would make every allocation a full collection).
int budgetedCollectgarbage(lua_State* L) {
    static const char* const options[] = {"stop",         "restart",     "collect",    "count",
                                          "step",         "setpause",    "setstepmul", "isrunning",
                                          "generational", "incremental", nullptr};
    const int option = luaL_checkoption(L, 1, "collect", options);
    const long long heapUnits = 1 + (long long)lua_gc(L, LUA_GCCOUNT, 0) * 1024 / 16;
    switch (option) {
        case 2:  // collect
        case 4:  // step
            charge(L, heapUnits);
            return callLibrary(L);
        case 5:    // setpause
        case 6: {  // setstepmul: answer the setting, keep it
            const int what = option == 5 ? LUA_GCSETPAUSE : LUA_GCSETSTEPMUL;
            luaL_optint(L, 2, 0);
            const int current = lua_gc(L, what, 100);
            lua_gc(L, what, current);
            lua_pushinteger(L, current);
            return 1;
        }
        case 8:  // generational
        case 9:  // incremental
            lua_pushinteger(L, 0);
            return 1;
        default: return callLibrary(L);
    }
}

// setmetatable without finalization: __gc is taken out of the metatable
// while it is set (Lua marks an object for finalization only then) and put
// back after. The checks and messages are the library's.
int setmetatableWithoutFinalizer(lua_State* L) {
    const int type = lua_type(L, 2);
    luaL_checktype(L, 1, LUA_TTABLE);
    luaL_argcheck(L, type == LUA_TNIL || type == LUA_TTABLE, 2, "nil or table expected");
    if (luaL_getmetafield(L, 1, "__metatable"))
        return luaL_error(L, "cannot change a protected metatable");
    lua_settop(L, 2);
    if (type == LUA_TTABLE) {
        lua_pushliteral(L, "__gc");
        lua_rawget(L, 2);  // 3: the finalizer, or nil
        lua_pushliteral(L, "__gc");
        lua_pushnil(L);
        lua_rawset(L, 2);
    }
    lua_pushvalue(L, 2);
    lua_setmetatable(L, 1);
    if (type == LUA_TTABLE && !lua_isnil(L, 3)) {
        lua_pushliteral(L, "__gc");
        lua_pushvalue(L, 3);
        lua_rawset(L, 2);
    }
    lua_settop(L, 1);
    return 1;
}

// xpcall with its message handler called once the failed call has been
// left. The library calls the handler where the error was raised, and an
// error raised by the budget's hook is raised with hooks off: a handler
// that loops would run unbudgeted. With no debug library a handler cannot
// look at the stack it would have seen, so only its place changes. As in
// the library, a memory error skips the handler and a failing handler
// gives "error in error handling".
int xpcallHandlingAfter(lua_State* L) {
    const int n = lua_gettop(L);
    luaL_argcheck(L, n >= 2, 2, "value expected");
    lua_pushvalue(L, 1);  // 1: the handler, 2: the function, then its arguments
    lua_copy(L, 2, 1);
    lua_replace(L, 2);
    const int status = lua_pcallk(L, n - 2, LUA_MULTRET, 0, 0, nullptr);
    if (status == LUA_OK) {
        lua_pushboolean(L, 1);
        lua_replace(L, 1);
        return lua_gettop(L);
    }
    if (status == LUA_ERRRUN) {
        lua_pushvalue(L, 1);
        lua_insert(L, -2);  // the handler, then the error
        if (lua_pcallk(L, 1, 1, 0, 0, nullptr) != LUA_OK) {
            lua_pop(L, 1);
            lua_pushliteral(L, "error in error handling");
        }
    }
    lua_pushboolean(L, 0);
    lua_replace(L, 1);
    lua_settop(L, 2);  // false and the message
    return 2;
}

// load's reader, bounded: upvalue 1 the budget, 2 the script's reader,
// 3 the bytes it has returned so far.
int boundedReader(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_callk(L, 0, 1, 0, nullptr);
    // load takes a number as its text, so a number is counted as one too.
    const int type = lua_type(L, -1);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return 1;  // the end, or load's own error
    size_t length = 0;
    lua_tolstring(L, -1, &length);
    const long long bytes = (long long)length;
    const long long total = (long long)lua_tointegerx(L, lua_upvalueindex(3), nullptr) + bytes;
    if (total > (long long)VANTU_SCRIPT_CHUNK_BYTES) return luaL_error(L, "chunk too large");
    lua_pushinteger(L, (lua_Integer)total);
    lua_replace(L, lua_upvalueindex(3));
    charge(L, 1 + bytes * VANTU_SCRIPT_UNITS_PER_CHUNK_BYTE);
    return 1;
}

// load: text only, bounded and paid for by the byte.
int boundedLoad(lua_State* L) {
    const int type = lua_type(L, 1);
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
        size_t length = 0;
        lua_tolstring(L, 1, &length);
        if (length > VANTU_SCRIPT_CHUNK_BYTES) {
            lua_pushnil(L);
            lua_pushliteral(L, "chunk too large");
            return 2;
        }
        charge(L, 1 + (long long)length * VANTU_SCRIPT_UNITS_PER_CHUNK_BYTE);
    } else {
        luaL_checktype(L, 1, LUA_TFUNCTION);
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushvalue(L, 1);
        lua_pushinteger(L, 0);
        lua_pushcclosure(L, boundedReader, 3);
        lua_replace(L, 1);
    }
    luaL_optlstring(L, 2, nullptr, nullptr);
    if (lua_gettop(L) < 3) lua_settop(L, 3);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    return callLibrary(L);
}

// Replaces field `name` of the table on top with `wrapper`, closing over
// the budget and the field's own value.
void wrapField(lua_State* L, StepBudget* budget, const char* name, lua_CFunction wrapper) {
    lua_pushlightuserdata(L, budget);
    lua_getfield(L, -2, name);
    lua_pushcclosure(L, wrapper, 2);
    lua_setfield(L, -2, name);
}

void removeField(lua_State* L, const char* name) {
    lua_pushnil(L);
    lua_setfield(L, -2, name);
}

}  // namespace

void openScriptLibraries(lua_State* L, StepBudget* budget) {
    const luaL_Reg libraries[] = {{"_G", luaopen_base},
                                  {"table", luaopen_table},
                                  {"string", luaopen_string},
                                  {"bit32", luaopen_bit32},
                                  {"math", luaopen_math}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_pop(L, 1);
    }

    lua_pushglobaltable(L);
    // What the 5.1 compatibility build adds, so scripts see plain 5.2; and
    // the two ways to read the machine's files.
    for (const char* name :
         {"unpack", "loadstring", "module", "setfenv", "getfenv", "dofile", "loadfile"})
        removeField(L, name);
    wrapField(L, budget, "load", boundedLoad);
    wrapField(L, budget, "setmetatable", setmetatableWithoutFinalizer);
    wrapField(L, budget, "collectgarbage", budgetedCollectgarbage);
    wrapField(L, budget, "select", budgetedSelect);
    wrapField(L, budget, "tonumber", budgetedTonumber);
    wrapField(L, budget, "print", allowancePrint);
    wrapField(L, budget, "xpcall", xpcallHandlingAfter);
    lua_pop(L, 1);

    lua_getglobal(L, "table");
    removeField(L, "maxn");
    removeField(L, "getn");
    wrapField(L, budget, "concat", budgetedConcat);
    wrapField(L, budget, "unpack", budgetedUnpack);
    wrapField(L, budget, "insert", budgetedShift);
    wrapField(L, budget, "remove", budgetedShift);
    wrapField(L, budget, "pack", budgetedPack);
    wrapField(L, budget, "sort", budgetedSort);
    lua_pop(L, 1);

    lua_getglobal(L, "string");
    removeField(L, "gfind");
    wrapField(L, budget, "rep", budgetedRep);
    wrapField(L, budget, "byte", budgetedByte);
    lua_pop(L, 1);

    lua_getglobal(L, "math");
    removeField(L, "log10");
    removeField(L, "mod");
    lua_pop(L, 1);
}
