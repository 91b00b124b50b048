// The console terminal inside the real program, frame by frame: typing a
// line, the close timings of EXIT, TRAVEL, DEBUG GO and Esc with their log
// lines, the room re-entered at entry 9, both INI files rewritten after each
// line and at the close, DATA never holding the console, the keyboard owned
// by the console (K and A), the green console on screen, and a haunted
// console in a ghost-loop room that stays bounded. One program per process:
// the tests share one harness and run in order.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "SoundIdsGhostHold.h"
#include "SoundIdsGhostRelease.h"
#include "TerminalCommands.h"
#include "VANTU.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"

namespace {

class ConsoleInGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
        h->tick(6);  // the loading scene hands the screen to the desktop
        // Into the world the way the launcher's INIT does it.
        ostest::enterWorldByFlags(2);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }

    // Each test starts unhaunted: a close leaves the ghost timer at 30.
    void SetUp() override {
        enterRoom(2);
        _GLOBAL_GHOSTTIMER = 0;
        ss_stopsound(_GLOBAL_ehh);
    }

    static void enterRoom(int target) {
        game->nextRoom = target;
        game->entryPosition = 0;
        for (int i = 0; i < 4 && room != target; ++i) h->tick();
        ASSERT_EQ(room, target);
        h->tick();
    }

    static obj_terminal* console() {
        return static_cast<obj_terminal*>(__quorlsroom->instance_nearest(0, 0, 56));
    }

    // Backspace opens a console; the wait runs out its key cooldown.
    static obj_terminal* open() {
        h->tapKey(KEY_BACKSPACE);
        h->tick(6);
        return console();
    }

    static void type(const std::string& line) {
        for (char c : line) {
            h->tapKey(c == ' ' ? 32 : std::toupper((unsigned char)c));
            h->tick();
        }
    }

    std::string progressFile() const { return h->gameFolder() + "/readme.ini"; }
    std::string cartridgeFile() const { return h->root() + "/dat/o_o.ini"; }
    void removeSaves() {
        std::filesystem::remove(progressFile());
        std::filesystem::remove(cartridgeFile());
    }
    bool savesWritten() {
        return std::filesystem::exists(progressFile()) && std::filesystem::exists(cartridgeFile());
    }

    // Enter in one tick, then the ticks up to the close actions: `steps`
    // after the Enter tick they print `line`, not one tick earlier.
    void enterAndCountClose(int steps, const std::string& line) {
        removeSaves();
        h->tapKey(KEY_ENTER);
        h->tick();
        EXPECT_TRUE(savesWritten()) << "a line saves";
        removeSaves();
        h->markOutput();
        h->tick(steps - 1);
        EXPECT_EQ(h->outputSinceMark().find(line), std::string::npos);
        EXPECT_FALSE(savesWritten());
        h->tick();
        EXPECT_NE(h->outputSinceMark().find(line + "\n"), std::string::npos) << "after " << steps;
        EXPECT_TRUE(savesWritten()) << "the close saves";
        EXPECT_FALSE(__quorlsroom->instance_exists(56));
        EXPECT_FALSE(_GLOBAL_COMPUTING);
        EXPECT_EQ(game->entryPosition, 9);
    }

    static harness::Harness* h;
};

harness::Harness* ConsoleInGame::h = nullptr;

TEST_F(ConsoleInGame, ExitClosesSixtyStepsLaterAndReentersTheRoom) {
    obj_terminal* c = open();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text, "vantu vers_ II_VI##_X_X_X_VMMMCMXI bytes free##ready#");
    EXPECT_LT(c->typed, 10.0f) << "still typing out";
    type("eXit");
    EXPECT_EQ(c->input, "exit") << "the first key shows all and is taken too";
    EXPECT_EQ(c->inputLen, 4);
    _GLOBAL_COMPUTING = true;
    RoomScene* before = __quorlsroom;
    enterAndCountClose(60, "RESTART THE BLOODY ROOM!");
    h->tick();
    EXPECT_NE(__quorlsroom, before) << "the room began anew";
    EXPECT_EQ(room, 2);
}

TEST_F(ConsoleInGame, TravelClosesThirtyStepsLaterIntoTheNamedRoom) {
    open();
    type("travel outergates");
    enterAndCountClose(30, "GOTO A BLOODY ROOM!");
    EXPECT_EQ(game->nextRoom, 20);
    h->tick(2);
    EXPECT_EQ(room, 20);
}

TEST_F(ConsoleInGame, DebugGoClosesThirtyStepsLaterWithoutAReply) {
    obj_terminal* c = open();
    type("debug go worldatlas");
    h->tapKey(KEY_ENTER);
    h->tick();
    EXPECT_EQ(c->text.substr(c->text.size() - 21), "#debug go worldatlas#");
    EXPECT_EQ(c->closeTimer, 29);
    h->markOutput();
    h->tick(29);
    EXPECT_EQ(h->outputSinceMark().find("GOTO A BLOODY ROOM!"), std::string::npos);
    h->tick();
    EXPECT_NE(h->outputSinceMark().find("GOTO A BLOODY ROOM!\n"), std::string::npos);
    h->tick(2);
    EXPECT_EQ(room, 74);
}

