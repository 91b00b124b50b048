// Script apps written to crash, hold or escape the game: runaway loops and
// growth, caught budgets, metamethods on the globals, finalizers, unbounded
// loads, file reads, library calls and single instructions whose work no
// instruction count sees, recursion and metamethod loops. Each ends in its
// notification within the state's memory cap, the saved files unchanged,
// and the desktop goes on; an app that works hard but within its budget
// runs on. Cell arguments far
// off the screen neither wrap into a tappable cell nor loop over millions of
// cells. One program per process: the tests run in order.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <lua5.2/lua.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "Orvex-SpriteBatch.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTU_437.h"
#include "VANTU_ScriptBudget.h"
#include "VANTU_ScriptMemory.h"
#include "harness/OsTestSupport.h"

namespace {

using ostest::tapCell;

class OsHostile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        ostest::launchToIdleDesktop(*h);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    static void launchScript(const std::string& name, const std::string& source) {
        h->writeFile("VANTU/" + name, source);
        VANTUINSTANCE->refreshApplicationList();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, name)) << name;
        ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    }
    static void removeApp(const std::string& name) {
        std::filesystem::remove_all(h->gameFolder() + "/VANTU/" + name);
    }
    static harness::Harness* h;
};

harness::Harness* OsHostile::h = nullptr;

// Far below the terabyte the doubling string alone would take uncapped. The
// plain build's peak is about 250 MB; AddressSanitizer's build peaks at about
// 1.1 GB, most of it freed blocks its quarantine keeps (350 MB without it).
#if defined(__SANITIZE_ADDRESS__)
constexpr long MOST_RESIDENT_KIB = 3L << 20;
#else
constexpr long MOST_RESIDENT_KIB = 1L << 20;
#endif

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What a player would see of the app's ending: the notification's lines,
// or all empty when the app closed without one.
std::vector<std::string> notificationLines() {
    if (VANTUINSTANCE->dialogState != 2) return std::vector<std::string>(8);
    return std::vector<std::string>(VANTUINSTANCE->notification, VANTUINSTANCE->notification + 8);
}

std::vector<std::string> failedCall(const char* name) {
    return {"ERROR ATTEMPTING TO", "CALL FUNCTION NAMED:", "", name, "",
            "UNABLE TO CONTINUE",  "EXECUTION OF PROGRAM", ""};
}

std::vector<std::string> failedChunk(const char* line, const char* text) {
    return {"SYNTAX ERROR AT LINE", line, "", text, "", "", "", ""};
}

// Each hostile app and the notification it ends in (none when it exits by
// itself).
struct HostileApp {
    const char* name;
    std::string source;
    std::vector<std::string> lines;
};

