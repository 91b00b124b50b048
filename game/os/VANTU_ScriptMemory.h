// Script states with a memory cap: a counting allocator refuses any growth
// past the limit, and any single block larger than VANTU_SCRIPT_BLOCK,
// which Lua turns into its memory error (after one emergency collection),
// so a runaway string or table ends the app, not the game. The block cap
// keeps every string, table part and the stack small enough that no single
// instruction working through one (a comparison, a copy) holds the frame.
// What the state allocates, and every refusal (whose emergency collection
// walks the whole heap), is charged to a work budget.
#pragma once

#include <cstddef>

struct lua_State;
struct StepBudget;

// What one script app may hold, and its largest single block.
constexpr size_t VANTU_SCRIPT_MEMORY = size_t(64) << 20;
constexpr size_t VANTU_SCRIPT_BLOCK = size_t(1) << 20;

// A new state whose allocations stay within `limit` bytes and charge
// `budget` (which may be null); null when even the empty state does not fit.
lua_State* newCappedScriptState(size_t limit, StepBudget* budget = nullptr);
// Bytes the state holds now.
size_t cappedScriptMemoryUsed(lua_State* L);
// Closes a state made by newCappedScriptState and frees its counter.
void closeCappedScriptState(lua_State* L);
