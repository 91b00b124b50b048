// The budgeted pattern functions against the stock string library: the same
// results and error messages for a table of patterns and subjects, and a
// bounded step count where the stock matcher would backtrack for good.
#include <gtest/gtest.h>

#include <lua5.2/lua.hpp>

#include <string>

#include "PatternCompare.h"
#include "VANTU_Pattern.h"

namespace {

struct Case {
    const char* call;  // a Lua expression over the function f (find, match, gmatch as a list, gsub)
};

// Gives each test a fresh Comparer. Its limit of 1000000 steps applies to each runOurs call, and
// must be high enough for every row of the comparison table: a row that ran out would report the
// budget's error where the stock side reports a result.
class PatternDifferential : public ::testing::Test {
protected:
    void SetUp() override { compare = new patterncompare::Comparer(1000000); }
    void TearDown() override { delete compare; }
    patterncompare::Comparer* compare = nullptr;
};

// Runs every row through both libraries and compares the two texts, then does the same for gsub's
// kinds of replacement. Agreement alone proves little if both sides fail in the same way, so the
// last checks compare the budgeted side with fixed text.
TEST_F(PatternDifferential, SameResultsAndErrorsAsTheStockLibrary) {
    // Each subject, pattern and extra arguments, through all four functions.
    struct Row {
        // Subject and pattern are std::string so that a row can hold zero bytes, given with an
        // explicit length. `extra` is Lua source and starts with its own comma.
        std::string subject, pattern, extra;
    };
    const Row rows[] = {
        {"hello world", "o", ""},
        {"hello world", "o", ", 6"},
        {"hello world", "o", ", -3"},
        {"hello world", "o", ", 100"},
        {"hello world", "o", ", -100"},
        {"hello world", "l+", ""},
        {"hello world", "l*", ""},
        {"hello world", "l-o", ""},
        {"hello world", "l?o", ""},
        {"hello world", "^h", ""},
        {"hello world", "^e", ""},
        {"hello world", "d$", ""},
        {"hello world", "o$w", ""},
        {"hello world", "(h)(e)(l)", ""},
        {"hello world", "()ll()", ""},
        {"hello world", "(l)%1", ""},
        {"hello world", "%w+", ""},
        {"hello world", "%W", ""},
        {"hello world", "[%a_][%w_]*", ""},
        {"hello world", "[^aeiou ]+", ""},
        {"hello world", "[a-f]", ""},
        {"hello world", "[]]", ""},
        {"a]b", "[]]", ""},
        {"a-b", "[a-]", ""},
        {"a-b", "[%-]", ""},
        {"THE (quick) fox", "%((%a+)%)", ""},
        {"f(a(b)c)d", "%b()", ""},
        {"THE (quick) fox", "%f[%a]%a+", ""},
        {"THE (quick) fox", "%f[%A]", ""},
        {"key = value", "(%w+)%s*=%s*(%w+)", ""},
        {"", "", ""},
        {"", ".-", ""},
        {"abc", "", ""},
        {"abc", ".-", ""},
        {"abc", "x*", ""},
        {"a.b", ".", ", 1, true"},
        {"a.b", "%.", ""},
        {"a+b", "+", ""},
        {"a+b", "a+b", ", 1, true"},
        {std::string("a\0b\0c", 5), std::string("\0", 1), ""},
        {std::string("a\0b\0c", 5), "%z", ""},
        {"x = 1, y = 2", "(%w+) = (%w+)", ""},
        {"$100", "%$%d+", ""},
        {"  trim  ", "^%s*(.-)%s*$", ""},
        {"aaa", "a-b", ""},
        {"aaab", "a-b", ""},
        {"ab12cd", "%d%d", ""},
        {"1.5e10", "^[+-]?%d+%.?%d*[eE]?%d*$", ""},
        // Errors, with the library's own messages.
        {"abc", "%", ""},
        {"abc", "[a", ""},
        {"abc", "[^", ""},
        {"abc", "(a", ""},
        {"abc", "a)", ""},
        {"abc", "%1", ""},
        {"abc", "(a)%2", ""},
        {"abc", "%b", ""},
        {"abc", "%ba", ""},
        {"abc", "%fa", ""},
        {"abc", "(()", ""},
        {"abc", std::string(40, '(') + "a" + std::string(40, ')'), ""},
        {std::string(300, 'a'), std::string(300, '(') + std::string(300, ')'), ""},
        {std::string(300, 'a'), std::string(300, 'a') + "?", ""},
        // As many captures as the library allows.
        {std::string(32, 'a'), [] {
             // 32 captures of one character each, which use up the whole subject of 32 a's.
             std::string p;
             for (int i = 0; i < 32; ++i) p += "(a)";
             return p;
         }(), ""},
        {std::string(32, 'a'), [] {
             // The same number of captures, but position captures, which yield numbers instead of
             // text. The plain a after each one moves the position on, so the values run from 1 to
             // 32.
             std::string p;
             for (int i = 0; i < 32; ++i) p += "()a";
             return p;
         }(), ""},
    };
    for (const Row& row : rows) {
        for (const char* f : {"find", "match", "gmatch", "gsub"}) {
            std::string extra = row.extra;
            // The row's own extra arguments reach only find and match. gmatch takes none, and gsub
            // needs a replacement as its third argument, so it gets one that wraps each whole
            // match in angle brackets.
            if (std::string(f) == "gmatch") extra = "";
            if (std::string(f) == "gsub") extra = ", '<%0>'";
            SCOPED_TRACE(std::string(f) + " '" + row.pattern + "' on '" + row.subject + "'" +
                         extra);
            auto both = compare->run(f, row.subject, row.pattern, extra);
            EXPECT_EQ(both.ours, both.stock);
        }
    }
    // gsub's replacements: strings with captures, tables, functions, counts and errors.
    const char* replacements[] = {
        "'%1-%1'",
        "'%%'",
        "'%2'",
        "'%x'",
        "'%0%0'",
        "{hello='HI', world=false}",
        "function(a) return a:upper() end",
        "function() return {} end",
        "function() end",
        "'[%0]', 1",
        "'[%0]', 0",
        "'[%0]', -1",
        "12",
        "nil",
    };
    // The subject has two matches, hello and world, so a replacement can act differently on each.
    // With the table, hello becomes HI, while false leaves world as it was, giving "ok: HI world
    // 2".
    for (const char* repl : replacements) {
        SCOPED_TRACE(repl);
        auto both = compare->run("gsub", "hello world", "(%w+)", std::string(", ") + repl);
        EXPECT_EQ(both.ours, both.stock);
    }
    // A few outcomes spelled out, so a comparer that always agrees would show.
    EXPECT_EQ(compare->run("gsub", "abc", "%w", ", '%1'").ours, "ok: abc 3");
    // find gives the start and end of the match before the captures. The match covers all 11
    // characters, hence 1 and 11.
    EXPECT_EQ(compare->run("find", "key = value", "(%w+)%s*=%s*(%w+)", "").ours,
              "ok: 1 11 key value");
    // The empty capture gives the position where each word starts. Captures are joined by commas
    // and matches by semicolons.
    EXPECT_EQ(compare->run("gmatch", "THE (quick) fox", "()(%a+)", "").ours,
              "ok: 1,THE;6,quick;13,fox");
    EXPECT_EQ(compare->run("match", "abc", "[a", "").ours,
              "error: malformed pattern (missing ']')");
    // Each optional a finds a character to take, so the matcher goes one level deeper for every
    // one of the 250 items and passes its depth limit.
    std::string deep;
    for (int i = 0; i < 250; ++i) deep += "a?";
    EXPECT_EQ(compare->run("match", std::string(300, 'a'), deep, "").ours,
              "error: pattern too complex");
}

// Only runOurs is used here, since the stock side would not return in reasonable time. The subject
// has no b, so the matcher tries the many ways to share the a's among six lazy items, from one
// start after another, before it could report a failure.
TEST_F(PatternDifferential, BacktrackingEndsInTheBudgetNotInAFreeze) {
    // Stock 5.2 takes minutes on these: string.rep("a-", 6) over 3000 a's.
    patterncompare::Comparer small(20000000);
    const std::string aaa(3000, 'a');
    std::string pattern;
    for (int i = 0; i < 6; ++i) pattern += "a-";
    pattern += "b";
    for (const char* f : {"find", "match", "gmatch", "gsub"}) {
        SCOPED_TRACE(f);
        // gsub needs a replacement; without one it would stop on an argument error and never reach
        // the matcher.
        const std::string outcome =
            small.runOurs(f, aaa, pattern, f == std::string("gsub") ? ", ''" : "");
        EXPECT_EQ(outcome.substr(0, 7), "error: ");
        EXPECT_NE(outcome.find("script ran too long"), std::string::npos) << outcome;
        // The count has passed the limit, so the error comes from the budget and not from some
        // other failure.
        EXPECT_GT(small.budget.used, small.budget.limit);
    }
    // Plain finds pay for their comparisons too.
    EXPECT_EQ(
        small.runOurs("find", std::string(200000, 'a'), std::string(5000, 'a') + "b", ", 1, true"),
        "error: script ran too long");
    // The same budget lets ordinary work through.
    EXPECT_EQ(small.runOurs("find", aaa + "b", "a-b", ""), "ok: 1 3001");
}

TEST_F(PatternDifferential, ThirtyTwoCapturesReachAReplacementFunctionInAFreshCoroutine) {
    // A new coroutine's stack is small; the captures must not spill past it, or
    // the stack's next growth loses them before the replacement function runs.
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    // Saved before the budgeted functions are installed, as the script below compares the two.
    luaL_dostring(L, "stock = {gsub = string.gsub}");
    StepBudget budget;
    budget.limit = 1000000;
    installBudgetedPatterns(L, &budget);
    // The replacement function returns nothing, so gsub keeps the subject, and `out` records the
    // captures it was given. Each extra nil shifts the stack by one slot; trying 0 to 12 of them
    // covers 13 different starting heights.
    ASSERT_EQ(luaL_dostring(L, R"(
        local pattern = string.rep('(a)', 32)
        local subject = string.rep('a', 32)
        local function seen(...)
            local parts = {}
            for i = 1, select('#', ...) do parts[i] = tostring((select(i, ...))) end
            return table.concat(parts, ',')
        end
        local function run(lib, extra)
            -- gsub straight on a new coroutine's stack; extra (ignored) arguments
            -- move it up to the stack's last free slots.
            local out
            local replace = function(...) out = seen(...) end
            local result = coroutine.wrap(lib.gsub)(subject, pattern, replace, nil,
                                                     table.unpack({}, 1, extra))
            return tostring(result) .. ' ' .. tostring(out)
        end
        for extra = 0, 12 do
            local ours, theirs = run(string, extra), run(stock, extra)
            if ours ~= theirs then
                result = extra .. ' extra: ' .. ours .. ' / ' .. theirs
                return
            end
        end
        result = 'same'
    )"), LUA_OK) << lua_tostring(L, -1);
    // The script leaves "same" here only if all the heights agree; otherwise it holds the first
    // difference, which the failed check then prints.
    lua_getglobal(L, "result");
    EXPECT_STREQ(lua_tostring(L, -1), "same");
    lua_close(L);
}

}  // namespace