std::vector<HostileApp> hostileApps() {
    const std::vector<std::string> failedRun = failedCall("run");
    const std::vector<std::string> none(8);
    const std::string app = "function open() end\nfunction close() end\n";
    const std::string backtrack = "string.find(string.rep('a', 3000), string.rep('a-', 6) .. 'b')";
    // A run that first builds what it needs in a frame of its own, then does
    // the hostile part in the next.
    auto setUpThen = [&app](const std::string& setUp, const std::string& hostile) {
        return app + "local ready, t, s\nfunction run()\n  if not ready then ready = true\n" +
               setUp + "\n  return end\n" + hostile + "\nend\n";
    };
    // A live heap, for the cases whose cost grows with it.
    const std::string bigHeap =
        "keep = {} for i = 1, 3e5 do keep[i % 60000 + 1] = {keep[i % 60000 + 1]} end";
    return {
        {"pattern.vantu", app + "function run() " + backtrack + " end\n", failedRun},
        {"gmatch.vantu",
         app + "function run() for w in string.gmatch(string.rep('a', 3000), "
               "string.rep('a-', 6) .. 'b') do end end\n",
         failedRun},
        {"doubling.vantu",
         app + "function run() local s = 'x' for i = 1, 40 do s = s .. s end end\n", failedRun},
        {"rep.vantu", app + "function run() local s = string.rep('x', 2^30) end\n", failedRun},
        {"gsubgrowth.vantu",
         app + "function run() local s = string.rep('x', 1000) "
               "for i = 1, 40 do s = s:gsub('x', 'xx') end end\n",
         failedRun},
        // clang-format off
        {"table.vantu", app + "function run() local t = {} for i = 1, 1e9 do t[i] = {i} end end\n", failedRun},
        {"spin.vantu", app + "function run() while true do end end\n", failedRun},
        {"toppattern.vantu", "\n" + backtrack + "\n", failedChunk("2:", "script ran too long")},
        // clang-format on
        // A memory error carries no line.
        {"topdoubling.vantu", "\nlocal s = 'x' for i = 1, 40 do s = s .. s end\n",
         failedChunk("", "not enough memory")},
        // clang-format off
        {"topspin.vantu", "while true do end\n", failedChunk("1:", "script ran too long")},
        // The lookup of the callbacks runs the global table's metamethods.
        {"globalerror.vantu", "setmetatable(_G, {__index = function() error('x') end})\n", failedCall("open")},
        // clang-format on
        {"globalspin.vantu", "setmetatable(_G, {__index = function() while true do end end})\n",
         failedCall("open")},
        // The spent budget cannot be caught.
        {"pcall.vantu",
         app + "function run() while true do pcall(function() while true do end end) end end\n",
         failedRun},
        {"xpcall.vantu",
         app + "function run() while true do xpcall(function() while true do end end, "
               "function() while true do end end) end end\n",
         failedRun},
        {"handler.vantu",
         app + "function run() while true do xpcall(error, function(m) error(m) end) "
               "pcall(string.rep, 'x', 2^40) end end\n",
         failedRun},
        {"pcallrecursion.vantu",
         app + "local function f() while true do pcall(f) end end\nfunction run() f() end\n",
         failedRun},
        // Finalizers never run: neither at a collection nor when the state closes.
        {"finalizer.vantu",
         app + "local mt = {__gc = function() while true do end end}\n"
               "local t = setmetatable({}, mt)\n"
               "assert(getmetatable(t).__gc == mt.__gc)\n"
               "t = nil collectgarbage() collectgarbage()\n"
               "kept = setmetatable({}, mt)\n"
               "function run() EXIT() end\n",
         none},
        // clang-format off
        // load's text is bounded, from a reader or a string.
        {"reader.vantu", app + "function run() assert(load(function() return 'local x = 1 ' end)) end\n", failedRun},
        {"bigload.vantu", app + "function run() assert(load(string.rep('x=1 ', 70000))) end\n", failedRun},
        {"binary.vantu", app + "function run() assert(load(string.dump(run))) end\n", failedRun},
        // No file of the machine.
        {"dofile.vantu", app + "function run() dofile('/etc/os-release') end\n", failedRun},
        {"loadfile.vantu", app + "function run() loadfile('/dev/stdin') end\n", failedRun},
        // Library calls whose time no instruction count sees.
        {"emptyrep.vantu", app + "function run() string.rep('', 2^31 - 1) end\n", failedRun},
        {"emptyreps.vantu", app + "function run() while true do string.rep('', 1e6, '') end end\n", failedRun},
        // clang-format on
        {"concat.vantu",
         setUpThen("t = {} for i = 1, 60000 do t[i] = '' end", "while true do table.concat(t) end"),
         failedRun},
        {"format.vantu",
         setUpThen("s = string.rep('x', 500000)",
                   "while true do local f = string.format('%s%q', s, s) end"),
         failedRun},
        {"unpack.vantu",
         setUpThen("t = {} for i = 1, 60000 do t[i] = i end", "while true do table.unpack(t) end"),
         failedRun},
        {"bytes.vantu", setUpThen("s = string.rep('x', 60000)", "while true do s:byte(1, -1) end"),
         failedRun},
        {"insert.vantu",
         setUpThen("t = {} for i = 1, 60000 do t[i] = i end",
                   "while true do table.insert(t, 1, 0) table.remove(t, 1) end"),
         failedRun},
        {"sort.vantu",
         setUpThen("t = {} for i = 1, 100 do t[i] = string.rep('\\0', 2^17) .. i end",
                   "table.sort(t)"),
         failedRun},
        {"tonumber.vantu",
         setUpThen("s = string.rep('1', 500000)", "while true do tonumber(s) end"), failedRun},
        {"collect.vantu", setUpThen(bigHeap, "while true do collectgarbage() end"), failedRun},
        {"pace.vantu",
         setUpThen(bigHeap,
                   "collectgarbage('setpause', 0) collectgarbage('setstepmul', 2^30) "
                   "collectgarbage('generational') while true do local t = {} end"),
         failedRun},
        // clang-format off
        {"refused.vantu", setUpThen(bigHeap, "while true do pcall(string.rep, 'x', 2^20) end"), failedRun},
        // Deep recursion, metamethods that call themselves.
        {"recursion.vantu", "function open() open() end\nfunction close() end\n", failedCall("open")},
        // clang-format on
        {"tostring.vantu",
         app + "local t = setmetatable({}, {__tostring = function(x) return tostring(x) end})\n"
               "function run() tostring(t) end\n",
         failedRun},
        {"tostringspin.vantu",
         app + "local t = setmetatable({}, {__tostring = function() while true do end end})\n"
               "function run() print(t) end\n",
         failedRun},
        {"indexchain.vantu",
         app +
             "local a, b = {}, {}\nsetmetatable(a, {__index = b}) setmetatable(b, {__index = a})\n"
             "function run() return a.k end\n",
         failedRun},
        {"indexfunction.vantu",
         app + "local t = setmetatable({}, {__index = function(t, k) return t[k] end})\n"
               "function run() return t.k end\n",
         failedRun},
        {"metaloops.vantu",
         app + "local mt = {}\nmt.__eq = function(a, b) return a == b end\n"
               "mt.__lt = function(a, b) return a < b end\n"
               "mt.__concat = function(a, b) return a .. b end\n"
               "local a, b = setmetatable({}, mt), setmetatable({}, mt)\n"
               "function run() while true do pcall(function() return a == b end) "
               "pcall(function() return a < b end) pcall(function() return a .. b end) end end\n",
         failedRun},
        // Single instructions the count only sees between them: the watchdog ends these.
        {"compare.vantu",
         setUpThen("s = string.rep('\\0', 2^19) t = s .. ''", "while true do local _ = s < t end"),
         failedRun},
        {"varargs.vantu",
         setUpThen("t = {} for i = 1, 20000 do t[i] = i end",
                   "local function spread(...) while true do select('#', ...) end end\n"
                   "spread(table.unpack(t))"),
         failedRun},
        // The bindings pay for what they draw and play.
        {"drawing.vantu",
         app + "function run() while true do TEXT(0, 0, string.rep('x', 800)) end end\n",
         failedRun},
        {"sounds.vantu", app + "function run() while true do AUDIOSTOP(1) end end\n", failedRun},
        // An app file past the chunk bound is not compiled.
        {"bigfile.vantu", app + "function run() EXIT() end\n" + std::string(300000, ' '),
         failedChunk("", "chunk too large")},
        // An error value the host cannot show, whose __tostring would hold it.
        {"errorvalue.vantu",
         "error(setmetatable({}, {__tostring = function() while true do end end}))\n",
         failedChunk("", "")},
    };
}

