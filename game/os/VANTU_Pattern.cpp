// Budgeted pattern functions. See VANTU_Pattern.h.
// The matcher follows the library's own algorithm and messages step for step
// (the differential test holds them to it); the only addition is step(),
// charged wherever the work grows. Errors leave through lua_error, so no
// object with a destructor lives on these frames.
#include "VANTU_Pattern.h"

#include <lua5.2/lua.hpp>

#include <cctype>
#include <cstddef>
#include <cstring>

namespace {

constexpr int CAP_UNFINISHED = -1;
constexpr int CAP_POSITION = -2;
constexpr char ESC = '%';
constexpr const char* SPECIALS = "^$*+?.([%-";
constexpr int MAX_CAPTURES = 32;
constexpr int MAX_MATCH_DEPTH = 200;

unsigned char uchar(char c) { return (unsigned char)c; }

struct MatchState {
    int matchdepth;
    const char* src_init;
    const char* src_end;
    const char* p_end;
    lua_State* L;
    StepBudget* budget;
    int level;
    struct {
        const char* init;
        ptrdiff_t len;
    } capture[MAX_CAPTURES];
};

void step(lua_State* L, StepBudget* budget, long long count) {
    budget->used += count;
    if (!budget->isSpent()) return;
    if (budget->spent) budget->spent(L);
    luaL_error(L, "script ran too long");
}

void step(MatchState* ms, long long count = 1) { step(ms->L, ms->budget, count); }

StepBudget* budgetOf(lua_State* L) {
    return static_cast<StepBudget*>(lua_touserdata(L, lua_upvalueindex(1)));
}

const char* match(MatchState* ms, const char* s, const char* p);

int check_capture(MatchState* ms, int l) {
    l -= '1';
    if (l < 0 || l >= ms->level || ms->capture[l].len == CAP_UNFINISHED)
        return luaL_error(ms->L, "invalid capture index %%%d", l + 1);
    return l;
}

int capture_to_close(MatchState* ms) {
    int level = ms->level;
    for (level--; level >= 0; level--)
        if (ms->capture[level].len == CAP_UNFINISHED) return level;
    return luaL_error(ms->L, "invalid pattern capture");
}

const char* classEnd(MatchState* ms, const char* p) {
    switch (*p++) {
        case ESC:
            if (p == ms->p_end) luaL_error(ms->L, "malformed pattern (ends with '%%')");
            return p + 1;
        case '[':
            if (*p == '^') p++;
            do {  // look for the closing ']'
                if (p == ms->p_end) luaL_error(ms->L, "malformed pattern (missing ']')");
                if (*(p++) == ESC && p < ms->p_end) p++;  // skip escapes such as '%]'
            } while (*p != ']');
            return p + 1;
        default: return p;
    }
}

int match_class(int c, int cl) {
    int res;
    switch (tolower(cl)) {
        case 'a': res = isalpha(c); break;
        case 'c': res = iscntrl(c); break;
        case 'd': res = isdigit(c); break;
        case 'g': res = isgraph(c); break;
        case 'l': res = islower(c); break;
        case 'p': res = ispunct(c); break;
        case 's': res = isspace(c); break;
        case 'u': res = isupper(c); break;
        case 'w': res = isalnum(c); break;
        case 'x': res = isxdigit(c); break;
        case 'z': res = (c == 0); break;
        default: return cl == c;
    }
    if (isupper(cl)) res = !res;
    return res;
}

int matchbracketclass(int c, const char* p, const char* ec) {
    int sig = 1;
    if (*(p + 1) == '^') {
        sig = 0;
        p++;
    }
    while (++p < ec) {
        if (*p == ESC) {
            p++;
            if (match_class(c, uchar(*p))) return sig;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if (uchar(*(p - 2)) <= c && c <= uchar(*p)) return sig;
        } else if (uchar(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

int singlematch(MatchState* ms, const char* s, const char* p, const char* ep) {
    if (s >= ms->src_end) return 0;
    int c = uchar(*s);
    switch (*p) {
        case '.': return 1;
        case ESC: return match_class(c, uchar(*(p + 1)));
        case '[': return matchbracketclass(c, p, ep - 1);
        default: return uchar(*p) == c;
    }
}

const char* matchbalance(MatchState* ms, const char* s, const char* p) {
    if (p >= ms->p_end - 1) luaL_error(ms->L, "malformed pattern (missing arguments to '%%b')");
    if (*s != *p) return nullptr;
    int b = *p;
    int e = *(p + 1);
    int cont = 1;
    while (++s < ms->src_end) {
        step(ms);
        if (*s == e) {
            if (--cont == 0) return s + 1;
        } else if (*s == b) {
            cont++;
        }
    }
    return nullptr;
}

const char* max_expand(MatchState* ms, const char* s, const char* p, const char* ep) {
    ptrdiff_t i = 0;
    while (singlematch(ms, s + i, p, ep)) {
        step(ms);
        i++;
    }
    while (i >= 0) {  // try the most repetitions first
        const char* res = match(ms, s + i, ep + 1);
        if (res) return res;
        i--;
    }
    return nullptr;
}

const char* min_expand(MatchState* ms, const char* s, const char* p, const char* ep) {
    for (;;) {
        const char* res = match(ms, s, ep + 1);
        if (res != nullptr) return res;
        if (!singlematch(ms, s, p, ep)) return nullptr;
        s++;
    }
}

const char* start_capture(MatchState* ms, const char* s, const char* p, int what) {
    int level = ms->level;
    if (level >= MAX_CAPTURES) luaL_error(ms->L, "too many captures");
    ms->capture[level].init = s;
    ms->capture[level].len = what;
    ms->level = level + 1;
    const char* res = match(ms, s, p);
    if (res == nullptr) ms->level--;
    return res;
}

const char* end_capture(MatchState* ms, const char* s, const char* p) {
    int l = capture_to_close(ms);
    ms->capture[l].len = s - ms->capture[l].init;
    const char* res = match(ms, s, p);
    if (res == nullptr) ms->capture[l].len = CAP_UNFINISHED;
    return res;
}

const char* match_capture(MatchState* ms, const char* s, int l) {
    l = check_capture(ms, l);
    size_t len = (size_t)ms->capture[l].len;
    step(ms, (long long)len);
    if ((size_t)(ms->src_end - s) >= len && memcmp(ms->capture[l].init, s, len) == 0)
        return s + len;
    return nullptr;
}

// Where the match goes after one pattern item: on from `s` with the rest of
// the pattern at `p`, or, with `p` null, done, `s` being its answer (null for
// no match).
struct Next {
    const char* s;
    const char* p;
};

Next done(const char* s) { return {s, nullptr}; }

// Continues at `p` past the item when the item matched.
Next onIfMatched(const char* s, const char* p) { return s != nullptr ? Next{s, p} : done(nullptr); }

// A single-character class at `p` with its optional suffix (?, +, *, -).
Next matchClassItem(MatchState* ms, const char* s, const char* p) {
    const char* ep = classEnd(ms, p);
    const int m = s < ms->src_end && singlematch(ms, s, p, ep);
    switch (*ep) {
        case '?': {
            const char* res = m ? match(ms, s + 1, ep + 1) : nullptr;
            return res != nullptr ? done(res) : Next{s, ep + 1};
        }
        case '+': return done(m ? max_expand(ms, s + 1, p, ep) : nullptr);
        case '*': return done(max_expand(ms, s, p, ep));
        case '-': return done(min_expand(ms, s, p, ep));
        default: return m ? Next{s + 1, ep} : done(nullptr);
    }
}

// %f[set] at `p`: the place between a character outside the set and one in it.
Next matchFrontier(MatchState* ms, const char* s, const char* p) {
    p += 2;
    if (*p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
    const char* ep = classEnd(ms, p);
    const char previous = (s == ms->src_init) ? '\0' : *(s - 1);
    if (!matchbracketclass(uchar(previous), p, ep - 1) && matchbracketclass(uchar(*s), p, ep - 1))
        return Next{s, ep};
    return done(nullptr);
}

// %b, %f or a back reference at `p`; any other escape is a class.
bool isSpecialEscape(char c) { return c == 'b' || c == 'f' || (c >= '0' && c <= '9'); }

Next matchSpecialEscape(MatchState* ms, const char* s, const char* p) {
    const char c = *(p + 1);
    if (c == 'b') return onIfMatched(matchbalance(ms, s, p + 2), p + 4);
    if (c == 'f') return matchFrontier(ms, s, p);
    return onIfMatched(match_capture(ms, s, uchar(c)), p + 2);
}

// One pattern item at `p`. Every class item leaves by the one call at the
// end, which keeps the matcher's inner loop inline.
Next matchItem(MatchState* ms, const char* s, const char* p) {
    switch (*p) {
        case '(':
            return done(*(p + 1) == ')' ? start_capture(ms, s, p + 2, CAP_POSITION)
                                        : start_capture(ms, s, p + 1, CAP_UNFINISHED));
        case ')': return done(end_capture(ms, s, p + 1));
        case '$':
            if (p + 1 == ms->p_end) return done(s == ms->src_end ? s : nullptr);
            break;  // inside the pattern, a plain character
        case ESC:
            if (isSpecialEscape(*(p + 1))) return matchSpecialEscape(ms, s, p);
            break;  // an escaped class
        default: break;
    }
    return matchClassItem(ms, s, p);
}

const char* match(MatchState* ms, const char* s, const char* p) {
    if (ms->matchdepth-- == 0) luaL_error(ms->L, "pattern too complex");
    // An item that goes on is taken here rather than by a deeper call.
    for (;;) {
        step(ms);
        if (p == ms->p_end) break;
        const Next next = matchItem(ms, s, p);
        s = next.s;
        if (next.p == nullptr) break;
        p = next.p;
    }
    ms->matchdepth++;
    return s;
}

void prepareState(MatchState& ms, lua_State* L, const char* s, size_t ls, const char* p,
                  size_t lp) {
    ms.L = L;
    ms.budget = budgetOf(L);
    ms.matchdepth = MAX_MATCH_DEPTH;
    ms.src_init = s;
    ms.src_end = s + ls;
    ms.p_end = p + lp;
    ms.level = 0;
}

void push_onecapture(MatchState* ms, int i, const char* s, const char* e) {
    if (i >= ms->level) {
        if (i == 0)
            lua_pushlstring(ms->L, s, e - s);  // the whole match
        else
            luaL_error(ms->L, "invalid capture index");
    } else {
        ptrdiff_t l = ms->capture[i].len;
        if (l == CAP_UNFINISHED) luaL_error(ms->L, "unfinished capture");
        if (l == CAP_POSITION)
            lua_pushinteger(ms->L, ms->capture[i].init - ms->src_init + 1);
        else
            lua_pushlstring(ms->L, ms->capture[i].init, l);
    }
}

int push_captures(MatchState* ms, const char* s, const char* e) {
    int nlevels = (ms->level == 0 && s) ? 1 : ms->level;
    luaL_checkstack(ms->L, nlevels, "too many captures");
    for (int i = 0; i < nlevels; i++) push_onecapture(ms, i, s, e);
    return nlevels;
}

size_t posrelat(ptrdiff_t pos, size_t len) {
    if (pos >= 0) return (size_t)pos;
    if (0u - (size_t)pos > len) return 0;
    return len - ((size_t)-pos) + 1;
}

int nospecials(const char* p, size_t l) {
    size_t upto = 0;
    do {
        if (strpbrk(p + upto, SPECIALS)) return 0;
        upto += strlen(p + upto) + 1;  // there may be more after a '\0'
    } while (upto <= l);
    return 1;
}

// Plain search; every candidate position costs its comparison.
const char* lmemfind(lua_State* L, const char* s1, size_t l1, const char* s2, size_t l2) {
    if (l2 == 0) return s1;
    if (l2 > l1) return nullptr;
    StepBudget* budget = budgetOf(L);
    l2--;
    l1 = l1 - l2;
    const char* init;
    while (l1 > 0 && (init = (const char*)memchr(s1, *s2, l1)) != nullptr) {
        step(L, budget, 1 + (long long)l2 / 16);
        init++;
        if (memcmp(init, s2 + 1, l2) == 0) return init - 1;
        l1 -= init - s1;
        s1 = init;
    }
    return nullptr;
}

int str_find_aux(lua_State* L, int find) {
    size_t ls, lp;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    size_t init = posrelat(luaL_optinteger(L, 3, 1), ls);
    if (init < 1) {
        init = 1;
    } else if (init > ls + 1) {
        lua_pushnil(L);
        return 1;
    }
    if (find && (lua_toboolean(L, 4) || nospecials(p, lp))) {
        const char* s2 = lmemfind(L, s + init - 1, ls - init + 1, p, lp);
        if (s2) {
            lua_pushinteger(L, s2 - s + 1);
            lua_pushinteger(L, s2 - s + lp);
            return 2;
        }
    } else {
        MatchState ms;
        const char* s1 = s + init - 1;
        int anchor = (*p == '^');
        if (anchor) {
            p++;
            lp--;
        }
        prepareState(ms, L, s, ls, p, lp);
        do {
            ms.level = 0;
            const char* res = match(&ms, s1, p);
            if (res != nullptr) {
                if (find) {
                    lua_pushinteger(L, s1 - s + 1);
                    lua_pushinteger(L, res - s);
                    return push_captures(&ms, nullptr, nullptr) + 2;
                }
                return push_captures(&ms, s1, res);
            }
        } while (s1++ < ms.src_end && !anchor);
    }
    lua_pushnil(L);
    return 1;
}

int str_find(lua_State* L) { return str_find_aux(L, 1); }

int str_match(lua_State* L) { return str_find_aux(L, 0); }

int gmatch_aux(lua_State* L) {
    MatchState ms;
    size_t ls, lp;
    const char* s = lua_tolstring(L, lua_upvalueindex(2), &ls);
    const char* p = lua_tolstring(L, lua_upvalueindex(3), &lp);
    prepareState(ms, L, s, ls, p, lp);
    for (const char* src = s + (size_t)lua_tointeger(L, lua_upvalueindex(4)); src <= ms.src_end;
         src++) {
        ms.level = 0;
        const char* e = match(&ms, src, p);
        if (e != nullptr) {
            size_t newstart = e - s;
            if (e == src) newstart++;  // an empty match moves on by one
            lua_pushinteger(L, (lua_Integer)newstart);
            lua_replace(L, lua_upvalueindex(4));
            return push_captures(&ms, src, e);
        }
    }
    return 0;
}

int gmatch(lua_State* L) {
    luaL_checkstring(L, 1);
    luaL_checkstring(L, 2);
    lua_settop(L, 2);
    lua_pushvalue(L, lua_upvalueindex(1));  // the budget, first upvalue as everywhere
    lua_insert(L, 1);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, gmatch_aux, 4);
    return 1;
}

void add_s(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    size_t l;
    const char* news = lua_tolstring(ms->L, 3, &l);
    for (size_t i = 0; i < l; i++) {
        if (news[i] != ESC) {
            luaL_addchar(b, news[i]);
        } else {
            i++;  // skip the escape
            if (!isdigit(uchar(news[i]))) {
                if (news[i] != ESC)
                    luaL_error(ms->L, "invalid use of '%c' in replacement string", ESC);
                luaL_addchar(b, news[i]);
            } else if (news[i] == '0') {
                luaL_addlstring(b, s, e - s);
            } else {
                push_onecapture(ms, news[i] - '1', s, e);
                luaL_addvalue(b);
            }
        }
    }
}

void add_value(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    lua_State* L = ms->L;
    switch (lua_type(L, 3)) {
        case LUA_TFUNCTION: {
            lua_pushvalue(L, 3);
            int n = push_captures(ms, s, e);
            lua_call(L, n, 1);
            break;
        }
        case LUA_TTABLE:
            push_onecapture(ms, 0, s, e);
            lua_gettable(L, 3);
            break;
        default:  // a number or a string
            add_s(ms, b, s, e);
            return;
    }
    if (!lua_toboolean(L, -1)) {  // nil or false keeps the original text
        lua_pop(L, 1);
        lua_pushlstring(L, s, e - s);
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    }
    luaL_addvalue(b);
}

int str_gsub(lua_State* L) {
    size_t srcl, lp;
    const char* src = luaL_checklstring(L, 1, &srcl);
    const char* p = luaL_checklstring(L, 2, &lp);
    int tr = lua_type(L, 3);
    size_t max_s = luaL_optinteger(L, 4, srcl + 1);
    int anchor = (*p == '^');
    size_t n = 0;
    MatchState ms;
    luaL_Buffer b;
    luaL_argcheck(L,
                  tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE,
                  3, "string/function/table expected");
    luaL_buffinit(L, &b);
    if (anchor) {
        p++;
        lp--;
    }
    prepareState(ms, L, src, srcl, p, lp);
    while (n < max_s) {
        ms.level = 0;
        const char* e = match(&ms, src, p);
        if (e) {
            n++;
            add_value(&ms, &b, src, e);
        }
        if (e && e > src)
            src = e;
        else if (src < ms.src_end)
            luaL_addchar(&b, *src++);
        else
            break;
        if (anchor) break;
    }
    luaL_addlstring(&b, src, ms.src_end - src);
    luaL_pushresult(&b);
    lua_pushinteger(L, (lua_Integer)n);
    return 2;
}

}  // namespace

void installBudgetedPatterns(lua_State* L, StepBudget* budget) {
    const luaL_Reg functions[] = {{"find", str_find},
                                  {"match", str_match},
                                  {"gmatch", gmatch},
                                  {"gsub", str_gsub},
                                  {nullptr, nullptr}};
    lua_getglobal(L, "string");
    lua_pushlightuserdata(L, budget);
    luaL_setfuncs(L, functions, 1);
    lua_pop(L, 1);
}
