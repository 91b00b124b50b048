// The console's SET under complementary patterns: for each switch word, the
// switch set on while the other seven are off and set off while they are on,
// so a word that moves another switch, or a reply or a saved row in another
// switch's place, fails. Each row is typed into a console in the real
// program; its reply is the set table's, and the shared-cartridge file that
// the line's save writes lists all eight switches as Switch0 to Switch7 in
// the order bombs, waterfalls, escalators (the ladders), ferry, magic,
// ghosts, doors, warp. HELP SET lists the variables in that order too. One
// program per process: the rows run in one test, in table order.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "SoundIdsGhostHold.h"
#include "VANTU.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"

namespace {

bool* switchBoolean(int i) {
    bool* const booleans[8] = {&_GLOBAL_bombs, &_GLOBAL_waterfalls, &_GLOBAL_ladders,
                               &_GLOBAL_ferry, &_GLOBAL_magic,      &_GLOBAL_ghosts,
                               &_GLOBAL_doors, &_GLOBAL_warp};
    return booleans[i];
}

// The value after "SwitchN = " in the cartridge file's text, or "(none)".
std::string fileSwitch(const std::string& text, int i) {
    const std::string key = "Switch" + std::to_string(i) + " = ";
    const size_t at = text.find(key);
    if (at == std::string::npos) return "(none)";
    const size_t from = at + key.size();
    return text.substr(from, text.find_first_of("\r\n", from) - from);
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class ConsoleSwitchTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
        h->tick(6);  // the loading scene hands the screen to the desktop
        // Into the world the way the launcher's INIT does it.
        ostest::enterWorldByFlags(2);
        for (int i = 0; i < 6 && room != 2; ++i) h->tick();
        h->tick();
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(room, 2);
        _GLOBAL_GHOSTTIMER = 0;  // an unhaunted console
        ss_stopsound(_GLOBAL_ehh);
    }
    // Backspace opens a console; the wait runs out its key cooldown.
    static obj_terminal* openConsole() {
        h->tapKey(KEY_BACKSPACE);
        h->tick(6);
        return static_cast<obj_terminal*>(__quorlsroom->instance_nearest(0, 0, 56));
    }
    static void enterLine(const std::string& line) {
        for (char c : line) {
            h->tapKey(c == ' ' ? 32 : std::toupper((unsigned char)c));
            h->tick();
        }
        h->tapKey(KEY_ENTER);
        h->tick();
    }
    static std::string cartridge() {
        std::ifstream in(h->root() + "/dat/o_o.ini");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static harness::Harness* h;
};

harness::Harness* ConsoleSwitchTable::h = nullptr;

TEST_F(ConsoleSwitchTable, EachSwitchSetAloneOnAndAloneOffLandsInItsOwnRow) {
    struct Word {
        const char* typed;
        int switchIndex;
        const char* shown;
    };
    // The set table: the word typed, the switch it sets, the reply's name.
    // clang-format off
    const Word words[] = {
        {"bombs",      0, "BOMBS"},
        {"bomb",       0, "BOMBS"},
        {"waterfalls", 1, "WATERFALLS"},
        {"escalators", 2, "ESCALATORS"},
        {"ferry",      3, "FERRY"},
        {"magic",      4, "MAGIC"},
        {"ghosts",     5, "GHOSTS"},
        {"doors",      6, "DOORS"},
        {"warp",       7, "WARP"},
    };
    // clang-format on
    obj_terminal* console = openConsole();
    ASSERT_NE(console, nullptr);
    for (const Word& word : words) {
        for (const bool on : {true, false}) {
            const std::string line = std::string("set ") + word.typed + (on ? " t" : " f");
            SCOPED_TRACE(line + (on ? ", the others off" : ", the others on"));
            for (int i = 0; i < 8; ++i) *switchBoolean(i) = !on;
            enterLine(line);
            ASSERT_EQ(__quorlsroom->instance_nearest(0, 0, 56), console) << "the console stays";
            EXPECT_TRUE(endsWith(console->text,
                                 std::string("#") + word.shown + (on ? "@ TRUE#" : "@ FALSE#")))
                << console->text;
            EXPECT_EQ(console->input, "");
            const std::string file = cartridge();
            for (int i = 0; i < 8; ++i) {
                const bool expected = i == word.switchIndex ? on : !on;
                EXPECT_EQ(*switchBoolean(i), expected) << "switch " << i;
                EXPECT_EQ(fileSwitch(file, i), expected ? "TRUE" : "FALSE")
                    << "Switch" << i << " in\n"
                    << file;
            }
        }
    }

    enterLine("help set");
    EXPECT_TRUE(endsWith(console->text,
                         "#SYNTAX#     SET [VARIABLE] [T\\F]##VARIABLES#     BOMBS#     WATERFALLS#"
                         "     ESCALATORS#     FERRY#     MAGIC#     GHOSTS#     DOORS#     WARP#"))
        << console->text;
    console->instance_destroy();
    h->tick();
}

}  // namespace
