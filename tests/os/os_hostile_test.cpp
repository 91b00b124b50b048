// Script apps written to hold the game: a backtracking pattern, strings and
// tables that grow without end, gsub growth, runaway loops in run and at the
// top level. Each ends in its notification within the tick it runs in and
// within the state's memory cap, and the desktop goes on. Cell arguments far
// off the screen neither wrap into a tappable cell nor loop over millions of
// cells. One program per process: the tests run in order.
#include <gtest/gtest.h>

#include <lua5.2/lua.hpp>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "harness/OsTestSupport.h"
#include "Orvex-SpriteBatch.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTU_437.h"

namespace {

using ostest::tapCell;

class OsHostile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
        for (int i = 0; i < 40 && !(SCENE_IS_GAME && VANTUINSTANCE && VANTUINSTANCE->inputLock == 0); ++i)
            h->tick();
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

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(OsHostile, EveryHostileAppEndsInItsNotificationAndTheDesktopGoesOn) {
    ASSERT_TRUE(SCENE_IS_GAME);
    const std::vector<std::string> failedRun = {"ERROR ATTEMPTING TO", "CALL FUNCTION NAMED:", "", "run",
                                                "", "UNABLE TO CONTINUE", "EXECUTION OF PROGRAM", ""};
    auto atTop = [](const char* text) {
        return std::vector<std::string>{"SYNTAX ERROR AT LINE", "2:", "", text, "", "", "", ""};
    };
    const std::string app = "function open() end\nfunction close() end\n";
    const std::string backtrack = "string.find(string.rep('a', 3000), string.rep('a-', 6) .. 'b')";
    struct Case {
        const char* name;
        std::string source;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"pattern.vantu", app + "function run() " + backtrack + " end\n", failedRun},
        {"gmatch.vantu", app + "function run() for w in string.gmatch(string.rep('a', 3000), "
                               "string.rep('a-', 6) .. 'b') do end end\n", failedRun},
        {"doubling.vantu", app + "function run() local s = 'x' for i = 1, 40 do s = s .. s end end\n", failedRun},
        {"rep.vantu", app + "function run() local s = string.rep('x', 2^30) end\n", failedRun},
        {"gsubgrowth.vantu", app + "function run() local s = string.rep('x', 1000) "
                                   "for i = 1, 40 do s = s:gsub('x', 'xx') end end\n", failedRun},
        {"table.vantu", app + "function run() local t = {} for i = 1, 1e9 do t[i] = {i} end end\n", failedRun},
        {"spin.vantu", app + "function run() while true do end end\n", failedRun},
        {"toppattern.vantu", "\n" + backtrack + "\n", atTop("script ran too long")},
        // A memory error carries no line.
        {"topdoubling.vantu", "\nlocal s = 'x' for i = 1, 40 do s = s .. s end\n",
         {"SYNTAX ERROR AT LINE", "", "", "not enough memory", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchScript(c.name, c.source);
        h->tick();
        ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(VANTUINSTANCE->notification[i], c.lines[i]) << i;
        tapCell(*h, 15, 22);  // the notification's OK
        EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
        EXPECT_EQ(VANTUINSTANCE->scriptState, nullptr);
        removeApp(c.name);
    }
    // Far below the gigabytes the doubling string alone would take uncapped.
    EXPECT_LT(peakResidentKiB(), 1024L * 1024);
    // The desktop still draws and launches apps.
    VANTUINSTANCE->refreshApplicationList();
    h->tick(2);
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "ART.VANTU"));
    EXPECT_NE(VANTUINSTANCE->currentApp, nullptr);
    VANTUINSTANCE->currentApp->_EXIT();
    h->tick(2);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
}

TEST_F(OsHostile, CellArgumentsFarOffTheScreenNeitherWrapNorLoop) {
    // 10 x 429496730 wraps to 4 pixels in 32 bits: the cell tapped below.
    launchScript("cells.vantu",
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
    ASSERT_EQ(luaL_dostring(L, "BUTTON(0, 0, 1e8, 5, 'x') BUTTON(-1e9, -1e9, 2e9, 2e9, 'y')"), LUA_OK);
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
