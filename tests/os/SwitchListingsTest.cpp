// The launcher's listings of the eight world switches under complementary
// patterns: each switch once on while the other seven are off, and each once
// off while the others are on, so a listing that shows one switch's value in
// another's row fails. For each pattern of switch strings: the parameter
// screen's eight checkboxes (ticked for "TRUE"), the shared-cartridge file
// that EXIT PARAMETERS writes (Switch0 to Switch7), and the INIT listing's
// letter after each name (T or F). A listing letter is read by its glyph:
// the listing's own words hold a T (ESCALATORS, column 8 of row 29) and an F
// (FERRY, column 2 of row 31) to compare it with. One program per process:
// the patterns run in one test, in table order.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP_QUORLS.h"
#include "harness/OsTestSupport.h"

namespace {

using ostest::cellColours;
using ostest::tapCell;

// The switches in their order, with the words the launcher shows for them.
const char* const kLabels[8] = {"BOMBS", "WATERFALLS", "ESCALATORS", "FERRY",
                                "MAGIC", "GHOSTS",     "DOORS",      "WARP"};

std::string* switchString(int i) {
    std::string* const strings[8] = {&_GLOBAL_SWITCH0, &_GLOBAL_SWITCH1, &_GLOBAL_SWITCH2,
                                     &_GLOBAL_SWITCH3, &_GLOBAL_SWITCH4, &_GLOBAL_SWITCH5,
                                     &_GLOBAL_SWITCH6, &_GLOBAL_SWITCH7};
    return strings[i];
}

// A cell's glyph as the pixels in the text colour (palette 0), row by row.
std::string glyphMask(const harness::Harness& h, int col, int row) {
    std::string mask;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            mask += (h.pixel(10 * col + x, 30 + 10 * row + y) & 0xFFFFFFu) ==
                            (SHARECARTCOLORS[0] & 0xFFFFFFu)
                        ? '#'
                        : '.';
    return mask;
}

// The value after "SwitchN = " in the cartridge file's text, or "(none)".
std::string fileSwitch(const std::string& text, int i) {
    const std::string key = "Switch" + std::to_string(i) + " = ";
    const size_t at = text.find(key);
    if (at == std::string::npos) return "(none)";
    const size_t from = at + key.size();
    return text.substr(from, text.find_first_of("\r\n", from) - from);
}

class OsSwitchListings : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        ostest::launchToIdleDesktop(*h);
        h->writeFile("VANTU/QUORLS.VANTU", "-- the launcher\n");
        VANTUINSTANCE->refreshApplicationList();
        h->tick();
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    static VANTUAPP_QUORLS* openLauncher() {
        if (!ostest::tapDesktopEntry(*h, "QUORLS.VANTU")) return nullptr;
        h->tick();
        return dynamic_cast<VANTUAPP_QUORLS*>(VANTUINSTANCE->currentApp);
    }
    static void forceQuit() {
        tapCell(*h, 10, -2);
        tapCell(*h, 8, 23);  // YES
    }
    static std::string cartridge() {
        std::ifstream in(h->root() + "/dat/o_o.ini");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static harness::Harness* h;
};

harness::Harness* OsSwitchListings::h = nullptr;

TEST_F(OsSwitchListings, EachSwitchAloneOnAndAloneOffShowsInItsOwnRow) {
    std::vector<std::vector<bool>> patterns;
    for (int only = 0; only < 8; ++only)
        for (const bool on : {true, false}) {
            std::vector<bool> pattern(8, !on);
            pattern[size_t(only)] = on;
            patterns.push_back(pattern);
        }
    for (const std::vector<bool>& pattern : patterns) {
        std::string name;
        for (bool on : pattern) name += on ? '1' : '0';
        SCOPED_TRACE("switches " + name);
        for (int i = 0; i < 8; ++i) *switchString(i) = pattern[size_t(i)] ? "TRUE" : "FALSE";

        VANTUAPP_QUORLS* launcher = openLauncher();
        ASSERT_NE(launcher, nullptr);
        tapCell(*h, 10, 11);  // PARAMETERS
        ASSERT_EQ(launcher->screen, 1);
        h->tick();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(cellColours(*h, 2, 1 + 2 * i), pattern[size_t(i)] ? "0f" : "f")
                << kLabels[i] << "'s tick at (2, " << 1 + 2 * i << ")";

        tapCell(*h, 10, 39);  // EXIT PARAMETERS: the booleans, then the save
        ASSERT_EQ(launcher->screen, 0);
        const std::string file = cartridge();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(fileSwitch(file, i), pattern[size_t(i)] ? "TRUE" : "FALSE")
                << kLabels[i] << " as Switch" << i << " in\n"
                << file;

        tapCell(*h, 10, 4);  // INIT
        h->tick(12);         // every name line shows; the world comes at 30
        ASSERT_GE(launcher->initCounter, 11);
        const std::string letterT = glyphMask(*h, 8, 29);
        const std::string letterF = glyphMask(*h, 2, 31);
        ASSERT_NE(letterT, letterF);
        for (int i = 0; i < 8; ++i) {
            const int row = 25 + 2 * i;
            const int col = 2 + int(std::string(kLabels[i]).size()) + 1;
            const std::string shown = glyphMask(*h, col, row);
            const char letter = shown == letterT ? 'T' : shown == letterF ? 'F' : '?';
            EXPECT_EQ(letter, pattern[size_t(i)] ? 'T' : 'F')
                << kLabels[i] << "'s letter at (" << col << ", " << row << ")";
        }
        forceQuit();
        ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
        h->tick();
    }
}

}  // namespace
