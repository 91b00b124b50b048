// The desktop as the player sees it, read back pixel by pixel: the input lock
// of the first frames, the paged desktop and its arrows, the shell's colours
// an app inherits, the tap areas of the text UI to the pixel, a held button,
// the force-quit and notification dialogs (their inverted backdrop, colours,
// frame glyphs and size), the frame an app starts in, and the list read again
// when an app closes. Each case starts from the idle desktop and leaves it so,
// so it runs alone too.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <lua5.2/lua.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "Orvex-Renderer.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/OsTestSupport.h"

namespace {

using ostest::tapCell;

uint32_t C(int index) { return SHARECARTCOLORS[index] | 0xFF000000u; }
// The dialogs' backdrop: every channel inverted, alpha too.
uint32_t inverted(uint32_t c) { return ~c; }

// An app that counts its launches in MISC3 and closes in the frame it opens.
const char* const COUNTING_APP =
    "function open() VANTUSET('MISC3', VANTUGET('MISC3') + 1) EXIT() end\n"
    "function run() end\n";

class OsDesk : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        // Listed at boot: ART, JUKEBOX, lock.vantu (the third button), SHARING.
        h->writeFile("VANTU/lock.vantu", COUNTING_APP);
        h->launch();
        for (int i = 0; i < 40 && !(SCENE_IS_GAME && VANTUINSTANCE && !VANTUINSTANCE->worldActive);
             ++i)
            h->tick();
        // The shell's first frame has run. Held on lock.vantu in the second,
        // released away from it in the third; taps in the fourth and fifth.
        _GLOBAL_4 = 0;
        h->moveMouse(ostest::cellX(10), ostest::cellY(17));
        h->pressMouse();
        h->tick();
        shadowWhileHeldLocked = cellIs(10, 21, C(0)) && cellIs(30, 18, C(0));
        h->moveMouse(315, 475);
        h->releaseMouse();
        h->tick();
        tapCell(*h, 10, 17);
        launchesInFourthFrame = (int)_GLOBAL_4;
        tapCell(*h, 10, 17);
        launchesInFifthFrame = (int)_GLOBAL_4;
        std::filesystem::remove(h->gameFolder() + "/VANTU/lock.vantu");
        VANTUINSTANCE->refreshApplicationList();
        h->tick(2);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
        VANTUINSTANCE->desktopPage = 0;
        h->tick();
    }
    static void removeApp(const std::string& name) {
        std::filesystem::remove_all(h->gameFolder() + "/VANTU/" + name);
    }
    static void launchScript(const std::string& name, const std::string& source) {
        h->writeFile("VANTU/" + name, source);
        VANTUINSTANCE->refreshApplicationList();
        h->tick();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, name)) << name;
        ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    }

    // The colours of app-area cell (col, row) and how many pixels each has.
    static std::map<uint32_t, int> cell(int col, int row) {
        std::map<uint32_t, int> colours;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) ++colours[h->pixel(10 * col + x, 30 + 10 * row + y)];
        return colours;
    }
    static bool cellIs(int col, int row, uint32_t colour) {
        std::map<uint32_t, int> c = cell(col, row);
        return c.size() == 1 && c.begin()->first == colour;
    }
    static bool cellHas(int col, int row, uint32_t colour) { return cell(col, row).count(colour) > 0; }
    // The cell's pixels, to compare glyphs.
    static std::vector<uint32_t> glyph(int col, int row) {
        std::vector<uint32_t> p;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) p.push_back(h->pixel(10 * col + x, 30 + 10 * row + y));
        return p;
    }

    static harness::Harness* h;
    static int launchesInFourthFrame, launchesInFifthFrame;
    static bool shadowWhileHeldLocked;
};

harness::Harness* OsDesk::h = nullptr;
int OsDesk::launchesInFourthFrame = -1;
int OsDesk::launchesInFifthFrame = -1;
bool OsDesk::shadowWhileHeldLocked = false;

