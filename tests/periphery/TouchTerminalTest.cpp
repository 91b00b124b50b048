// The touch terminal in a room of the real program, stepped frame by frame
// with a scripted touch device in place of the desktop's (which never
// reports a touch): taps before the sixth step, the SET page's switches,
// the TRAVEL page, the screen it draws, and leaving through icon 2 (save,
// computing cleared, the room re-entered at entry 9). One program per
// process: the cases share one harness, each finding or making the
// terminal on the page it starts from.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Game.h"
#include "GameGlobals.h"
#include "Orvex-DummyInput.h"
#include "Orvex-Quicky.h"
#include "QUORLSSSprogram.h"
#include "harness/CellPicture.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "obj_terminal_iOS.h"
#include "scQuorlsRoom.h"

namespace {

// Answers taps and touches at one scripted point.
class ScriptedTouch : public Orvex::TouchInput {
public:
    bool tappedArea(int x, int y, int w, int h) override { return tapping && inside(x, y, w, h); }
    bool touchedArea(int x, int y, int w, int h) override {
        return (tapping || holding) && inside(x, y, w, h);
    }
    void tap(int x, int y) { at(x, y), tapping = true; }
    void hold(int x, int y) { at(x, y), holding = true; }
    void lift() { tapping = holding = false; }

private:
    void at(int x, int y) {
        px = x;
        py = y;
    }
    bool inside(int x, int y, int w, int h) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    int px = 0, py = 0;
    bool tapping = false, holding = false;
};

// Icon centres.
constexpr int MAIN_Y = 442;
int mainIconX(int i) { return 35 + 95 * i + 30; }
int gridX(int i) { return 16 + 76 * (i % 4) + 30; }
int gridY(int i) { return 28 + 76 * (i / 4) + 30; }

bool* const SET_ORDER[7] = {&_GLOBAL_bombs,  &_GLOBAL_waterfalls, &_GLOBAL_ladders, &_GLOBAL_magic,
                            &_GLOBAL_ghosts, &_GLOBAL_doors,      &_GLOBAL_warp};

class TouchTerminal : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
        ostest::enterWorldFromDesktop(*h);
        h->tick(2);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(__quorlsroom, nullptr);
        desktopTouch = Orvex::__quickyTouch;
        Orvex::__quickyTouch = &touch;
    }
    void TearDown() override { Orvex::__quickyTouch = desktopTouch; }

    static obj_terminal_iOS* create() {
        return static_cast<obj_terminal_iOS*>(
            instance_create(0, 0, new obj_terminal_iOS(__quorlsroom)));
    }
    // A tap at (x, y) during one frame.
    void tapAt(int x, int y) {
        touch.tap(x, y);
        h->tick();
        touch.lift();
    }
    // The touch terminal in the room, unless it was destroyed.
    static obj_terminal_iOS* present() {
        for (Entity* e = __quorlsroom ? __quorlsroom->head : nullptr; e; e = e->next)
            if (e->kind == KIND_TERMINAL && !e->destroyed)
                return dynamic_cast<obj_terminal_iOS*>(e);
        return nullptr;
    }
    // The terminal in the room (a new one if none) on its main page, past
    // the five steps in which it takes no tap.
    obj_terminal_iOS* onMainPage() {
        obj_terminal_iOS* t = present();
        if (t == nullptr) t = create();
        for (int i = 0; i < 5 && t->stepCount < 5; ++i) h->tick();
        if (t->menu != obj_terminal_iOS::MENU_MAIN) tapAt(160, MAIN_Y);  // back
        return t;
    }
    std::string readAll(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static harness::Harness* h;
    ScriptedTouch touch;
    Orvex::TouchInput* desktopTouch = nullptr;
};

harness::Harness* TouchTerminal::h = nullptr;

TEST_F(TouchTerminal, TapsCountFromTheSixthStepAndTheScreenIsTheTerminalsOwn) {
    if (obj_terminal_iOS* earlier = present()) {
        earlier->instance_destroy();
        h->tick(2);
    }
    obj_terminal_iOS* t = create();
    EXPECT_EQ(t->kind, KIND_TERMINAL);
    EXPECT_EQ(t->depth, -10);
    EXPECT_EQ(t->targetRoom, room);
    // Steps 1 to 5: a held tap on the SET icon does nothing.
    touch.tap(mainIconX(1), MAIN_Y);
    for (int step = 1; step <= 5; ++step) {
        h->tick();
        EXPECT_EQ(t->stepCount, step);
        EXPECT_EQ(t->menu, obj_terminal_iOS::MENU_MAIN) << "step " << step;
    }
    h->tick();
    touch.lift();
    EXPECT_EQ(t->menu, obj_terminal_iOS::MENU_SET);

    // Only the terminal is drawn: blue page, black title bar, grey bottom bar.
    h->tick();
    EXPECT_EQ(h->pixel(300, 300), 0xFF204080u);
    EXPECT_EQ(h->pixel(315, 10), 0xFF000000u);  // the room's name is drawn over the left
    EXPECT_EQ(h->pixel(2, 476), 0xFFB4B4B4u);
    EXPECT_EQ(cellpicture::windowTextAt(*h, 75, 5, "VANTU VERS_ III_I", 0xFFFFFFFFu), "");
    // The bombs icon, white, first of the page (above its off or on mark,
    // drawn over its lower part), and the mark.
    EXPECT_EQ(cellpicture::atlasPictureAt(*h, 16, 28, 512, 180, 60, 45, 0xFF204080u), "");
    EXPECT_EQ(
        cellpicture::atlasPictureAt(*h, 21, 73, 480 + 10 * _GLOBAL_bombs, 0, 10, 10, 0xFF204080u),
        "");
    // The back icon on the bottom bar.
    EXPECT_EQ(cellpicture::atlasPictureAt(*h, 130, 412, 512, 240, 60, 60, 0xFFB4B4B4u), "");
    // The room cannot pause while it stands there.
    h->tapKey(27);
    h->tick();
    EXPECT_FALSE(_GLOBAL_pause);
}

