// The switch of the one-build mutation check (scripts/mutation), included
// before every source of the instrumented copy. The header the check writes
// for the copy (build-mutants/Mutant.h) defines MUTANT_SITES and the names of
// the two environment variables, then includes this one.
#pragma once
#ifdef __cplusplus
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MUTANT_SITES
#error "MUTANT_SITES (the number of sites) comes from the header the check writes"
#endif

namespace mutant {
constexpr int kSites = MUTANT_SITES;

struct State {
    int active = -1;
    unsigned char* reached = nullptr;
};

// Read once, on first use, whatever the order of static initialisers.
inline State& state() {
    static State s = [] {
        State fresh;
        if (const char* id = std::getenv(MUTANT_ACTIVE_VARIABLE)) fresh.active = std::atoi(id);
        if (const char* dir = std::getenv(MUTANT_REACH_VARIABLE)) {
            // One file a process, mapped, so a crash or _exit keeps what it reached.
            char path[4096];
            std::snprintf(path, sizeof path, "%s/%d", dir, static_cast<int>(getpid()));
            int fd = open(path, O_RDWR | O_CREAT, 0644);
            if (fd >= 0 && ftruncate(fd, kSites) == 0) {
                void* map = mmap(nullptr, kSites, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
                if (map != MAP_FAILED) fresh.reached = static_cast<unsigned char*>(map);
            }
            if (fd >= 0) close(fd);
        }
        return fresh;
    }();
    return s;
}

inline bool on(int id) {
    State& s = state();
    if (s.reached) s.reached[id] = 1;
    return s.active == id;
}

// a <mutant::lt{7}> b compares as a < b, or as a >= b when fault 7 is on.
template <class Op, class L> struct Left { const L& left; Op op; };
#define MUTANT_COMPARISON(NAME, FIRST, SECOND, ORIGINAL, FAULTY)                      \
    struct NAME { int id; };                                                         \
    template <class L> Left<NAME, L> operator FIRST(const L& l, NAME op) { return {l, op}; } \
    template <class L, class R> bool operator SECOND(const Left<NAME, L>& l, const R& r) { \
        return on(l.op.id) ? (l.left FAULTY r) : (l.left ORIGINAL r);                 \
    }
MUTANT_COMPARISON(lt, <, >, <, >=)
MUTANT_COMPARISON(gt, <, >, >, <=)
MUTANT_COMPARISON(le, <, >, <=, >)
MUTANT_COMPARISON(ge, <, >, >=, <)
MUTANT_COMPARISON(eq, ==, ==, ==, !=)
MUTANT_COMPARISON(ne, !=, !=, !=, ==)
#undef MUTANT_COMPARISON
}  // namespace mutant
#endif
