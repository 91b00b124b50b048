// Memory-capped script states. See VANTU_ScriptMemory.h.
#include "VANTU_ScriptMemory.h"

#include <lua5.2/lua.hpp>

#include <cstdio>
#include <cstdlib>

#include "VANTU_ScriptBudget.h"

namespace {

// Units charged per byte allocated (copying, filling and later collecting
// it), and per byte held when a block is refused.
constexpr size_t BYTES_PER_UNIT = 8;
constexpr size_t HELD_BYTES_PER_UNIT = 16;

struct ScriptMemory {
    size_t used = 0;
    size_t limit = 0;
    StepBudget* budget = nullptr;
    lua_State* state = nullptr;  // set once the state exists
};

void charge(ScriptMemory* memory, size_t units) {
    if (memory->budget && memory->state)
        noteScriptWork(memory->state, memory->budget, (long long)units);
}

// Lua's allocator contract: nsize 0 frees, a null ptr allocates (osize then
// tells the object's type, not a size).
void* cappedAlloc(void* ud, void* ptr, size_t osize, size_t nsize) {
    ScriptMemory* memory = static_cast<ScriptMemory*>(ud);
    const size_t old = ptr ? osize : 0;
    if (nsize == 0) {
        std::free(ptr);
        memory->used -= old;
        return nullptr;
    }
    if (nsize > old && (nsize > VANTU_SCRIPT_BLOCK || nsize - old > memory->limit - memory->used)) {
        charge(memory, memory->used / HELD_BYTES_PER_UNIT);
        return nullptr;
    }
    void* block = std::realloc(ptr, nsize);
    if (block == nullptr) return nullptr;
    memory->used = memory->used - old + nsize;
    if (nsize > old) charge(memory, (nsize - old) / BYTES_PER_UNIT);
    return block;
}

int panic(lua_State* L) {
    std::fprintf(stderr, "script state panic: %s\n", lua_tostring(L, -1));
    return 0;
}

ScriptMemory* memoryOf(lua_State* L) {
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    return static_cast<ScriptMemory*>(ud);
}

}  // namespace

lua_State* newCappedScriptState(size_t limit, StepBudget* budget) {
    ScriptMemory* memory = new ScriptMemory;
    memory->limit = limit;
    memory->budget = budget;
    lua_State* L = lua_newstate(cappedAlloc, memory);
    if (L == nullptr) {
        delete memory;
        return nullptr;
    }
    memory->state = L;
    lua_atpanic(L, panic);
    return L;
}

size_t cappedScriptMemoryUsed(lua_State* L) { return memoryOf(L)->used; }

void closeCappedScriptState(lua_State* L) {
    if (L == nullptr) return;
    ScriptMemory* memory = memoryOf(L);
    memory->state = nullptr;  // nothing is charged while the state goes
    lua_close(L);
    delete memory;
}
