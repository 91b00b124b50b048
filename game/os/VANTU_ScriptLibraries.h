// The libraries a script app sees: base, table, string, bit32 and math, as
// plain 5.2 (without the 5.1 leftovers), made safe for a hostile script:
// - no file access: dofile and loadfile are gone;
// - load takes text only, at most VANTU_SCRIPT_CHUNK_BYTES in all (a string
//   or everything its reader function returns);
// - setmetatable never marks an object for finalization (finalizers run
//   where no budget reaches: at collections and at the state's close); the
//   script still sees __gc in its own metatable;
// - collectgarbage cannot change the collector's pace or mode;
// - every library function whose work grows with its arguments beyond what
//   it allocates charges the call's budget for it.
#pragma once

#include <cstddef>

struct lua_State;
struct StepBudget;

// The largest chunk a script app may be or load.
constexpr size_t VANTU_SCRIPT_CHUNK_BYTES = size_t(256) << 10;
// Units charged per byte of a chunk compiled.
constexpr long long VANTU_SCRIPT_UNITS_PER_CHUNK_BYTE = 16;

void openScriptLibraries(lua_State* L, StepBudget* budget);