// Runs a chunk in the running script's state; its one result as text.
std::string evalInScript(const std::string& chunk) {
    lua_State* L = VANTUINSTANCE->scriptState;
    if (L == nullptr) return "no state";
    lua_settop(L, 0);
    if (luaL_loadstring(L, chunk.c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
        std::string error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
        lua_settop(L, 0);
        return "error: " + error;
    }
    std::string out = lua_tostring(L, -1) ? lua_tostring(L, -1) : "nil";
    lua_settop(L, 0);
    return out;
}

// A button held while the input is locked is not drawn pressed: its shadow stays.
TEST_F(OsDesk, TheInputLockHoldsForFourFramesAndLiftsInTheFifth) {
    EXPECT_TRUE(shadowWhileHeldLocked);
    EXPECT_EQ(launchesInFourthFrame, 0);
    EXPECT_EQ(launchesInFifthFrame, 1);
}

// Eleven entries: five a page, three pages, an arrow on each side that has
// a page to go to. The pixels are those of the 320 x 480 copy of the shell's
// 512 x 512 target: edges land on their pixel.
TEST_F(OsDesk, APagedDesktopShowsFiveButtonsAPageAndItsArrows) {
    for (int i = 0; i < 8; ++i)
        h->writeFile("VANTU/p" + std::to_string(i) + ".vantu",
                     "function open() VANTUSET('MISC3', " + std::to_string(100 + i) +
                         ") EXIT() end\n");
    VANTUINSTANCE->refreshApplicationList();
    ASSERT_EQ(VANTUINSTANCE->apps.size(), 11u);
    h->tick();

    // A button at row r: face in colour 9 below its top edge, shadow in colour
    // 0 along row r + 5 and column 30, the background from row r + 6.
    auto expectButtonAt = [](int r) {
        SCOPED_TRACE("button at row " + std::to_string(r));
        EXPECT_TRUE(cellIs(10, r + 1, C(9)));
        EXPECT_TRUE(cellIs(10, r + 5, C(0)));
        EXPECT_TRUE(cellIs(30, r + 3, C(0)));
        EXPECT_TRUE(cellIs(10, r + 6, C(15)));
        EXPECT_TRUE(cellIs(31, r + 3, C(15)));
        // The shadow's last pixels, right and bottom.
        EXPECT_EQ(h->pixel(309, 30 + 10 * (r + 3)), C(0));
        EXPECT_EQ(h->pixel(310, 30 + 10 * (r + 3)), C(15));
        EXPECT_EQ(h->pixel(100, 30 + 10 * (r + 5) + 9), C(0));
        EXPECT_EQ(h->pixel(100, 30 + 10 * (r + 6)), C(15));
    };
    auto expectNoButtonAt = [](int r) {
        SCOPED_TRACE("no button at row " + std::to_string(r));
        EXPECT_TRUE(cellIs(10, r + 1, C(15)));
        EXPECT_TRUE(cellIs(10, r + 5, C(15)));
    };
    // The arrows: face in colour 6, glyphs and frame in colour 15, shadow in 0.
    auto expectLeftArrow = [](bool shown) {
        SCOPED_TRACE(shown ? "left arrow" : "no left arrow");
        EXPECT_EQ(cellIs(3, 38, C(6)), shown);
        EXPECT_EQ(cellHas(4, 39, C(15)) && cellHas(4, 39, C(6)), shown);
        EXPECT_EQ(cellIs(7, 40, C(0)), shown);
        EXPECT_EQ(cellIs(3, 42, C(0)), shown);
        EXPECT_TRUE(cellIs(8, 40, C(15)));
        EXPECT_TRUE(cellIs(3, 43, C(15)));
    };
    auto expectRightArrow = [](bool shown) {
        SCOPED_TRACE(shown ? "right arrow" : "no right arrow");
        EXPECT_EQ(cellIs(26, 38, C(6)), shown);
        EXPECT_EQ(cellHas(27, 39, C(15)) && cellHas(27, 39, C(6)), shown);
        EXPECT_EQ(!cellIs(25, 39, C(15)), shown);
        EXPECT_EQ(cellIs(30, 40, C(0)), shown);
        EXPECT_EQ(cellIs(27, 42, C(0)), shown);
        EXPECT_TRUE(cellIs(31, 40, C(15)));
        EXPECT_TRUE(cellIs(27, 43, C(15)));
        EXPECT_TRUE(cellIs(24, 40, C(15)));
        EXPECT_EQ(h->pixel(309, 30 + 400), shown ? C(0) : C(15));
        EXPECT_EQ(h->pixel(280, 30 + 420 + 9), shown ? C(0) : C(15));
        EXPECT_EQ(h->pixel(280, 30 + 430), C(15));
    };

    for (int r : {2, 9, 16, 23, 30}) expectButtonAt(r);
    expectLeftArrow(false);
    expectRightArrow(true);

    tapCell(*h, 27, 39);
    ASSERT_EQ(VANTUINSTANCE->desktopPage, 1);
    h->tick();
    for (int r : {2, 9, 16, 23, 30}) expectButtonAt(r);
    expectLeftArrow(true);
    expectRightArrow(true);
    // The page's first button is the sixth entry, p3.
    _GLOBAL_4 = 0;
    tapCell(*h, 10, 3);
    EXPECT_EQ(_GLOBAL_4, 103);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);

    tapCell(*h, 27, 39);
    ASSERT_EQ(VANTUINSTANCE->desktopPage, 2);
    h->tick();
    expectButtonAt(2);  // SHARING alone
    for (int r : {9, 16, 23, 30}) expectNoButtonAt(r);
    expectLeftArrow(true);
    expectRightArrow(false);
    tapCell(*h, 27, 39);
    EXPECT_EQ(VANTUINSTANCE->desktopPage, 2);
    tapCell(*h, 4, 39);
    EXPECT_EQ(VANTUINSTANCE->desktopPage, 1);

    // Six entries fit on one page: no arrows, the sixth button in their place.
    for (int i = 3; i < 8; ++i) removeApp("p" + std::to_string(i) + ".vantu");
    VANTUINSTANCE->refreshApplicationList();
    VANTUINSTANCE->desktopPage = 0;
    ASSERT_EQ(VANTUINSTANCE->apps.size(), 6u);
    h->tick();
    for (int r : {2, 9, 16, 23, 30, 37}) expectButtonAt(r);
    _GLOBAL_4 = 0;
    tapCell(*h, 10, 38);  // the sixth: SHARING
    EXPECT_NE(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_NE(VANTUINSTANCE->title.find(" SHARING "), std::string::npos);
    tapCell(*h, 26, 40);  // its EXIT
    ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
    for (int i = 0; i < 3; ++i) removeApp("p" + std::to_string(i) + ".vantu");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
}

// One probe app: tap areas of INPUT (narrow and wide), CHECKBOX, BUTTON and
// TOUCH, each hit appended to `hits`; drawn in the colours the desktop left.
const char* const PROBE_APP =
    "hits = ''\n"
    "function open() end\n"
    "function run()\n"
    "  CLEAR()\n"
    "  TEXT(0, 40, 'T')\n"
    "  if INPUT(2, 2, 3, 3) then hits = hits .. 'a' end\n"
    "  if INPUT(2, 12, 6, 7) then hits = hits .. 'b' end\n"
    "  if CHECKBOX(2, 22, 'ABCD', false, false) then hits = hits .. 'c' end\n"
    "  if BUTTON(15, 2, 6, 5, 'B') then hits = hits .. 'd' end\n"
    "  if TOUCH(20, 30, 1, 0) then hits = hits .. 'e' end\n"
    "end\n";

// Every area answers a tap on its first and last pixel each way and none
// beside them. Window pixels; the app area starts 30 rows down.
TEST_F(OsDesk, TapAreasEndOnTheirPixel) {
    launchScript("probe.vantu", PROBE_APP);
    h->tick();
    // An app that sets no colours draws in those the desktop left: text 0
    // on 15, buttons 15 on 9.
    EXPECT_TRUE(cellHas(0, 40, C(0)));
    EXPECT_TRUE(cellHas(0, 40, C(15)));
    EXPECT_TRUE(cellIs(16, 4, C(9)));
    // The check box: "[ ]" from column 2, its label from column 5, in the text colour.
    for (int c : {2, 4, 5, 8}) EXPECT_TRUE(cellHas(c, 22, C(0)) && cellHas(c, 22, C(15))) << c;
    EXPECT_TRUE(cellIs(3, 22, C(15)));
    EXPECT_TRUE(cellIs(9, 22, C(15)));

    struct Tap {
        int x, y;
        const char* hits;
    };
    const Tap taps[] = {
        // clang-format off
        // INPUT under 5 cells: 60 x 60 pixels from (20, 50).
        {20, 50, "a"}, {79, 109, "a"}, {19, 60, ""}, {80, 60, ""}, {50, 49, ""}, {50, 110, ""},
        // INPUT of 6 x 7 cells: (10 w + 10) x (10 h + 10) from (20, 150).
        {20, 150, "b"}, {89, 229, "b"}, {19, 200, ""}, {90, 200, ""}, {50, 149, ""}, {50, 230, ""},
        // CHECKBOX: the label's cells only, 40 x 10 from (50, 250).
        {50, 250, "c"}, {89, 259, "c"}, {49, 255, ""}, {90, 255, ""}, {60, 249, ""}, {60, 260, ""},
        // BUTTON of 6 x 5: face and shadow, 70 x 60 from (150, 50).
        {150, 50, "d"}, {219, 109, "d"}, {149, 80, ""}, {220, 80, ""}, {160, 49, ""}, {160, 110, ""},
        // clang-format on
    };
    for (const Tap& t : taps) {
        evalInScript("hits = ''");
        h->click(t.x, t.y);
        h->tick();
        h->moveMouse(0, 0);
        EXPECT_EQ(evalInScript("return hits"), t.hits) << t.x << ", " << t.y;
    }

    // Held: TOUCH answers in its pixels, and a held button is drawn one cell
    // down and right without its shadow.
    struct Hold {
        int x, y;
        const char* hits;
        bool buttonDown;
    };
    const Hold holds[] = {
        {200, 330, "e", false}, {219, 339, "e", false}, {199, 335, "", false},
        {220, 335, "", false},  {210, 329, "", false},  {210, 340, "", false},
        {150, 50, "", true},    {219, 109, "", true},   {220, 80, "", false},
        {160, 110, "", false},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(std::to_string(hold.x) + ", " + std::to_string(hold.y));
        h->moveMouse(hold.x, hold.y);
        h->pressMouse();
        h->tick();
        evalInScript("hits = ''");
        h->tick();
        EXPECT_EQ(evalInScript("return hits"), hold.hits);
        if (hold.buttonDown) {
            EXPECT_TRUE(cellHas(18, 3, C(15)) && cellHas(18, 3, C(9)));  // its top edge
            EXPECT_TRUE(cellIs(18, 4, C(9)));
            EXPECT_TRUE(cellIs(15, 4, C(15)));
            EXPECT_TRUE(cellHas(16, 4, C(15)) && cellHas(16, 4, C(9)));  // its sides
            EXPECT_TRUE(cellHas(21, 4, C(15)) && cellHas(21, 4, C(9)));
            EXPECT_FALSE(cellHas(18, 8, C(0)));
            EXPECT_FALSE(cellHas(22, 5, C(0)));
        } else {
            EXPECT_TRUE(cellIs(17, 3, C(9)));
            EXPECT_TRUE(cellIs(18, 7, C(0)));
            EXPECT_TRUE(cellIs(21, 4, C(0)));
        }
        h->moveMouse(315, 475);
        h->releaseMouse();
        h->tick();
    }
    evalInScript("EXIT()");
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("probe.vantu");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
}

// The app draws reference glyphs in the dialogs' colours (15 on 7), then
// the force-quit dialog opens over it.
TEST_F(OsDesk, TheForceQuitDialogInvertsWhatIsBelowTheBarAndFramesItsBody) {
    launchScript("canvas.vantu",
                 "function open() end\n"
                 "function run()\n"
                 "  ACTIVECOLOR(2, 3)\n"
                 "  COLOR(15, 7) CLEAR() TEXT(1, 1, '\\195\\180\\196\\179\\218\\191\\192\\217')\n"
                 "  COLOR(0, 12) RECT(0, 30, 32, 15)\n"
                 "end\n");
    h->tick(2);
    enum { TEE_RIGHT, TEE_LEFT, LINE, BAR, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
    std::vector<std::vector<uint32_t>> ref;
    for (int k = 0; k < 8; ++k) ref.push_back(glyph(1 + k, 1));
    EXPECT_TRUE(cellIs(10, 35, C(12)));
    EXPECT_TRUE(cellIs(10, 20, C(7)));
    // The bar stays over a script app, all its 30 rows.
    h->tick(6);
    for (int y : {0, 15, 29}) EXPECT_EQ(h->pixel(2, y), C(11)) << y;
    EXPECT_EQ(h->pixel(2, 30), C(7));
    // Its tap area: the whole bar and nothing below it.
    struct BarTap {
        int x, y;
        bool opens;
    };
    for (BarTap t : {BarTap{0, 0, true}, {319, 29, true}, {0, 29, true}, {160, 30, false}}) {
        h->click(t.x, t.y);
        h->tick();
        h->moveMouse(315, 475);
        EXPECT_EQ(VANTUINSTANCE->dialogState, t.opens ? 1 : 0) << t.x << ", " << t.y;
        if (VANTUINSTANCE->dialogState == 1) tapCell(*h, 21, 23);  // NO
        ASSERT_EQ(VANTUINSTANCE->dialogState, 0);
    }
    h->tick();

    tapCell(*h, 10, -2);  // the title bar: the app still ran in this frame
    ASSERT_EQ(VANTUINSTANCE->dialogState, 1);
    for (int x : {0, 1, 160, 318, 319})
        for (int y : {330, 400, 478, 479})
            EXPECT_EQ(h->pixel(x, y), inverted(C(12))) << x << ", " << y;
    for (int x : {0, 1, 30, 300, 319})
        for (int y : {30, 31, 100})
            EXPECT_EQ(h->pixel(x, y), inverted(C(7))) << x << ", " << y;
    EXPECT_EQ(h->pixel(2, 2), C(11));  // the bar is drawn after
    // Body (4, 12) to (27, 28) in colour 7, YES at (6, 21) and NO at (19, 21)
    // with faces in colour 6, the title at (6, 14) in colour 15.
    EXPECT_TRUE(cellIs(10, 13, C(7)));
    EXPECT_TRUE(cellIs(26, 27, C(7)));
    EXPECT_TRUE(cellIs(7, 22, C(6)));
    EXPECT_TRUE(cellIs(20, 22, C(6)));
    EXPECT_TRUE(cellHas(6, 14, C(15)));
    EXPECT_TRUE(cellHas(6, 18, C(15)));
    // The buttons' labels in 15 on 6, whatever colours the app chose.
    EXPECT_TRUE(cellHas(8, 23, C(15)) && cellHas(8, 23, C(6)) && cell(8, 23).size() == 2);
    EXPECT_TRUE(cellHas(21, 23, C(15)) && cellHas(21, 23, C(6)) && cell(21, 23).size() == 2);
    EXPECT_TRUE(cellIs(3, 20, inverted(C(7))));
    EXPECT_TRUE(cellIs(28, 20, inverted(C(7))));
    EXPECT_TRUE(cellIs(10, 29, inverted(C(7))));
    EXPECT_TRUE(cellIs(10, 11, inverted(C(7))));
    // The frame, and its separator on the body's fifth row.
    EXPECT_EQ(glyph(4, 12), ref[TOP_LEFT]);
    EXPECT_EQ(glyph(27, 12), ref[TOP_RIGHT]);
    EXPECT_EQ(glyph(4, 28), ref[BOTTOM_LEFT]);
    EXPECT_EQ(glyph(27, 28), ref[BOTTOM_RIGHT]);
    for (int c : {5, 10, 26}) {
        EXPECT_EQ(glyph(c, 12), ref[LINE]) << c;
        EXPECT_EQ(glyph(c, 16), ref[LINE]) << c;
        EXPECT_EQ(glyph(c, 28), ref[LINE]) << c;
    }
    for (int r : {13, 15, 17, 27}) {
        EXPECT_EQ(glyph(4, r), ref[BAR]) << r;
        EXPECT_EQ(glyph(27, r), ref[BAR]) << r;
    }
    EXPECT_EQ(glyph(4, 16), ref[TEE_RIGHT]);
    EXPECT_EQ(glyph(27, 16), ref[TEE_LEFT]);

    // The next frames: the app waits; the dialog stays over its last frame.
    h->tick();
    EXPECT_EQ(h->pixel(0, 400), inverted(C(12)));
    EXPECT_TRUE(cellIs(10, 13, C(7)));
    tapCell(*h, 21, 23);  // NO
    EXPECT_EQ(VANTUINSTANCE->dialogState, 0);
    h->tick();
    EXPECT_TRUE(cellIs(10, 35, C(12)));
    tapCell(*h, 10, -2);
    tapCell(*h, 8, 23);  // YES
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("canvas.vantu");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
}

// A script that fails to load: the notification (4, 5) to (27, 27) with OK
// at (13, 20) and the message's lines 1 to 6 in the text colour.
TEST_F(OsDesk, TheNotificationShowsItsLinesInItsBoxOverTheInvertedApp) {
    h->writeFile("VANTU/broken.vantu", std::string(11, '\n') + "x = = 1\n");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
    // Around the box the desktop shows through, inverted.
    struct Around {
        int col, row;
    };
    const Around around[] = {{3, 15}, {28, 15}, {10, 4}, {10, 28}, {3, 27}, {28, 5}};
    std::vector<std::vector<uint32_t>> desktop;
    for (Around a : around) {
        desktop.push_back(glyph(a.col, a.row));
        for (uint32_t& p : desktop.back()) p = inverted(p);
    }
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "broken.vantu"));
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
    ASSERT_EQ(VANTUINSTANCE->notification[1], "12:");
    for (size_t i = 0; i < desktop.size(); ++i)
        EXPECT_EQ(glyph(around[i].col, around[i].row), desktop[i])
            << around[i].col << ", " << around[i].row;
    // Its frame: columns 4 and 27, rows 5 and 27, over the body's colour 7.
    for (Around a : std::vector<Around>{{4, 15}, {27, 15}, {10, 5}, {10, 27}})
        EXPECT_TRUE(cellHas(a.col, a.row, C(7)) && cellHas(a.col, a.row, C(15)) &&
                    cell(a.col, a.row).size() == 2)
            << a.col << ", " << a.row;
    EXPECT_TRUE(cellIs(10, 26, C(7)));
    EXPECT_TRUE(cellIs(14, 21, C(6)));  // OK's face
    EXPECT_TRUE(cellIs(14, 25, C(0)));  // and its shadow
    // Line 0 is the box's message at (6, 11); lines 1 to 6 below it.
    EXPECT_TRUE(cellHas(6, 11, C(15)));
    EXPECT_TRUE(cellHas(25, 11, C(15)));  // the "E" closing "SYNTAX ERROR AT LINE"
    EXPECT_TRUE(cellHas(6, 12, C(15)));  // "12:"
    EXPECT_TRUE(cellHas(7, 12, C(15)));
    EXPECT_TRUE(cellHas(6, 14, C(15)));  // "unexpected symbol ne"
    EXPECT_TRUE(cellHas(6, 15, C(15)));  // "ar '='"
    EXPECT_TRUE(cellIs(6, 16, C(7)));
    tapCell(*h, 15, 22);  // OK
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_EQ(VANTUINSTANCE->dialogState, 0);
    removeApp("broken.vantu");

    // A message of five full lines: the notification shows lines 1 to 6,
    // so the fifth piece (line 7) stays off the box.
    launchScript("long.vantu", "error('" + std::string(150, 'x') + "', 0)\n");
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
    ASSERT_EQ(VANTUINSTANCE->notification[7], std::string(20, 'x'));
    for (int row : {14, 15, 16, 17}) EXPECT_TRUE(cellHas(6, row, C(15))) << row;
    EXPECT_TRUE(cellIs(6, 18, C(7)));
    EXPECT_TRUE(cellIs(25, 13, C(7)));
    tapCell(*h, 15, 22);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("long.vantu");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
}

