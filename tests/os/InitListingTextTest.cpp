// The launcher's INIT listing as drawn, frame by frame from the tap: each
// line at its row from the frame its count is reached, over the lower
// button, with the switches' letters; a frame that adds a line is drawn, the
// frames between rest. It ends in the world, so it has a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "Orvex-Renderer.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/OsTestSupport.h"
#include "harness/ScreenReader.h"
#include "os/ScreenPhrases.h"

namespace {

using ostest::Phrase;

TEST(InitListingText, EachLineFromItsFrameOverTheLowerButton) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.writeFile("VANTU/QUORLS.VANTU", "-- the launcher\n");
    ostest::launchToIdleDesktop(h);
    ASSERT_TRUE(ostest::tapDesktopEntry(h, "QUORLS.VANTU"));
    h.tick();
    // The start-up switches: waterfalls and doors on, the rest off.
    const std::vector<Phrase> menu = {
        {4, 4, "INIT", 15, 10}, {4, 11, "PARAMETERS", 15, 10}, {4, 18, "TRAVEL", 15, 10}};
    const std::vector<Phrase> listing = {
        {2, 23, "QUORLS ENGINE INITIALIZING...", 0, 15},
        {2, 25, "BOMBS F", 0, 15},
        {2, 27, "WATERFALLS T", 0, 15},
        {2, 29, "ESCALATORS F", 0, 15},
        {2, 31, "FERRY F", 0, 15},
        {2, 33, "MAGIC F", 0, 15},
        {2, 35, "GHOSTS F", 0, 15},
        {2, 37, "DOORS T", 0, 15},
        {2, 39, "WARP F", 0, 15},
        {2, 41, "INITIALIZING QUORLS ENGINE", 0, 15},
        {2, 42, "COMPLETE", 0, 15},
        {2, 44, "BEGIN", 0, 15},
    };
    struct Row {
        int frame;       // after the tap's frame
        int lines;       // of the listing shown
        bool backShown;  // the lower button's label, until the listing covers it
    };
    const Row rows[] = {
        {0, 0, true},  {1, 1, true},    {2, 2, false},   {3, 3, false},   {8, 8, false},
        {9, 9, false}, {10, 11, false}, {19, 11, false}, {20, 12, false}, {28, 12, false},
    };
    // Lines of the listing shown in frame F + k: those whose count is reached.
    auto linesAt = [](int k) {
        const int counts[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 21};
        int n = 0;
        for (int count : counts) n += k + 1 >= count;
        return n;
    };
    ostest::tapCell(h, 10, 4);  // INIT, frame F
    int at = 0;
    for (const Row& row : rows) {
        for (; at < row.frame; ++at) {
            h.tick();
            // A frame that adds a line is drawn; one that adds none rests.
            const int k = at + 1;
            EXPECT_EQ(Orvex::Renderer::frameUnchanged(), linesAt(k) == linesAt(k - 1))
                << "frame F + " << k;
        }
        std::vector<Phrase> shown = menu;
        // INIT entered the operating system from the launcher: BACK, not EXIT.
        if (row.backShown) shown.push_back({4, 25, "BACK", 15, 10});
        shown.insert(shown.end(), listing.begin(), listing.begin() + row.lines);
        std::sort(shown.begin(), shown.end(), [](const Phrase& a, const Phrase& b) {
            return a.row != b.row ? a.row < b.row : a.col < b.col;
        });
        EXPECT_EQ(ostest::phrases(h, 0, 0, 32, 45), shown) << "frame F + " << row.frame;
    }
    h.tick();
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1) << "the world is entered in frame F + 29";
}

}  // namespace
