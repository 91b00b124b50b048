// Script states with a memory cap: a counting allocator refuses any growth
// past the limit, which Lua turns into its memory error (after one emergency
// collection), so a runaway string or table ends the app, not the game.
#pragma once

#include <cstddef>

struct lua_State;

// What one script app may hold.
constexpr size_t VANTU_SCRIPT_MEMORY = size_t(64) << 20;

// A new state whose allocations stay within `limit` bytes; null when even
// the empty state does not fit.
lua_State* newCappedScriptState(size_t limit);
// Bytes the state holds now.
size_t cappedScriptMemoryUsed(lua_State* L);
// Closes a state made by newCappedScriptState and frees its counter.
void closeCappedScriptState(lua_State* L);
