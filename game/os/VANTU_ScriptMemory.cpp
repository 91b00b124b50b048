// Memory-capped script states. See VANTU_ScriptMemory.h.
#include "VANTU_ScriptMemory.h"

#include <lua5.2/lua.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

struct ScriptMemory {
    size_t used = 0;
    size_t limit = 0;
};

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
    if (nsize > old && nsize - old > memory->limit - memory->used) return nullptr;
    void* block = std::realloc(ptr, nsize);
    if (block == nullptr) return nullptr;
    memory->used = memory->used - old + nsize;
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

lua_State* newCappedScriptState(size_t limit) {
    ScriptMemory* memory = new ScriptMemory;
    memory->limit = limit;
    lua_State* L = lua_newstate(cappedAlloc, memory);
    if (L == nullptr) {
        delete memory;
        return nullptr;
    }
    lua_atpanic(L, panic);
    return L;
}

size_t cappedScriptMemoryUsed(lua_State* L) { return memoryOf(L)->used; }

void closeCappedScriptState(lua_State* L) {
    if (L == nullptr) return;
    ScriptMemory* memory = memoryOf(L);
    lua_close(L);
    delete memory;
}
