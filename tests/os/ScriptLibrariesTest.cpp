// The libraries a script app sees, inside the real program: every wrapped
// function answers as the stock library does (results and error messages,
// checked against a plain Lua state), the safety changes hold (bounded
// load, no finalizers, the collector's pace kept), and each library call
// costs the app's budget what its work is worth, so an app is stopped
// neither sooner nor later than its calls deserve. One program per process.
#include <gtest/gtest.h>

#include <lua5.2/lua.hpp>

#include <cstdio>
#include <string>

#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTU_Pattern.h"
#include "VANTU_ScriptBudget.h"
#include "VANTU_ScriptLibraries.h"
#include "harness/OsTestSupport.h"

namespace {

class OsLibs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        ostest::launchToIdleDesktop(*h);
        h->writeFile("VANTU/libs.vantu",
                     "function open() end\nfunction run() end\n"
                     "function close() end\n");
        VANTUINSTANCE->refreshApplicationList();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, "libs.vantu"));
        ASSERT_NE(VANTUINSTANCE->scriptState, nullptr);
        h->tick();
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    static harness::Harness* h;
};

harness::Harness* OsLibs::h = nullptr;

// Runs a chunk and answers its results as text, joined by ",": "nil",
// booleans, numbers as %.14g, strings as they are, other values by type;
// "(n)" for n results, or "error: " and the message.
std::string evaluate(lua_State* L, const std::string& chunk) {
    lua_settop(L, 0);
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=chunk") != LUA_OK ||
        lua_pcall(L, 0, LUA_MULTRET, 0) != LUA_OK) {
        std::string error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
        lua_settop(L, 0);
        return "error: " + error;
    }
    const int n = lua_gettop(L);
    std::string out = "(" + std::to_string(n) + ")";
    for (int i = 1; i <= n; ++i) {
        out += i == 1 ? " " : ",";
        const int type = lua_type(L, i);
        if (type == LUA_TNIL)
            out += "nil";
        else if (type == LUA_TBOOLEAN)
            out += lua_toboolean(L, i) ? "true" : "false";
        else if (type == LUA_TNUMBER) {
            char number[32];
            std::snprintf(number, sizeof number, "%.14g", lua_tonumberx(L, i, nullptr));
            out += number;
        } else if (type == LUA_TSTRING) {
            size_t length = 0;
            const char* text = lua_tolstring(L, i, &length);
            out.append(text, length);
        } else
            out += lua_typename(L, type);
    }
    lua_settop(L, 0);
    return out;
}

// As one call of the running app's launch (its open), with the budget it
// would have.
std::string inApp(const std::string& chunk) {
    lua_State* L = VANTUINSTANCE->scriptState;
    if (L == nullptr) return "no app";
    startScriptFrame();
    beginScriptCall(L, VANTU_SCRIPT_BUDGET);
    std::string out = evaluate(L, chunk);
    endScriptCall();
    return out;
}

// The budget the running call has spent so far.
int unitsSpent(lua_State* L) {
    lua_pushinteger(L, (lua_Integer)scriptCallBudget()->used);
    return 1;
}

// Units the statements cost the app the second time they run (the first
// grows the stack and interns the strings they make), with the collector
// held so nothing but the call itself is counted; -1 when they fail. Both
// runs stand at the same height of the stack, which a collection between
// two chunks may have shrunk: the first run grows it for the second.
long long unitsOf(const std::string& setUp, const std::string& statements) {
    const std::string out =
        inApp("collectgarbage('stop') " + setUp + "\nlocal function f() " + statements +
              " end\nlocal before, spent f() before = UNITS() f() spent = UNITS() - before "
              "collectgarbage('restart') return spent");
    if (out.compare(0, 4, "(1) ") != 0) {
        ADD_FAILURE() << statements << ": " << out;
        return -1;
    }
    return std::stoll(out.substr(4));
}