// Files added while an app runs are on the desktop when it closes, and the
// bar names the desktop again, not the app that titled it.
TEST_F(OsDesk, ClosingAnAppListsTheAppsAgain) {
    launchScript("first.vantu", "function open() TITLE('FIRST') end\nfunction run() end\n");
    h->tick();
    ASSERT_NE(VANTUINSTANCE->title.find(" FIRST "), std::string::npos);
    h->writeFile("VANTU/s.vantu", COUNTING_APP);
    evalInScript("EXIT()");
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->title.substr(9, 13), " VANTU III.I ");
    // ART, first, JUKEBOX, s, SHARING: five buttons.
    EXPECT_TRUE(cellIs(10, 31, C(9)));
    _GLOBAL_4 = 0;
    tapCell(*h, 10, 24);
    EXPECT_EQ(_GLOBAL_4, 1);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("first.vantu");
    removeApp("s.vantu");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
}

// The frame an app starts in shows that frame's desktop under what the app
// draws, and the title bar over it: what the resting desktop kept is drawn
// once, before the app adds to it. Its button, held down in the frame before,
// is up again, its shadow back; an app that never clears keeps all of it.
TEST_F(OsDesk, TheFrameAnAppStartsInShowsItsDesktopUnderItAndTheTitleBar) {
    h->writeFile("VANTU/blank.vantu", "function open() TITLE('BLANK') end\nfunction run() end\n");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
    // ART, blank, JUKEBOX, SHARING: blank is the second button, its shadow
    // down column 30.
    h->moveMouse(ostest::cellX(10), ostest::cellY(10));
    h->pressMouse();
    h->tick();
    ASSERT_FALSE(cellIs(30, 10, C(0))) << "a held button is drawn down, without its shadow";
    h->releaseMouse();
    h->tick();
    ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    h->moveMouse(0, 0);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(h->pixel(2, 2), C(11)) << "the title bar";
        EXPECT_TRUE(cellIs(10, 3, C(9))) << "ART's face";
        EXPECT_TRUE(cellIs(30, 10, C(0))) << "blank's shadow";
        h->tick();
    }
    evalInScript("EXIT()");
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("blank.vantu");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
}

