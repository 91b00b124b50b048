// The launcher's INIT in the real program: the start-up listing counts one
// step a frame and reads, glyph for glyph, the words and switch states the
// launcher lists; taps during it do nothing, and the world begins in the
// start room at entry 0 on the frame after the thirtieth. One program per
// process.
#include <gtest/gtest.h>

#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP_QUORLS.h"
#include "harness/CellPicture.h"
#include "harness/OsTestSupport.h"

namespace {

using ostest::tapCell;

// The listing at its fullest, black on white from column 2, with the
// switches set one on, one off (so a state read from a neighbour shows).
struct ListedLine {
    int row;
    const char* text;
};
const ListedLine LISTING[] = {
    {23, "QUORLS ENGINE INITIALIZING..."},
    {25, "BOMBS T"},
    {27, "WATERFALLS F"},
    {29, "ESCALATORS T"},
    {31, "FERRY F"},
    {33, "MAGIC T"},
    {35, "GHOSTS F"},
    {37, "DOORS T"},
    {39, "WARP F"},
    {41, "INITIALIZING QUORLS ENGINE"},
    {42, "COMPLETE"},
    {44, "BEGIN"},
};

std::string listed(const harness::Harness& h, const ListedLine& line) {
    return cellpicture::textAt(h, 2, line.row, line.text, cellpicture::palette(0),
                               cellpicture::palette(15));
}

TEST(OsInit, InitListsTheSwitchesAndEntersTheStartRoomAtEntryZero) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
    h.launch();
    h.tick(8);  // loading, then the shell's first frames
    ASSERT_EQ(VANTUINSTANCE->worldActive, 0);
    ASSERT_EQ(VANTUINSTANCE->inputLock, 0);
    ASSERT_TRUE(ostest::tapDesktopEntry(h, "QUORLS.VANTU"));
    auto* launcher = dynamic_cast<VANTUAPP_QUORLS*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(launcher, nullptr);
    h.tick();
    EXPECT_EQ(game->nextRoom, 2);
    _GLOBAL_bombs = _GLOBAL_ladders = _GLOBAL_magic = _GLOBAL_doors = true;
    _GLOBAL_waterfalls = _GLOBAL_ferry = _GLOBAL_ghosts = _GLOBAL_warp = false;

    tapCell(h, 10, 4);  // INIT, frame F
    EXPECT_EQ(launcher->initCounter, 1);
    EXPECT_TRUE(_GLOBAL_ENTERED_VANTU_FROM_QUORLS);
    tapCell(h, 10, 4);  // F + 1: INIT again does nothing
    EXPECT_EQ(launcher->initCounter, 2);
    tapCell(h, 10, 11);  // PARAMETERS does nothing while the listing runs
    EXPECT_EQ(launcher->screen, 0);
    h.tick();  // F + 3: the first three lines
    for (int i = 0; i < 3; ++i) EXPECT_EQ(listed(h, LISTING[i]), "") << LISTING[i].text;
    EXPECT_NE(listed(h, LISTING[3]), "") << "ESCALATORS shows a frame later";
    h.tick(16);  // F + 19: all but "BEGIN"
    for (const ListedLine& line : LISTING) {
        if (line.row != 44) {
            EXPECT_EQ(listed(h, line), "") << line.text;
        }
    }
    EXPECT_NE(listed(h, LISTING[11]), "") << "BEGIN shows a frame later";
    h.tick();  // F + 20: "BEGIN"
    EXPECT_EQ(launcher->initCounter, 21);
    EXPECT_EQ(listed(h, LISTING[11]), "");
    h.tick(8);  // F + 28
    EXPECT_EQ(VANTUINSTANCE->worldActive, 0);
    h.tick();  // F + 29: the world is entered
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1);
    EXPECT_EQ(game->entryPosition, 0);
    EXPECT_EQ(room, -1);
    h.tick();
    EXPECT_EQ(room, 2);
    EXPECT_EQ(game->entryPosition, 0);
    EXPECT_NE(game->player, nullptr);
}

}  // namespace