TEST_F(OsHostile, EveryHostileAppEndsInItsNotificationAndTheDesktopGoesOn) {
    ASSERT_TRUE(SCENE_IS_GAME);
    // An app that sets nothing leaves the saved files as the last close wrote them.
    launchScript("quiet.vantu",
                 "function open() end\nfunction close() end\nfunction run() EXIT() end\n");
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("quiet.vantu");
    const std::string cartBefore = h->readFile("../dat/o_o.ini");
    const std::string progressBefore = h->readFile("readme.ini");
    ASSERT_NE(progressBefore, "");
    for (const HostileApp& c : hostileApps()) {
        SCOPED_TRACE(c.name);
        launchScript(c.name, c.source);
        for (int frame = 0;
             frame < 3 && VANTUINSTANCE->dialogState == 0 && VANTUINSTANCE->currentApp; ++frame) {
            ASSERT_NE(VANTUINSTANCE->scriptState, nullptr);
            EXPECT_LE(cappedScriptMemoryUsed(VANTUINSTANCE->scriptState), VANTU_SCRIPT_MEMORY);
            h->tick();
        }
        // No more vertices than the budget pays for, far from the memory the batch could take.
        EXPECT_LT(__437_BATCH->getVertexCount(), 2000000);
        EXPECT_EQ(notificationLines(), c.lines);
        if (VANTUINSTANCE->dialogState == 2) tapCell(*h, 15, 22);  // the notification's OK
        EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
        EXPECT_EQ(VANTUINSTANCE->scriptState, nullptr);
        h->tick();
        EXPECT_EQ(VANTUINSTANCE->dialogState, 0);
        // Closing saved the switches and the progress: these apps set nothing.
        EXPECT_EQ(h->readFile("../dat/o_o.ini"), cartBefore);
        EXPECT_EQ(h->readFile("readme.ini"), progressBefore);
        removeApp(c.name);
    }
    EXPECT_LT(peakResidentKiB(), MOST_RESIDENT_KIB);
    // The desktop still draws and launches apps.
    VANTUINSTANCE->refreshApplicationList();
    h->tick(2);
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "ART.VANTU"));
    EXPECT_NE(VANTUINSTANCE->currentApp, nullptr);
    VANTUINSTANCE->currentApp->_EXIT();
    h->tick(2);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
}

