// The typical road through the game as one scripted run: the desktop, the
// launcher's INIT into the start room, a walk to its computer, ACTION, the
// console, TRAVEL to a terminal found earlier, and the player placed in that
// terminal's room by its entry-9 marker.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/OsTestSupport.h"
#include "harness/ProgressFile.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"

namespace {

void typeLine(harness::Harness& h, const std::string& line) {
    for (char c : line) {
        h.tapKey(c == ' ' ? 32 : std::toupper((unsigned char)c));
        h.tick();
    }
    h.tapKey(KEY_ENTER);
    h.tick();
}

bool touchingComputer(Entity* p) {
    return p->collision_rectangle(p->x - 2, p->y - 4, p->x + 2, p->y + 4, KIND_COMPUTER, false) !=
           nullptr;
}

TEST(TypicalRoad, FromTheDesktopThroughAComputersConsoleToAnotherTerminal) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.writeFile("VANTU/QUORLS.VANTU", "");
    // OUTERGATES was found on an earlier visit.
    h.writeFile("readme.ini", "[numbers]\r\n" + progressfile::terminalLine(2));
    h.launch();
    h.tick(10);
    ASSERT_TRUE(ostest::tapDesktopEntry(h, "QUORLS.VANTU"));
    h.tick(2);
    ostest::tapCell(h, 10, 4);  // INIT
    for (int i = 0; i < 80 && !(room == 2 && __quorlsroom && game->player); ++i) h.tick();
    ASSERT_EQ(room, 2);
    ASSERT_NE(game->player, nullptr);
    EXPECT_EQ(_GLOBAL_t2, progressfile::terminalMarker(2));
    EXPECT_TRUE(__quorlsroom->instance_exists(KIND_COMPUTER));
    // The computer stands drawn on the floor at (120, 440), on empty ground.
    const uint32_t ground = h.pixel(140, 445);
    int drawn = 0;
    for (int y = 440; y < 450; ++y)
        for (int x = 120; x < 130; ++x) drawn += h.pixel(x, y) != ground;
    EXPECT_GT(drawn, 20);

    // A short walk left to the computer, and ACTION.
    h.tick(6);
    h.pressKey(KEY_LEFT);
    for (int i = 0; i < 100 && !touchingComputer(game->player); ++i) h.tick();
    h.tick(2);
    h.releaseKey(KEY_LEFT);
    h.tick();
    ASSERT_TRUE(touchingComputer(game->player));
    h.pressKey(KEY_A);
    h.tick();
    h.releaseKey(KEY_A);
    h.tick();
    ASSERT_EQ(__quorlsroom->instance_number(KIND_TERMINAL), 1);
    EXPECT_TRUE(_GLOBAL_COMPUTING);
    EXPECT_EQ(_GLOBAL_t1, progressfile::terminalMarker(1)) << "the start room's terminal is found";

    // The console lists the terminal found before by its name.
    h.tick(6);
    auto* console = static_cast<obj_terminal*>(__quorlsroom->instance_nearest(0, 0, KIND_TERMINAL));
    EXPECT_EQ(console->terminalNames[1], "OUTERGATES");
    h.tapKey(32);  // the first key shows the whole text
    h.tick(2);
    console->input.clear();
    console->inputLen = 0;
    h.markOutput();
    typeLine(h, "travel outergates");
    for (int i = 0; i < 40 && room != 20; ++i) h.tick();
    ASSERT_EQ(room, 20);
    EXPECT_NE(h.outputSinceMark().find("GOTO A BLOODY ROOM!\n"), std::string::npos);
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    EXPECT_EQ(game->entryPosition, 9);
    for (int i = 0; i < 4 && !game->player; ++i) h.tick();
    ASSERT_NE(game->player, nullptr);
    EXPECT_EQ(game->player->x, 155.0f) << "placed by room 20's entry-9 marker at (150, 439)";
    EXPECT_NE(h.readFile("readme.ini").find(progressfile::terminalLine(1)), std::string::npos);
}

}  // namespace
