// The script apps' string.find, match, gmatch and gsub: the library's
// pattern semantics, but every matching step is charged to the budget of the
// running call, so a backtracking pattern ends in "script ran too long"
// instead of holding the game.
#pragma once

#include "VANTU_ScriptBudget.h"

struct lua_State;

// Replaces the four pattern functions of the string table (which the string
// metatable's __index also is) with the budgeted ones. `budget` must outlive
// the state.
void installBudgetedPatterns(lua_State* L, StepBudget* budget);