// The idle desktop rests 29 frames, is drawn again, rests 29 more, and so on;
// every frame it draws through the kept steps is the frame drawn at once.
TEST_F(OsDesk, AnIdleDesktopRestsInRunsOfTwentyNineAndRedrawsTheSameFrame) {
    auto wholeFrame = [] {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < h->frameHeight(); ++y)
            for (int x = 0; x < h->frameWidth(); ++x) pixels.push_back(h->pixel(x, y));
        return pixels;
    };
    // The first frames after a boot are drawn as they are made.
    VANTUINSTANCE->earlyFrames = 0;
    h->tick();
    ASSERT_FALSE(Orvex::Renderer::frameUnchanged());
    const std::vector<uint32_t> direct = wholeFrame();
    EXPECT_EQ(direct[2 * 320 + 2], C(11));
    h->tick(2);

    std::vector<int> rests;
    int resting = 0, redrawn = 0;
    for (int i = 0; i < 100; ++i) {
        h->tick();
        if (Orvex::Renderer::frameUnchanged()) {
            ++resting;
            continue;
        }
        ++redrawn;
        EXPECT_EQ(wholeFrame(), direct) << "frame " << i;
        if (resting > 0) rests.push_back(resting);
        resting = 0;
    }
    ASSERT_GE(rests.size(), 3u);
    for (size_t i = 1; i < rests.size(); ++i) EXPECT_EQ(rests[i], 29) << i;
    EXPECT_LE(rests[0], 29);
    EXPECT_LE(redrawn, 5);
}

