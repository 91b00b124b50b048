// Every room's name as the top-left line shows it, read from the frame in
// white glyphs of the code-page-437 sheet at (0, 0), and nothing after it:
// one row a room, the names as the room-name table lists them (rooms 75 to
// 77 are their travel words in capitals).
#include <gtest/gtest.h>

#include <string>

#include "Game.h"
#include "GameGlobals.h"
#include "RoomNames.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/ScreenReader.h"
#include "harness/TableCounts.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

const char* const ROOM_NAMES[ROOM_COUNT] = {
    // clang-format off
    "fullscreen", "init", "pizzaplace", "pizzaport", "pizzaport2",
    "pizzasky", "pizzaroad", "pizzaroad2", "pizzaferry", "pizzaferry2",
    "pizzaferry3", "pizzaferry3b", "pizzaferry4", "pizzaferry4b", "pizzaferry4c",
    "pizzaferry5", "pizzaferry6", "pizzawall", "pizzaend", "lock",
    "quorl", "garden", "mountainside", "mountainsideb", "waterhouse",
    "room16", "room17", "room18", "slimegrotto", "sciencedimension",
    "antechamber", "slimelake", "room21", "room22", "slimelake2",
    "room23", "slimecave", "slimecaveb", "slimecavec", "slimecave2",
    "mountain", "mountainb", "secretquorl", "outsidehouse", "sciencehouse",
    "sciencehouse2",
    "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "e10",
    "e11", "e12", "e13", "e14", "e15", "e16", "e17", "e18", "e19", "e20",
    "e21", "e22", "e23", "e24", "e25",
    "secretabyss", "abyss", "kscreen", "worldatlas",
    "HAZBRULQELTODWAMSY", "GORVABELYQ", "HEKWARITOZ", "QOTRAWELMUDSYKBEHZ",
    // clang-format on
};

class RoomNameLine : public inworld::GameSuite {
protected:
    static void SetUpTestSuite() {
        startGame(harness::Options());
        game->resume = 1;
        VANTUINSTANCE->worldActive = 1;
        VANTUINSTANCE->firstWorldEntry = 0;
        SCENE_IS_GAME = true;
    }
};

// The name's white glyphs stand on whatever the room shows at the top left
// (its tiles, and here, entered without the launcher's INIT, a white sky);
// over a console's green they read in every room, so each room is read with
// a console opened (Backspace). The console's text shakes by a pixel now and
// then, so a few frames are tried.
TEST_F(RoomNameLine, EveryRoomShowsItsNameAtTheTopLeft) {
    ASSERT_EQ(QUORLS_ROOM_COUNT, ROOM_COUNT) << "a room this list lacks, or one it has too many";
    for (int r = 0; r < int(ROOM_COUNT); ++r) {
        inworld::clearWorldState();
        inworld::changeRoom(*h, r, 0);
        h->tapKey(KEY_BACKSPACE);
        h->tick();
        const std::string name = ROOM_NAMES[r];
        harness::TextRun line;
        for (int frame = 0; frame < 8; ++frame, h->tick()) {
            line = harness::readText(*h, 0, 0, (int)name.size() + 1);
            if (line.allMatched()) break;
        }
        EXPECT_EQ(line.text, name + " ") << "room " << r;
        EXPECT_EQ(line.ink(), 0xFFFFFFFFu) << "room " << r;
    }
}

}  // namespace