// The search starts at room 0, whose name is "fullscreen".
TEST_F(ConsoleInGame, DebugGoFindsRoomZeroByItsName) {
    obj_terminal* c = open();
    type("debug go fullscreen");
    h->tapKey(KEY_ENTER);
    h->tick();
    EXPECT_TRUE(c->closing);
    EXPECT_EQ(c->targetRoom, 0);
    EXPECT_EQ(c->closeTimer, 29);
    c->instance_destroy();  // not into room 0: the case ends in room 2
    h->tick();
}

TEST_F(ConsoleInGame, EscClosesSixtyOneStepsLaterAndKeepsTheLine) {
    obj_terminal* c = open();
    type("hal");
    h->tapKey(KEY_ESC);
    h->tick();
    EXPECT_TRUE(c->closing);
    EXPECT_EQ(c->input, "hal");
    EXPECT_EQ(c->text.substr(c->text.size() - 22), "#FLASHING SHARECART\x01\x01\x01");
    EXPECT_FALSE(_GLOBAL_pause) << "the console keeps Esc from Game";
    h->tapKey(KEY_ESC);  // a second Esc changes nothing
    removeSaves();
    h->markOutput();
    h->tick(60);
    EXPECT_EQ(h->outputSinceMark().find("RESTART THE BLOODY ROOM!"), std::string::npos);
    h->tick();
    EXPECT_NE(h->outputSinceMark().find("RESTART THE BLOODY ROOM!\n"), std::string::npos);
    EXPECT_TRUE(savesWritten());
}

// The close laughs, unless the laugh is still sounding from before: then it
// is not started over. The modelled playback keeps a started laugh sounding
// however long a loaded machine takes over the frame.
TEST_F(ConsoleInGame, TheCloseLaughsUnlessTheLaughStillSounds) {
    ss_model_playback(true);
    const struct {
        bool sounding;
        size_t laughs;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sounding ? "the laugh sounding" : "the laugh silent");
        enterRoom(2);
        _GLOBAL_GHOSTTIMER = 0;
        ss_stopsound(_GLOBAL_ghosthha);
        open();
        h->tapKey(KEY_ESC);
        h->tick(61);
        ASSERT_NE(console(), nullptr);
        if (c.sounding) ss_playsound(_GLOBAL_ghosthha);
        h->markOutput();
        h->tick();
        const std::string out = h->outputSinceMark();
        ASSERT_NE(out.find("RESTART THE BLOODY ROOM!\n"), std::string::npos);
        size_t laughs = 0;
        for (size_t at = out.find("= hhha;"); at != std::string::npos;
             at = out.find("= hhha;", at + 1))
            ++laughs;
        EXPECT_EQ(laughs, c.laughs);
        EXPECT_EQ(ss_isplaying(_GLOBAL_ghosthha), 1);
    }
    ss_model_playback(false);
}

TEST_F(ConsoleInGame, TheInputLineKeepsItsCooldownAndLimits) {
    h->tapKey(KEY_BACKSPACE);
    h->tick();
    obj_terminal* c = console();
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 3; ++i) {  // its steps 2 to 4 (the first ran as it opened) take no key
        h->tapKey('Q');
        h->tick();
    }
    EXPECT_EQ(c->input, "");
    EXPECT_LT(c->typed, 10.0f);
    h->tapKey('0');  // the fifth step, typing: shows everything, but 0 is not taken
    h->tick();
    EXPECT_FLOAT_EQ(c->typed, (float)c->text.size());
    EXPECT_EQ(c->input, "");
    h->tick();
    type("0");  // once shown it is
    EXPECT_EQ(c->input, "0");
    h->tapKey(KEY_BACKSPACE);  // edits the line; no second console
    h->tick();
    EXPECT_EQ(c->input, "");
    h->tapKey(KEY_BACKSPACE);  // on an empty line: nothing
    h->tick();
    EXPECT_EQ(c->inputLen, 0);
    EXPECT_EQ(__quorlsroom->instance_number(56), 1);

    type(std::string(29, 'w'));
    h->tapKey(32);  // a space and then a letter in one frame: both go in
    h->tapKey('Z');
    h->tick();
    EXPECT_EQ(c->inputLen, 31);
    EXPECT_EQ(c->input, std::string(29, 'w') + "z ");
    type("yy");  // past 30 nothing more
    EXPECT_EQ(c->inputLen, 31);
    h->tapKey(KEY_BACKSPACE);
    h->tick();
    EXPECT_EQ(c->input, std::string(29, 'w') + "z");
    c->instance_destroy();
    h->tick();
}