TEST_F(OsLibs, WrappedLibraryFunctionsAnswerAsTheStockLibraryDoes) {
    lua_State* stock = luaL_newstate();
    ASSERT_NE(stock, nullptr);
    luaL_openlibs(stock);
    // Every result of each call, when a chunk makes several.
    const std::string ALL =
        "local function all(...) local t = table.pack(...) for i = 1, t.n do t[i] = tostring(t[i]) "
        "end "
        "return table.concat(t, ' ') end\n";
    const std::string chunks[] = {
        // clang-format off
        // string.rep and string.byte: checks, positions from either end.
        "return string.rep('ab', 3), string.rep('ab', 3, ','), string.rep('x', 0), string.rep('x', -2)",
        "return string.rep()",
        "return string.rep({}, 2)",
        "return string.rep('x', {})",
        "return string.rep('x', 2, {})",
        "return string.rep('ab', 2, ',', {})",
        "return string.rep('x', 2^30, {})",
        "return ('abcdef'):byte(), ('abcdef'):byte(-1), ('abcdef'):byte(2, 4)",
        "return ('abcdef'):byte(-3, -2), ('abcdef'):byte(-10, 2)",
        "return ('abcdef'):byte(0), ('abcdef'):byte(5, 2), ('abcdef'):byte(4, 100)",
        "return ('abcdef'):byte(7), (''):byte(), ('abcdef'):byte(-6, -6), ('abcdef'):byte(-7, 1)",
        "return string.byte()",
        "return string.byte({}, 1)",
        "return string.byte('abc', {})",
        // table.concat, unpack, insert, remove, pack, sort.
        "local t = {'a', 'b', 'c', 'd', 'e'} return table.concat(t), table.concat(t, ',', 2), table.concat(t, '', 2, 3), table.concat(t, '', 3, 1)",
        "return table.concat(nil)",
        "return table.concat({}, {})",
        "return table.concat({}, '', {})",
        "return table.concat({}, {}, {})",
        // Errors the library itself raises name the script's line.
        "return table.concat({{}})",
        "return table.insert({}, 1, 2, 3)",
        "return load(function() return {} end)",
        "print(setmetatable({}, {__tostring = function() return {} end}))",
        "local t = {1, 2, 3, 4, 5} return table.unpack(t, 2)",
        "local t = {1, 2, 3, 4, 5} return table.unpack(t, 2, 3)",
        "local t = {1, 2, 3, 4, 5} return table.unpack(t, 4, 2)",
        "return table.unpack({1, 2}, -1, 1)",
        "return table.unpack(nil)",
        "return table.unpack({}, 'x')",
        "return table.unpack(nil, 'x')",
        "local t = {1, 2} table.insert(t, 3) table.insert(t, 1, 0) return table.concat(t, ','), table.remove(t), table.remove(t, 1), #t",
        "return table.insert(nil, 1)",
        "return table.remove(nil)",
        "local t = table.pack(1, nil, 3) return t.n, t[1], t[2], t[3]",
        "return table.pack().n",
        "local t = {5, 2, 8, 1, 9, 3} table.sort(t) return table.concat(t, ',')",
        "local t = {5, 2, 8, 1, 9, 3} table.sort(t, function(a, b) return a > b end) return table.concat(t, ',')",
        "local t = {'pear', 'fig', 'apple', 'banana', 'kiwi'} table.sort(t) return table.concat(t, ',')",
        "local t = {3, 1, 2} table.sort(t, nil) return table.concat(t, ',')",
        "local t = {} table.sort(t) return #t",
        "return table.sort(nil)",
        "return table.sort({3, 2}, 'x')",
        "return table.sort(nil, 'x')",
        "return table.sort({1, 'a', 2})",
        "return table.sort({1, 2, 3}, function(a, b) return true end)",
        // select.
        "return select('#'), select('#', nil, nil)",
        "return select(2, 'a', 'b', 'c')",
        "return select(-1, 'a', 'b', 'c')",
        "return select(-3, 'a', 'b', 'c')",
        "return select(9, 'a', 'b')",
        "return select(1)",
        "return select(-4, 'a', 'b', 'c')",
        "return select(0, 'a')",
        "return select('x', 'a')",
        "return select()",
        // tonumber.
        "return tonumber('12'), tonumber(' 0x1F '), tonumber('z'), tonumber(7), tonumber({})",
        "return tonumber('ff', 16), tonumber('zz', 36), tonumber(12, 16), tonumber('8', 8), tonumber('1e1', 10)",
        "return tonumber('101', 2), tonumber('2', 2), tonumber('z', 36)",
        "return tonumber('10', nil, 5), tonumber(' 7 ', nil)",
        "return tonumber()",
        "return tonumber({}, 16)",
        "return tonumber(nil, 10)",
        "return tonumber('1', 37)",
        "return tonumber('1', 1)",
        "return tonumber('1', 'x')",
        "return tonumber(nil, 'x')",
        "return tonumber({}, 99)",
        // setmetatable.
        "local mt = {} local t = {} return setmetatable(t, mt) == t, getmetatable(t) == mt, getmetatable(setmetatable(t, nil))",
        "local mt = {__gc = print} local t = setmetatable({}, mt, 'extra') return rawget(mt, '__gc') == print, getmetatable(t) == mt",
        "local mt = {__gc = print, __index = {k = 4}} local t = setmetatable({}, mt) return t.k, rawget(mt, '__gc') == print",
        "return setmetatable(1, {})",
        "return setmetatable({}, 5)",
        "return setmetatable({})",
        "return setmetatable({}, {}, 5) ~= nil",
        "return setmetatable(setmetatable({}, {__metatable = 'locked'}), {})",
        // xpcall.
        "return xpcall(function(a, b) return a + b, a * b end, print, 2, 3)",
        "return xpcall(error, function(m) return 'handled ' .. tostring(m) end, 'boom')",
        "return xpcall(function() error({}) end, function(m) return type(m) end)",
        "return xpcall(error, function(m) error('again') end, 'boom')",
        "return xpcall(error, 5, 'boom')",
        "return xpcall(function() return end, print)",
        "return xpcall(print)",
        "return xpcall()",
        // load: text from a string or a reader, its name, mode and environment.
        "return load('return 7')()",
        "return load('return 1 +', 'named')",
        "return load('return x', 'c', 't', {x = 4})()",
        "return load('return type(_ENV)')(), load('return ...')(5, 6)",
        "return load(5)",
        "local p = {'return ', '1', ' + 2'} local i = 0 return load(function() i = i + 1 return p[i] end)()",
        "return load(function() error('reader failed') end)",
        "return load(nil)",
        "return load({})",
        "return load('return 1', {})",
        "return load(function() return nil end, 'empty')()",
        // The pattern functions.
        ALL + "return all(string.find(']]', '[%]]')), all(string.find('a]b', '[%]]'))",
        ALL + "return all(string.find('x)', '%b()')), all(string.find('x(a(b)c)', '%b()')), all(string.match('((a)', '%b()'))",
        ALL + "return all(string.find('a$b', 'a$b')), all(string.find('ab', 'b$')), all(string.gsub('a$', '$', '!'))",
        ALL + "return all(string.gsub('ba', '%f[ab]', '|')), all(string.gsub('the cat', '%f[%w]%w+', '<%0>'))",
        ALL + "return all(string.find('aba', 'a\\0')), all(string.find('a\\0x', 'a\\0.')), all(string.find('ab\\0cd', 'b\\0c'))",
        ALL + "return all(string.find('abc', 'b', 0)), all(string.find('abc', 'a', -10)), all(string.find('abc', 'c', -1)), all(string.find('abc', 'a', 5))",
        ALL + "return all(string.find('abc', '', 4)), all(string.find('abc', '', 5)), all(string.match('abc', '()', 4))",
        ALL + "return all(string.find('xaaab', 'a+b')), all(string.match('key = val', '(%w+)%s*=%s*(%w+)')), all(string.match('aXa', '(a)X%1'))",
        ALL + "return all(string.find('a]', '[^]]')), all(string.find('^', '[^a]')), all(string.find('m', '[a-z]')), all(string.find('_', '[a-z]')), all(string.find('-', '[a-]'))",
        ALL + "return all(string.match('abab', '.*(a)')), all(string.match('aXab', '(a)X%1(b)')), all(string.find('aXaY', '(a)X%1Z'))",
        ALL + "return all(string.find(string.rep('a', 199), string.rep('a?', 199)))",
        ALL + "return all(string.find(string.rep('a', 200), string.rep('a?', 200)))",
        ALL + "return all(string.find('', 'needle')), all(string.find('a', 'abc')), all(string.find('aab', 'ab')), all(string.find('ab', 'b\\0'))",
        ALL + "return all(string.find('abc', '.', -10)), all(string.find('abc', 'c', -1, true)), all(string.find('a.c', '.', 1, true))",
        "local out = {} for w in string.gmatch('a b', '%a', 'extra') do out[#out + 1] = w end return table.concat(out)",
        "return string.gmatch(nil, 'x')",
        "return string.gmatch('x')",
        "local out = {} for k, v in string.gmatch('a=1, b=2', '(%w+)=(%w+)') do out[#out + 1] = k .. v end return table.concat(out, ';')",
        "local s = string.rep('ab', 6000) local r, n = s:gsub('a', function() return false end) return r == s, n",
        "local s = string.rep('a', 100000) local r, n = s:gsub('a', function() return false end) return r == s, n",
        "local s = string.rep('ab', 6000) local r, n = s:gsub('%w', {b = 'B'}) return #r, n, r:sub(1, 6)",
        "return string.find(string.rep('a', 32), string.rep('(a)', 32))",
        "return string.gsub(string.rep('a', 32), string.rep('(a)', 32), function(...) return select('#', ...) end)",
        // clang-format on
    };
    for (const std::string& chunk : chunks) {
        const std::string expected = evaluate(stock, chunk);
        EXPECT_EQ(inApp(chunk), expected) << chunk;
    }
    lua_close(stock);
}

