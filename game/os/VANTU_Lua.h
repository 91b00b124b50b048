// The twenty script bindings: the app drawing API, the sound effects, EXIT
// and the shared-cartridge values, each a LUA_ function that checks its
// argument count (and ids, keys, text) and answers its results. A wrong call
// does nothing and returns nothing. Depends on the API, the sound bank and
// the game-state globals.
#pragma once

struct lua_State;

// Sets the twenty bindings as globals, in the API's order.
void registerVantuBindings(lua_State* L);

// Number of bindings (counted from their table) and the global name of each,
// in registration order.
extern const int VANTU_BINDING_COUNT;
const char* vantuBindingName(int index);