// Names equal but for case: the exchange sort over the whole list decides,
// lower case first here. Their buttons launch their own apps, and a file
// named like a built-in app does not add a button.
TEST_F(OsDesk, NamesEqualButForCaseKeepTheirDesktopOrder) {
    h->writeFile("VANTU/FOO.vantu", "function open() VANTUSET('MISC3', 1) EXIT() end\n");
    h->writeFile("VANTU/foo.vantu", "function open() VANTUSET('MISC3', 2) EXIT() end\n");
    h->writeFile("VANTU/ART.VANTU", COUNTING_APP);  // listed once, as the built-in
    VANTUINSTANCE->refreshApplicationList();
    ASSERT_EQ(VANTUINSTANCE->apps.size(), 5u);
    h->tick();
    _GLOBAL_4 = 0;
    tapCell(*h, 10, 10);  // the second button
    EXPECT_EQ(_GLOBAL_4, 2);
    tapCell(*h, 10, 17);  // the third
    EXPECT_EQ(_GLOBAL_4, 1);
    removeApp("FOO.vantu");
    removeApp("foo.vantu");
    removeApp("ART.VANTU");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
}

// The desktop is listed again at every close; a long session of them still
// finds the apps (no folder is left open).
TEST_F(OsDesk, TheDesktopIsListedAgainAfterManyCloses) {
    h->writeFile("VANTU/late.vantu", COUNTING_APP);
    // An ordinary desktop's limit of open files, whatever this machine allows.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit ordinary = saved;
    if (ordinary.rlim_cur > 1024) ordinary.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &ordinary), 0);
    for (int i = 0; i < 1100; ++i) VANTUINSTANCE->refreshApplicationList();
    const size_t listed = VANTUINSTANCE->apps.size();
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(listed, 4u);
    h->tick();
    _GLOBAL_4 = 0;
    tapCell(*h, 10, 17);  // ART, JUKEBOX, late
    EXPECT_EQ(_GLOBAL_4, 1);
    removeApp("late.vantu");
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
}

}  // namespace