// Opening the libraries leaves the stack as it found it. What it left (or
// took) would sit under the app's chunk, whose stack would then grow, and
// the memory collectgarbage('count') tells it jump, that many calls sooner.
TEST_F(OsLibs, OpeningTheLibrariesLeavesTheStackAsItWas) {
    lua_State* L = luaL_newstate();
    ASSERT_NE(L, nullptr);
    StepBudget budget;
    lua_pushliteral(L, "below");
    openScriptLibraries(L, &budget);
    EXPECT_EQ(lua_gettop(L), 1);
    installBudgetedPatterns(L, &budget);
    EXPECT_EQ(lua_gettop(L), 1);
    EXPECT_STREQ(lua_tostring(L, 1), "below");
    lua_close(L);
}

TEST_F(OsLibs, LoadIsBoundedFinalizersNeverRunAndTheCollectorKeepsItsPace) {
    const std::string most = std::to_string(VANTU_SCRIPT_CHUNK_BYTES);
    const std::string half = std::to_string(VANTU_SCRIPT_CHUNK_BYTES / 2);
    struct Case {
        std::string chunk;
        const char* expected;
    };
    const Case cases[] = {
        // clang-format off
        // Text up to the bound compiles, from a string or a reader's pieces; a byte more does not.
        {"return type(load(string.rep(' ', " + most + ")))", "(1) function"},
        {"return load(string.rep(' ', " + most + " + 1))", "(2) nil,chunk too large"},
        {"local n = 0 return type(load(function() n = n + 1 if n <= 2 then return string.rep(' ', " + half + ") end end))", "(1) function"},
        {"local n = 0 return load(function() n = n + 1 if n <= 2 then return string.rep(' ', " + half + ") end return ' ' end)", "(2) nil,chunk too large"},
        {"local n = 0 return load(function() n = n + 1 if n <= 3 then return string.rep(' ', " + half + ") end end)", "(2) nil,chunk too large"},
        {"local n = 0 return load(function() n = n + 1 if n == 1 then return string.rep(' ', " + most + " + 1) end end)", "(2) nil,chunk too large"},
        // A reader's numbers are text to load, and count against the bound as their digits.
        {"local n = 0 return load(function() n = n + 1 if n == 1 then return 'return ' elseif n == 2 then return 42 end end)()", "(1) 42"},
        {"return load(function() return 5 end)", "(2) nil,chunk too large"},
        // Binary chunks are refused whatever the mode asked.
        {"return load(string.dump(function() end), 'b', 'b')", "(2) nil,attempt to load a binary chunk (mode is 't')"},
        {"return load('return 3', 'text', 'b')()", "(1) 3"},
        {"return load('return 4', 'text', {})()", "(1) 4"},
        // A finalizer stays in its metatable but never runs.
        {"local mt = {__gc = function() FINALIZED = true end} setmetatable({}, mt) "
         "collectgarbage() collectgarbage() return FINALIZED, type(rawget(mt, '__gc'))", "(2) nil,function"},
        // The pace and the mode are answered, never changed.
        {"return collectgarbage('setpause'), collectgarbage('setstepmul')", "(2) 200,200"},
        {"return collectgarbage('setpause', 10), collectgarbage('setpause', 900), collectgarbage('setpause')", "(3) 200,200,200"},
        {"return collectgarbage('setstepmul', 10), collectgarbage('setstepmul')", "(2) 200,200"},
        {"return select('#', collectgarbage('setpause', 5)), select('#', collectgarbage('setstepmul'))", "(2) 1,1"},
        {"return collectgarbage('generational'), collectgarbage('incremental'), select('#', collectgarbage('generational'))", "(3) 0,0,1"},
        {"return collectgarbage('setpause', 'x')", "error: chunk:1: bad argument #2 to 'collectgarbage' (number expected, got string)"},
        {"return collectgarbage('nope')", "error: chunk:1: bad argument #1 to 'collectgarbage' (invalid option 'nope')"},
        {"return collectgarbage('isrunning'), collectgarbage(), collectgarbage('count') > 0", "(3) true,0,true"},
        // What the 5.1 compatibility build adds is gone.
        {"return table.getn, table.maxn, string.gfind, math.mod, math.log10, unpack", "(6) nil,nil,nil,nil,nil,nil"},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(inApp(c.chunk), c.expected) << c.chunk;
}

// print holds every value's text until it writes the line. Values the stack
// has no room to hold twice over (its block would pass the state's largest)
// are a stack overflow of print's, as the library says when its stack is
// full, and not a failed allocation.
TEST_F(OsLibs, APrintTooWideForTheStackIsAStackOverflow) {
    EXPECT_EQ(inApp("local s = string.rep('x', 40000) print(s:byte(1, -1))"),
              "error: chunk:1: stack overflow (too many arguments to print)");
}

TEST_F(OsLibs, EachLibraryCallCostsTheBudgetItsWork) {
    lua_State* L = VANTUINSTANCE->scriptState;
    ASSERT_NE(L, nullptr);
    lua_pushcfunction(L, unitsSpent);
    lua_setglobal(L, "UNITS");
    const std::string letters = "local s, e = 'abcdef', '' local t = {'a', 'b', 'c', 'd', 'e'}";
    struct Case {
        std::string setUp, statements;
        long long units;
    };
    const Case cases[] = {
        // clang-format off
        // Nothing but the instructions, too few to reach the count.
        {"", "local x = 1 + 2", 0},
        // string.rep: a unit for every four copies, even empty ones.
        {"", "string.rep('', 1000)", 251},
        {"", "string.rep('', 1000, '')", 251},
        {"", "string.rep('', 7)", 2},
        {"", "string.rep('', 1)", 1},
        {"", "string.rep('', 0) string.rep('', -8)", 0},
        // string.byte: a unit a byte read.
        {letters, "s:byte()", 1},
        {letters, "s:byte(2, 4)", 3},
        {letters, "s:byte(-2)", 1},
        {letters, "s:byte(-3, -1)", 3},
        {letters, "s:byte(-10, 2)", 2},
        {letters, "s:byte(-7, -6)", 1},
        {letters, "s:byte(3, 100)", 4},
        {letters, "s:byte(0, 3)", 3},
        {letters, "s:byte(nil, 3)", 3},
        {letters, "s:byte(1, -10)", 0},
        {letters, "s:byte(0) s:byte(5, 2) s:byte(7) e:byte()", 0},
        // table.concat, unpack: a unit for each element walked, and one.
        {letters, "table.concat(t)", 6},
        {letters, "table.concat(t, ',', 2)", 5},
        {letters, "table.concat(t, '', 2, 3)", 3},
        {letters, "table.concat(t, '', 3, 1)", 1},
        {letters, "table.unpack(t)", 6},
        {letters, "table.unpack(t, 2)", 5},
        {letters, "table.unpack(t, 2, 3)", 3},
        {letters, "table.unpack(t, 4, 2)", 0},
        // table.insert and remove: the elements they move past, and one.
        {letters, "table.insert(t, 'f') table.remove(t)", 13},
        {letters, "table.insert(t, 1, 'f') table.remove(t, 1)", 13},
        // table.sort with an order: n times the depth, and one.
        {"local t = {} local function less(a, b) return a < b end", "t[1], t[2], t[3] = 1, 2, 3 table.sort(t, less)", 7},
        {"local t = {} for i = 1, 5 do t[i] = i end", "for i = 1, 5 do t[i] = i end table.sort(t, function() return false end)", 16},
        // select: the values it hands back, and one.
        {"", "select(2, 'a', 'b', 'c')", 3},
        {"", "select(-1, 'a', 'b', 'c')", 2},
        {"", "select(9, 'a', 'b')", 1},
        {"", "select('#', 'a', 'b')", 0},
        // tonumber: a unit for every four characters, and one.
        {"", "tonumber('12345678')", 3},
        {"", "tonumber('123')", 1},
        {"", "tonumber('ff', 16)", 1},
        {"", "tonumber(5)", 0},
        // print: thirty for the call's own work (the lookup of tostring, the
        // line's writes), sixteen a value and the characters it writes.
        {"", "print()", 30},
        {"", "print('abcd', 5)", 67},
        // The matcher: a step each time it tries a pattern item.
        {"", "string.find('ab', '.')", 2},
        {"", "string.find('(ab)', '%b()')", 5},
        {"", "string.match('aaa', 'a*')", 5},
        {"", "string.find('aa', '(a)%1')", 6},
        // A plain search: each candidate its comparison, a unit per 16 bytes.
        {"local s, p = string.rep('a', 40), string.rep('a', 33)", "string.find(s, p)", 3},
        {"local s, p = string.rep('a', 40), string.rep('a', 16)", "string.find(s, p)", 1},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(unitsOf(c.setUp, c.statements), c.units) << c.statements;

    // table.sort in the default order also pays for each comparison (a
    // string one walks the shorter string): beyond what sorting an empty
    // table costs (which makes the order's closure).
    const long long emptySort = unitsOf("local t = {}", "table.sort(t)");
    const Case sorts[] = {
        // clang-format off
        {"local t = {1}", "table.sort(t)", 1},
        {"local t = {}", "t[1], t[2], t[3] = 1, 2, 3 table.sort(t)", 6 + 3},
        {"local t = {}", "t[1], t[2], t[3] = 1, 2, 3 table.sort(t, nil)", 6 + 3},
        {"local t = {}", "t[1], t[2], t[3] = 'ccc', 'bb', 'a' table.sort(t)", 6 + 2 + 2 + 3},
        {"local t = {} local big = setmetatable({1, 2, 3}, {__lt = function() return false end})",
         "t[1], t[2] = 'abc', big table.sort(t)", 2 + 1},
        // clang-format on
    };
    for (const Case& c : sorts)
        EXPECT_EQ(unitsOf(c.setUp, c.statements) - emptySort, c.units) << c.statements;

    // A collection or a step: a unit for every 16 bytes of the heap, and one.
    for (const char* what : {"'collect'", "'step'"})
        EXPECT_EQ(inApp(std::string(
                            "local kb = math.floor(collectgarbage('count')) local before = UNITS() "
                            "collectgarbage(") +
                        what + ") return UNITS() - before - kb * 64"),
                  "(1) 1")
            << what;

    // table.concat stops at the first missing element: a walk asked past
    // it costs what the walk to it does.
    EXPECT_EQ(unitsOf(letters, "pcall(table.concat, t, '', 1, 100)") -
                  unitsOf(letters, "pcall(table.concat, t, '', 1, 6)"),
              0);
    // A first argument that is no table is refused before any walk: a long
    // string costs what a short one does.
    EXPECT_EQ(unitsOf("local s = string.rep('x', 4000)",
                      "pcall(table.concat, s) pcall(table.unpack, s)") -
                  unitsOf("local s = 'x'", "pcall(table.concat, s) pcall(table.unpack, s)"),
              0);
    // table.pack: its values and one, beyond the table it makes (as the
    // constructor makes it).
    EXPECT_EQ(unitsOf("", "table.pack(1, 2, 3)") - unitsOf("", "local t = {1, 2, 3, n = 3}"), 4);
    // load: each byte of the text, from a string or a reader's pieces.
    EXPECT_EQ(unitsOf("local a, b = 'return 1', 'return 1 '", "load(b)") -
                  unitsOf("local a, b = 'return 1', 'return 1 '", "load(a)"),
              16);
    // load's reader: each piece its bytes and one, on top of the compiling.
    auto reader = [](const char* pieces) {
        return std::string("local p = {") + pieces +
               "} local i local function r() i = i + 1 return p[i] end";
    };
    EXPECT_EQ(unitsOf(reader("'return ', '1', ' + ', '2'"), "i = 0 load(r)") -
                  unitsOf(reader("'return 1 + 2'"), "i = 0 load(r)"),
              3);
    // A string costs what a reader's one piece of the same text does, its
    // bytes and one, even when empty: the reader's way adds only the
    // closure load makes round it (80 bytes).
    for (const char* text : {"'return 1 + 2'", "''"})
        EXPECT_EQ(unitsOf(reader(text), "i = 0 load(r)") -
                      unitsOf(std::string("local s = ") + text, "load(s)"),
                  10)
            << text;

    // A call that would spend past the budget is refused before its work,
    // on its own line: not a copy too large to hold, nor the next line's stop.
    for (const char* filler : {"'x'", "''"})
        EXPECT_EQ(inApp(std::string("string.rep(") + filler + ", 1e8)\nreturn 1"),
                  "error: chunk:1: script ran too long")
            << filler;
}

// A first argument that is no table, or an order that is no function, is
// refused before any work is charged: a long string or table costs what a
// short one does.
TEST_F(OsLibs, RefusedArgumentsCostNoWork) {
    lua_State* L = VANTUINSTANCE->scriptState;
    ASSERT_NE(L, nullptr);
    lua_pushcfunction(L, unitsSpent);
    lua_setglobal(L, "UNITS");
    const std::string refused =
        "pcall(table.insert, s, 'x') pcall(table.remove, s) pcall(table.sort, t, 5)";
    EXPECT_EQ(
        unitsOf("local s, t = string.rep('x', 4000), {} for i = 1, 4000 do t[i] = i end", refused) -
            unitsOf("local s, t = 'x', {1}", refused),
        0);
}

}  // namespace