TEST_F(OsHostile, AnAppSpendingAThirdOfItsBudgetEachFrameRunsOn) {
    // Two instructions a loop turn: a third of the budget, with some text built as well.
    const long long turns = VANTU_SCRIPT_RUN_BUDGET / 6 - VANTU_SCRIPT_RUN_BUDGET / 400;
    launchScript("third.vantu",
                 "frames = 0\nfunction open() end\nfunction close() end\n"
                 "function run()\n"
                 "  local x = 0 for i = 1, " +
                     std::to_string(turns) +
                     " do x = x + i end\n"
                     "  local s = string.rep('ab', 1000) .. frames\n"
                     "  TEXT(1, 1, s:sub(1, 30)) frames = frames + 1\n"
                     "end\n");
    for (int frame = 0; frame < 40; ++frame) {
        h->tick();
        ASSERT_EQ(VANTUINSTANCE->dialogState, 0) << "frame " << frame;
        const StepBudget* budget = scriptCallBudget();
        EXPECT_GT(budget->used, VANTU_SCRIPT_RUN_BUDGET / 4);
        EXPECT_LT(budget->used, VANTU_SCRIPT_RUN_BUDGET / 2);
    }
    lua_State* L = VANTUINSTANCE->scriptState;
    lua_getglobal(L, "frames");
    EXPECT_EQ(lua_tointegerx(L, -1, nullptr), 40);
    lua_settop(L, 0);
    VANTUINSTANCE->currentApp->_EXIT();
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("third.vantu");
}

TEST_F(OsHostile, CellArgumentsFarOffTheScreenNeitherWrapNorLoop) {
    // 10 x 429496730 wraps to 4 pixels in 32 bits: the cell tapped below.
    launchScript(
        "cells.vantu",
        "function open() end\nfunction close() end\n"
        "function run()\n"
        "  for i = 1, 20 do BUTTON(0, 0, 1e8, 5, 'x') BUTTON(-1e9, -1e9, 2e9, 2e9, 'y') end\n"
        "  RECT(-2^31, 0, 2^32, 3) TEXT(1e9, 1, 'far') CHECKBOX(429496730, 1, 'c', true, false)\n"
        "  TRIANGLE(0, 0, 1e12, 0, 0, -1e12)\n"
        "  if INPUT(429496730, 3, 5, 5) then wrapped = true end\n"
        "  if TOUCH(429496730, 3, 5, 5) then wrapped = true end\n"
        "  if INPUT(0, 3, 5, 5) then tapped = true end\n"
        "end\n");
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->dialogState, 0);
    lua_State* L = VANTUINSTANCE->scriptState;
    ASSERT_NE(L, nullptr);
    // A button's frame is cut to the cells a screen can use.
    __437_BATCH->clear();
    ASSERT_EQ(luaL_dostring(L, "BUTTON(0, 0, 1e8, 5, 'x') BUTTON(-1e9, -1e9, 2e9, 2e9, 'y')"),
              LUA_OK);
    EXPECT_GT(__437_BATCH->getVertexCount(), 0);
    EXPECT_LT(__437_BATCH->getVertexCount(), 6 * 20000);
    tapCell(*h, 0, 4);
    lua_getglobal(L, "tapped");
    EXPECT_TRUE(lua_toboolean(L, -1)) << "the tap reached the app";
    lua_getglobal(L, "wrapped");
    EXPECT_FALSE(lua_toboolean(L, -1));
    lua_settop(L, 0);
    VANTUINSTANCE->currentApp->_EXIT();
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("cells.vantu");
}

}  // namespace