TEST_F(ConsoleInGame, DataWaitsForTheExchangeAndEscStillCloses) {
    obj_terminal* c = open();
    type("data recv 1234");
    h->tapKey(KEY_ENTER);
    h->tick();
    EXPECT_TRUE(c->transferActive);
    h->tick(100);
    EXPECT_TRUE(c->transferActive) << "no code arrives";
    type("exit");
    EXPECT_EQ(c->input, "") << "a transfer takes no keys";
    h->tapKey(KEY_ESC);
    h->tick();
    EXPECT_FALSE(c->transferActive);
    EXPECT_TRUE(c->closing);
    h->markOutput();
    h->tick(61);
    EXPECT_NE(h->outputSinceMark().find("RESTART THE BLOODY ROOM!\n"), std::string::npos);
}

TEST_F(ConsoleInGame, SetChangesTheSwitchAndTheCartridgeFile) {
    _GLOBAL_bombs = false;
    obj_terminal* c = open();
    type("set bomb t");
    h->tapKey(KEY_ENTER);
    h->tick();
    EXPECT_TRUE(_GLOBAL_bombs);
    EXPECT_EQ(_GLOBAL_SWITCH0, "TRUE");
    std::ifstream cartridge(cartridgeFile());
    std::stringstream content;
    content << cartridge.rdbuf();
    EXPECT_NE(content.str().find("Switch0 = TRUE\r\n"), std::string::npos) << content.str();
    EXPECT_EQ(c->input, "");
    c->instance_destroy();
    h->tick();
}

// K and A typed into the console are letters, not the kill key and ACTION.
TEST_F(ConsoleInGame, TheConsoleOwnsTheKeyboard) {
    for (int where : {2, 74}) {
        enterRoom(where);
        h->tick(10);  // past the player's spawn grace
        obj_terminal* c = open();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(terminal_owns_keyboard());
        RoomScene* before = __quorlsroom;
        h->markOutput();
        h->pressKey(KEY_K);  // logical inputs see keys held at an update
        h->tick();
        h->releaseKey(KEY_K);
        h->tick(2);
        EXPECT_EQ(__quorlsroom, before) << "room " << where << " restarted";
        EXPECT_EQ(c->input, "k");
        EXPECT_EQ(h->outputSinceMark().find("NOMMUS"), std::string::npos);
        c->instance_destroy();
        h->tick();
        EXPECT_FALSE(terminal_owns_keyboard());
    }
}

TEST_F(ConsoleInGame, ThePlayerIgnoresWhatIsTypedIntoTheConsole) {
    enterRoom(2);
    h->tick(10);
    ASSERT_NE(game->player, nullptr);
    obj_terminal* c = open();
    ASSERT_NE(c, nullptr);
    const float x = game->player->x;
    h->pressKey(39);  // right arrow, held over several updates
    h->pressKey(65);  // "a": ACTION for the player, a letter for the console
    h->tick();
    h->releaseKey(65);
    h->tick(5);
    h->releaseKey(39);
    h->tick();
    EXPECT_EQ(game->player->x, x) << "the player walked";
    EXPECT_FALSE(__quorlsroom->instance_exists(32)) << "the player fired a hookshot";
    EXPECT_EQ(c->input, "a");
    c->instance_destroy();
    h->tick();
}

TEST_F(ConsoleInGame, TheConsoleIsDrawnGreenOverTheRoom) {
    obj_terminal* c = open();
    type("help");
    h->tapKey(KEY_ENTER);
    h->tick(200);
    EXPECT_EQ(h->pixel(315, 475), 0xFF004000u);
    EXPECT_EQ(h->pixel(2, 240), 0xFF004000u);
    c->instance_destroy();
    h->tick();
}

// In rooms 75 to 77 Game never lowers the ghost timer, so a console opened
// there after a close stays haunted and keeps appending glitch characters.
TEST_F(ConsoleInGame, AHauntedConsoleInAGhostLoopRoomStaysBounded) {
    enterRoom(75);
    _GLOBAL_GHOSTTIMER = 30;
    obj_terminal* c = open();
    ASSERT_NE(c, nullptr);
    // Start near the cap so that the run crosses it.
    c->text += std::string(TERMINAL_MAX_TEXT_BYTES - 200, 'q');
    size_t longest = 0;
    bool bannered = false;
    for (int i = 0; i < 10000; ++i) {
        h->tick();
        ASSERT_EQ(console(), c);
        longest = std::max(longest, c->text.size());
        bannered = bannered || c->text.rfind("\x02\x02 command buffer full", 0) == 0;
    }
    EXPECT_GT(_GLOBAL_GHOSTTIMER, 0) << "Game never lowers it here";
    EXPECT_EQ(c->hauntLevel >= 3 && c->hauntLevel < 15, true) << c->hauntLevel;
    EXPECT_LE(longest, TERMINAL_MAX_TEXT_BYTES);
    EXPECT_TRUE(bannered);
    c->instance_destroy();
    h->tick();
    ss_stopsound(_GLOBAL_ehh);
    _GLOBAL_GHOSTTIMER = 0;
}

}  // namespace