TEST_F(TouchTerminal, TheSetPageFlipsSevenSwitchesButNotTheFerry) {
    obj_terminal_iOS* t = onMainPage();
    tapAt(mainIconX(1), MAIN_Y);
    ASSERT_EQ(t->menu, obj_terminal_iOS::MENU_SET);
    h->markOutput();
    for (int c = 0; c < 7; ++c) {
        bool before[7];
        for (int k = 0; k < 7; ++k) before[k] = *SET_ORDER[k];
        bool ferry = _GLOBAL_ferry;
        tapAt(gridX(c), gridY(c));
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(*SET_ORDER[k], k == c ? !before[k] : before[k])
                << "icon " << c << ", switch " << k;
        EXPECT_EQ(_GLOBAL_ferry, ferry);
    }
    EXPECT_NE(h->outputSinceMark().find("MENU:\tSET\n"), std::string::npos);

    // Where an eighth icon would stand, and between icons: nothing.
    bool all[7];
    for (int k = 0; k < 7; ++k) all[k] = *SET_ORDER[k];
    bool ferry = _GLOBAL_ferry;
    tapAt(gridX(7), gridY(7));
    tapAt(16 + 65, 28 + 30);  // the gap right of icon 0
    for (int k = 0; k < 7; ++k) EXPECT_EQ(*SET_ORDER[k], all[k]) << k;
    EXPECT_EQ(_GLOBAL_ferry, ferry);
    EXPECT_EQ(t->menu, obj_terminal_iOS::MENU_SET);

    tapAt(160, MAIN_Y);  // back
    EXPECT_EQ(t->menu, obj_terminal_iOS::MENU_MAIN);
}

TEST_F(TouchTerminal, TheTravelPlacesChangeNothing) {
    obj_terminal_iOS* t = onMainPage();
    tapAt(mainIconX(0), MAIN_Y);
    ASSERT_EQ(t->menu, obj_terminal_iOS::MENU_TRAVEL);
    h->markOutput();
    const int before = room;
    const int nextBefore = game->nextRoom;
    for (int i = 0; i < 18; ++i) tapAt(gridX(i), gridY(i));
    EXPECT_EQ(t->menu, obj_terminal_iOS::MENU_TRAVEL);
    EXPECT_EQ(room, before);
    EXPECT_EQ(game->nextRoom, nextBefore);
    EXPECT_EQ(present(), t);
    EXPECT_NE(h->outputSinceMark().find("MENU:\tTRAVEL\n"), std::string::npos);
    // The eighteen places, four a row, each picture as the atlas has it.
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(
            cellpicture::atlasPictureAt(*h, 16 + 76 * (i % 4), 28 + 76 * (i / 4),
                                        512 + 60 * (i % 8), 60 * (i / 8), 60, 60, 0xFF204080u),
            "")
            << "place " << i;
    tapAt(160, MAIN_Y);
    EXPECT_EQ(t->menu, obj_terminal_iOS::MENU_MAIN);
}

TEST_F(TouchTerminal, LeavingSavesClearsComputingAndReentersTheRoomAtEntryNine) {
    obj_terminal_iOS* t = onMainPage();
    // A switch changed on the SET page since the last save.
    const std::string cartridge = h->root() + "/dat/o_o.ini";
    if (readAll(cartridge).find(_GLOBAL_bombs ? "Switch0 = TRUE" : "Switch0 = FALSE") !=
        std::string::npos) {
        tapAt(mainIconX(1), MAIN_Y);
        tapAt(gridX(0), gridY(0));
        tapAt(160, MAIN_Y);
    }
    ASSERT_EQ(t->menu, obj_terminal_iOS::MENU_MAIN);
    h->tick();
    // The main page: the apps' frames 3, 2 and 1 along the bottom bar.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cellpicture::atlasPictureAt(*h, 35 + 95 * i, 412, 512 + 60 * (3 - i), 240, 60, 60,
                                              0xFFB4B4B4u),
                  "")
            << "icon " << i;
    const std::string bombsLine = _GLOBAL_bombs ? "Switch0 = TRUE" : "Switch0 = FALSE";
    ASSERT_EQ(readAll(cartridge).find(bombsLine), std::string::npos);

    _GLOBAL_COMPUTING = true;
    RoomScene* standing = __quorlsroom;
    const int roomBefore = room;
    game->entryPosition = 0;
    tapAt(mainIconX(2), MAIN_Y);
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    EXPECT_EQ(game->entryPosition, 9);
    EXPECT_NE(readAll(cartridge).find(bombsLine), std::string::npos);
    EXPECT_EQ(present(), nullptr);

    h->tick();  // the restart takes place
    EXPECT_NE(__quorlsroom, standing);
    EXPECT_EQ(room, roomBefore);
    EXPECT_EQ(__quorlsroom->instance_number(KIND_TERMINAL), 0);
}

}  // namespace
