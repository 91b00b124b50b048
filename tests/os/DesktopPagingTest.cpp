// The desktop's pages at each boundary of the app count, as a player sees
// them: which button slots show a face, which arrows show, where each arrow
// leads and which app each shown button starts. Six entries or fewer stand
// on one page without arrows; seven or more go five a page with a left arrow
// after the first page and a right arrow while a later page holds entries.
// The expectations follow from that rule, not from the desktop's code. One
// program per process: the cases run in one test, in table order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/OsTestSupport.h"

namespace {

using ostest::cellColours;
using ostest::tapCell;

// The desktop's cells: app buttons (2, 2 + 7 slot) 28 x 5 with face colour 9,
// arrows (2, 37) and (25, 37) 5 x 5 with face colour 6, background 15.
const char* const kAppFace = "9";
const char* const kArrowFace = "6";
const char* const kBackground = "f";
std::string slotFace(const harness::Harness& h, int slot) {
    return cellColours(h, 3, 3 + 7 * slot);
}
std::string leftArrowFace(const harness::Harness& h) { return cellColours(h, 3, 38); }
std::string rightArrowFace(const harness::Harness& h) { return cellColours(h, 26, 38); }
void tapLeftArrow(harness::Harness& h) { tapCell(h, 4, 39); }
void tapRightArrow(harness::Harness& h) { tapCell(h, 27, 39); }

// Script apps named after the built-ins in sorted order, so the listing is
// the three built-ins and then these in number order.
std::string scriptName(int k) {
    return std::string(k < 9 ? "zz0" : "zz") + std::to_string(k + 1) + ".vantu";
}

std::string entryName(int index) {
    static const char* const builtins[] = {"ART.VANTU", "JUKEBOX.VANTU", "SHARING.VANTU"};
    return index < 3 ? builtins[index] : scriptName(index - 3);
}

class OsDesktopPaging : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        ostest::launchToIdleDesktop(*h);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    static harness::Harness* h;
};

harness::Harness* OsDesktopPaging::h = nullptr;

// Installs `scripts` script apps (each sets the title to its own name), and
// the desktop lists them from the next frame.
void installScripts(harness::Harness& h, int scripts) {
    std::filesystem::remove_all(h.gameFolder() + "/VANTU");
    for (int k = 0; k < scripts; ++k) {
        const std::string name = scriptName(k);
        h.writeFile("VANTU/" + name,
                    "function open() TITLE('" + name.substr(0, 4) + "') end\nfunction run() end\n");
    }
    VANTUINSTANCE->refreshApplicationList();
    h.tick();
}

// The slot's button starts entry `index`: its title shows, then a force quit
// brings the desktop back on the same page.
void expectSlotStarts(harness::Harness& h, int slot, int index) {
    SCOPED_TRACE("slot " + std::to_string(slot) + " starts " + entryName(index));
    tapCell(h, 10, 4 + 7 * slot);
    ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    h.tick();
    EXPECT_NE(VANTUINSTANCE->title.find(" " + entryName(index).substr(0, 4) + " "),
              std::string::npos)
        << VANTUINSTANCE->title;
    tapCell(h, 10, -2);  // the title bar: force quit?
    tapCell(h, 8, 23);   // YES
    ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
    h.tick();
}

// One page as drawn: the entries it shows, the arrows, and what the shown
// script buttons start.
void expectPage(harness::Harness& h, int entries, int page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const bool paged = entries > 6;
    const int perPage = paged ? 5 : 6;
    const int first = page * perPage;
    for (int slot = 0; slot < perPage; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const bool shown = first + slot < entries;
        // The sixth slot of an unpaged desktop lies where the arrows would be.
        EXPECT_EQ(slotFace(h, slot), shown ? kAppFace : kBackground);
    }
    if (paged) {
        EXPECT_EQ(leftArrowFace(h), page > 0 ? kArrowFace : kBackground) << "left arrow";
        EXPECT_EQ(rightArrowFace(h), (page + 1) * 5 < entries ? kArrowFace : kBackground)
            << "right arrow";
    } else if (entries < 6) {
        EXPECT_EQ(leftArrowFace(h), kBackground);
        EXPECT_EQ(rightArrowFace(h), kBackground);
    } else {
        EXPECT_EQ(rightArrowFace(h), kAppFace) << "the sixth button, not an arrow";
    }
    for (int slot = 0; slot < perPage && first + slot < entries; ++slot)
        if (first + slot >= 3) expectSlotStarts(h, slot, first + slot);
}

TEST_F(OsDesktopPaging, EachBoundaryOfTheAppCountShowsItsPagesAndArrows) {
    struct Case {
        int scripts;
        const char* what;
    };
    // clang-format off
    const Case cases[] = {
        {0, "no app: the three built-ins"},
        {1, "one app"},
        {3, "one page exactly full"},
        {4, "one more: five a page"},
        {7, "two pages of five exactly full"},
        {8, "one more: a third page"},
        {12, "three pages exactly full"},
        {2, "fewer again: one page"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const int entries = 3 + c.scripts;
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(entries) + " entries");
        installScripts(*h, c.scripts);
        ASSERT_EQ(VANTUINSTANCE->apps.size(), size_t(entries));
        const int pages = entries > 6 ? (entries + 4) / 5 : 1;
        for (int page = 0; page < pages; ++page) {
            expectPage(*h, entries, page);
            if (page + 1 < pages) {
                tapRightArrow(*h);
                h->tick();
            }
        }
        if (entries == 6) continue;  // the arrows' places hold the sixth button
        // Past the last page the right arrow's place does nothing.
        tapRightArrow(*h);
        h->tick();
        expectPage(*h, entries, pages - 1);
        // Back to the first page, where the left arrow's place does nothing.
        for (int page = pages - 1; page > 0; --page) {
            tapLeftArrow(*h);
            h->tick();
            EXPECT_EQ(slotFace(*h, 0), kAppFace);
        }
        tapLeftArrow(*h);
        h->tick();
        if (entries > 6) expectPage(*h, entries, 0);
    }
    installScripts(*h, 0);
}

}  // namespace
