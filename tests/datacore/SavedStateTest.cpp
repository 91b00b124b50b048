// Saved state: the first load on a fresh game folder, the first save's exact
// bytes, the round trip of every saved global, files shared with other
// programs, and the marker test with its noise. Each test runs in its own
// temporary folder tree: <root>/game/quorls is the application.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include <sys/stat.h>

#include "GM-Ini.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "Orvex-Functions.h"
#include "Randomizer.h"
#include "SavedState.h"
#include "datacore/TempFolder.h"
#include "harness/ProgressFile.h"

namespace {

const char* const CARTRIDGE = "dat/o_o.ini";
const char* const PROGRESS = "game/readme.ini";

bool* const SWITCH_BOOLEANS[8] = {&_GLOBAL_bombs, &_GLOBAL_waterfalls, &_GLOBAL_ladders,
                                  &_GLOBAL_ferry, &_GLOBAL_magic,      &_GLOBAL_ghosts,
                                  &_GLOBAL_doors, &_GLOBAL_warp};
std::string* const SWITCH_TEXTS[8] = {&_GLOBAL_SWITCH0, &_GLOBAL_SWITCH1, &_GLOBAL_SWITCH2,
                                      &_GLOBAL_SWITCH3, &_GLOBAL_SWITCH4, &_GLOBAL_SWITCH5,
                                      &_GLOBAL_SWITCH6, &_GLOBAL_SWITCH7};
int* const MISC[4] = {&_GLOBAL_1, &_GLOBAL_2, &_GLOBAL_3, &_GLOBAL_4};

void clearSavedGlobals() {
    for (int i = 0; i < 8; ++i) {
        *SWITCH_BOOLEANS[i] = false;
        SWITCH_TEXTS[i]->clear();
    }
    _GLOBAL_PlayerName.clear();
    _GLOBAL_x = _GLOBAL_y = 0;
    for (int* m : MISC) *m = 0;
    for (int* slot : PROGRESS_SLOTS) *slot = 0;
}

class SavedState : public testing::Test {
protected:
    void SetUp() override {
        dir.mkdir("game");
        Orvex::setApplicationPath(dir.path("game/quorls"));
        GM::sections.clear();
        GM::file_opened = false;
        clearSavedGlobals();
        Randomizer::R = 12345;
    }
    void TearDown() override {
        Randomizer::R = 0;
        clearSavedGlobals();
    }
    // Loads with standard output captured, answering what was printed.
    std::string load() {
        testing::internal::CaptureStdout();
        loadData();
        return testing::internal::GetCapturedStdout();
    }
    TempFolder dir;
};

std::string mainSection(const std::string switches[8], const std::string& name, int x, int y,
                        const int misc[4]) {
    std::string s = "[Main]\r\n";
    for (int i = 0; i < 8; ++i) s += "Switch" + std::to_string(i) + " = " + switches[i] + "\r\n";
    s += "PlayerName = " + name + "\r\nMapX = " + std::to_string(x) +
         "\r\nMapY = " + std::to_string(y) + "\r\n";
    for (int i = 0; i < 4; ++i)
        s += "Misc" + std::to_string(i) + " = " + std::to_string(misc[i]) + "\r\n";
    return s;
}

std::string numbersSection() {
    std::string s = "[numbers]\r\n";
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i) s += progressfile::line(i, *PROGRESS_SLOTS[i]);
    return s;
}

}  // namespace

TEST_F(SavedState, FirstLoadOnAFreshFolderThenFirstSave) {
    // What the load must draw: MapY and Misc0..3, then noise for the four
    // scientists (0 is not their marker); every other slot keeps its 0.
    Randomizer::R = 12345;
    int drawn[5];
    for (int& d : drawn) d = int(std::floor(randomf(255.0)));
    int scientists[4];
    for (int i = 0; i < 4; ++i)
        scientists[i] = progressfile::SLOT[i].noiseBase +
                        int(std::floor(randomf(progressfile::SLOT[i].noiseSpan)));
    Randomizer::R = 12345;

    for (bool* on : SWITCH_BOOLEANS) *on = true;
    ASSERT_FALSE(dir.exists("dat"));
    std::string printed = load();

    EXPECT_EQ(printed, "doors\tSWITCH6 = TRUE\n");
    // The dat folder is made, so progress is kept on a fresh machine.
    ASSERT_TRUE(dir.exists(CARTRIDGE));
    ASSERT_TRUE(dir.exists(PROGRESS));
    EXPECT_EQ(dir.read(CARTRIDGE), "");
    EXPECT_EQ(dir.read(PROGRESS), "");
    const std::string switches[8] = {"FALSE", "TRUE",  "FALSE", "FALSE",
                                     "FALSE", "FALSE", "TRUE",  "FALSE"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(*SWITCH_TEXTS[i], switches[i]);
        EXPECT_EQ(*SWITCH_BOOLEANS[i], i == 1 || i == 6) << "switch " << i;
    }
    EXPECT_EQ(_GLOBAL_PlayerName, "BLANK");
    EXPECT_EQ(_GLOBAL_x, 63300);
    EXPECT_EQ(_GLOBAL_y, drawn[0]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(*MISC[i], drawn[i + 1]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(*PROGRESS_SLOTS[i], scientists[i]);
    for (int i = 4; i < PROGRESS_SLOT_COUNT; ++i)
        EXPECT_EQ(*PROGRESS_SLOTS[i], 0) << PROGRESS_KEYS[i];

    saveData();
    EXPECT_EQ(dir.read(CARTRIDGE), mainSection(switches, "BLANK", 63300, drawn[0], drawn + 1));
    EXPECT_EQ(dir.read(PROGRESS), numbersSection());
    EXPECT_NE(dir.read(PROGRESS).find("DROQ = " + std::to_string(scientists[0]) + "\r\n"),
              std::string::npos);
}

TEST_F(SavedState, SaveThenLoadGivesEverySavedGlobalBack) {
    const bool on[8] = {true, false, true, false, true, true, false, true};
    for (int i = 0; i < 8; ++i) *SWITCH_BOOLEANS[i] = on[i];
    _GLOBAL_PlayerName = "ZED 9";
    _GLOBAL_x = 1234;
    _GLOBAL_y = 77;
    for (int i = 0; i < 4; ++i) *MISC[i] = 250 + i;
    // Values that pass every marker test: scientists heard, story at 3,
    // pizzas taken or not, terminals found or not.
    for (int i = 0; i < 4; ++i) *PROGRESS_SLOTS[i] = progressfile::scientistMarker(i + 1);
    _GLOBAL_PIZZASLEFT = 3;
    for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n)
        *PROGRESS_SLOTS[4 + n] = n % 2 ? progressfile::pizzaMarker(n) : 0;
    for (int n = 1; n <= TERMINAL_SLOT_COUNT; ++n)
        *PROGRESS_SLOTS[4 + PIZZA_SLOT_COUNT + n] = n % 3 ? progressfile::terminalMarker(n) : 0;
    int saved[PROGRESS_SLOT_COUNT];
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i) saved[i] = *PROGRESS_SLOTS[i];

    saveData();
    std::string cartridge = dir.read(CARTRIDGE), progress = dir.read(PROGRESS);
    EXPECT_NE(cartridge.find("Switch0 = TRUE\r\nSwitch1 = FALSE\r\n"), std::string::npos);
    EXPECT_EQ(progress, numbersSection()) << "every key in the format's order";
    clearSavedGlobals();
    load();

    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(*SWITCH_BOOLEANS[i], on[i]) << "switch " << i;
        EXPECT_EQ(*SWITCH_TEXTS[i], on[i] ? "TRUE" : "FALSE");
    }
    EXPECT_EQ(_GLOBAL_PlayerName, "ZED 9");
    EXPECT_EQ(_GLOBAL_x, 1234);
    EXPECT_EQ(_GLOBAL_y, 77);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(*MISC[i], 250 + i);
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i)
        EXPECT_EQ(*PROGRESS_SLOTS[i], saved[i]) << PROGRESS_KEYS[i];
    // The load rewrote both files from what it read: byte for byte the same.
    EXPECT_EQ(dir.read(CARTRIDGE), cartridge);
    EXPECT_EQ(dir.read(PROGRESS), progress);
}

// Other games share o_o.ini: their sections, keys and comments stay, and
// only the game's own keys change, each in its place.
TEST_F(SavedState, SharedCartridgeFileOfOtherGames) {
    dir.mkdir("dat");
    dir.write(
        CARTRIDGE,
        "; shared by many games\n[Other]\nScore = 10\n[Main]\nswitch0 = TRUE\nSwitch1 = FALSE\n"
        "Switch3 = true\nPlayerName = 42\nMapX = -5\nMapY = 12.9\nMisc0 = 99999999999\n"
        "OtherKey = kept\n\n[Tail]\nz = 1\n");
    _GLOBAL_ferry = true;
    _GLOBAL_bombs = true;
    std::string printed = load();

    EXPECT_EQ(printed, "doors\tSWITCH6 = TRUE\n");
    EXPECT_EQ(_GLOBAL_SWITCH0, "FALSE") << "names are case-sensitive: 'switch0' is another key";
    EXPECT_FALSE(_GLOBAL_bombs);
    EXPECT_EQ(_GLOBAL_SWITCH1, "FALSE");
    EXPECT_FALSE(_GLOBAL_waterfalls);
    EXPECT_EQ(_GLOBAL_SWITCH3, "true");
    EXPECT_TRUE(_GLOBAL_ferry) << "text other than TRUE / FALSE leaves the boolean";
    EXPECT_EQ(_GLOBAL_PlayerName, "BLANK") << "a numeric text is a number to the store";
    EXPECT_EQ(_GLOBAL_x, 63300) << "a negative number is text to the store";
    EXPECT_EQ(_GLOBAL_y, 12);
    EXPECT_EQ(_GLOBAL_1, INT_MAX) << "beyond the int range saturates";

    saveData();
    EXPECT_EQ(dir.read(CARTRIDGE),
              "; shared by many games\r\n[Other]\r\nScore = 10\r\n[Main]\r\nswitch0 = "
              "TRUE\r\nSwitch1 = FALSE\r\n"
              "Switch3 = TRUE\r\nPlayerName = BLANK\r\nMapX = 63300\r\nMapY = 12\r\nMisc0 = "
              "2147483647.000000\r\n"
              "OtherKey = kept\r\n\r\nSwitch0 = FALSE\r\nSwitch2 = FALSE\r\nSwitch4 = "
              "FALSE\r\nSwitch5 = FALSE\r\n"
              "Switch6 = TRUE\r\nSwitch7 = FALSE\r\nMisc1 = " +
                  std::to_string(_GLOBAL_2) + "\r\nMisc2 = " + std::to_string(_GLOBAL_3) +
                  "\r\nMisc3 = " + std::to_string(_GLOBAL_4) + "\r\n[Tail]\r\nz = 1\r\n");
}

TEST_F(SavedState, MarkerTestKeepsPassingValuesAndReplacesTheRestByNoise) {
    struct Case {
        const char* key;
        int slot;
        std::string text;  // as found in readme.ini
        bool noise;        // replaced by noise above the marker
        int kept;          // the value when not replaced
    };
    const int pizza2 = progressfile::pizzaMarker(2);
    const Case cases[] = {
        // clang-format off
      {"DROQ", 0, std::to_string(progressfile::scientistMarker(1)), false, progressfile::scientistMarker(1)},
      {"SMES", 1, "5", true, 0},
      {"WHIT", 2, "0", true, 0},
      {"ZZZ", 4, std::to_string(progressfile::storyEnd()), false, progressfile::storyEnd()},
      {"AHOH", 5, std::to_string(progressfile::pizzaMarker(1)), false, progressfile::pizzaMarker(1)},
      {"BUHH", 6, std::to_string(pizza2 + 1), true, 0},
      {"CELREJL", 7, "0", false, 0},
      {"DADLWO", 8, "3", false, 3},
      {"EHHA", 9, "-5", false, 0},  // text to the store: the default 0
      {"TPPL", 49, "16777217.000000", true, 0},
        // clang-format on
    };
    std::string file = "[numbers]\n";
    for (const Case& c : cases) {
        ASSERT_STREQ(PROGRESS_KEYS[c.slot], c.key);
        file += std::string(c.key) + " = " + c.text + "\n";
    }
    dir.write(PROGRESS, file);

    int firstNoise[PROGRESS_SLOT_COUNT] = {};
    for (int round = 0; round < 2; ++round) {
        load();
        for (const Case& c : cases) {
            int value = *PROGRESS_SLOTS[c.slot];
            const progressfile::Slot& m = progressfile::SLOT[c.slot];
            if (c.noise) {
                EXPECT_GE(value, m.noiseBase) << c.key;
                EXPECT_LE(int64_t(value), int64_t(m.noiseBase) + m.noiseSpan) << c.key;
                EXPECT_GT(value, m.marker) << c.key;
                if (round == 1) {
                    EXPECT_NE(value, firstNoise[c.slot]) << c.key << ": new noise at every load";
                }
                firstNoise[c.slot] = value;
            } else {
                EXPECT_EQ(value, c.kept) << c.key;
            }
        }
    }
}

TEST_F(SavedState, SaveRewritesSwitchStringsFromTheBooleans) {
    _GLOBAL_SWITCH2 = "edited by a script";
    _GLOBAL_ladders = true;
    _GLOBAL_t1 = 16777217;  // no single-precision value: six decimals
    saveData();
    EXPECT_EQ(_GLOBAL_SWITCH2, "TRUE");
    EXPECT_NE(dir.read(CARTRIDGE).find("Switch2 = TRUE\r\n"), std::string::npos);
    EXPECT_NE(dir.read(PROGRESS).find("TPPL = 16777217.000000\r\n"), std::string::npos);
}

// A load rewrites both files from what it read. Where that gives back the
// bytes already there, the file is left untouched (same inode, no new file
// renamed over it); where it does not, the file is rewritten; a missing one
// is made empty.
TEST_F(SavedState, LoadWritesOnlyFilesWhoseBytesItChanges) {
    auto inode = [this](const char* name) {
        struct stat st {};
        return stat(dir.path(name).c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    dir.mkdir("dat");
    load();
    EXPECT_EQ(dir.read(CARTRIDGE), "");
    EXPECT_EQ(dir.read(PROGRESS), "");
    struct stat made {};
    ASSERT_EQ(stat(dir.path(CARTRIDGE).c_str(), &made), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask) << "a new file's mode, as the rewrite gives it";

    const ino_t emptyCartridge = inode(CARTRIDGE);
    load();
    EXPECT_EQ(inode(CARTRIDGE), emptyCartridge) << "an empty file reads back empty";

    saveData();
    const std::string cartridge = dir.read(CARTRIDGE), progress = dir.read(PROGRESS);
    const ino_t savedCartridge = inode(CARTRIDGE), savedProgress = inode(PROGRESS);
    load();
    EXPECT_EQ(inode(CARTRIDGE), savedCartridge);
    EXPECT_EQ(inode(PROGRESS), savedProgress);
    EXPECT_EQ(dir.read(CARTRIDGE), cartridge);
    EXPECT_EQ(dir.read(PROGRESS), progress);

    // Files the store gives back byte for byte, of sizes on and just past
    // the usual read sizes: their last bytes may come by a short read.
    for (size_t size : {4096u, 4097u, 8193u}) {
        const std::string name(size - std::string("[Main]\r\nPlayerName = \r\n").size(), 'N');
        dir.write(CARTRIDGE, "[Main]\r\nPlayerName = " + name + "\r\n");
        const ino_t before = inode(CARTRIDGE);
        load();
        EXPECT_EQ(inode(CARTRIDGE), before) << size << " bytes";
        EXPECT_EQ(dir.read(CARTRIDGE).size(), size);
        EXPECT_EQ(_GLOBAL_PlayerName, name) << size << " bytes";
    }

    // Lines that the store writes another way: LF ends, a space less.
    const struct {
        std::string bytes;
        std::string rewritten;
    } changed[] = {
        // clang-format off
      {"[Main]\nPlayerName = KEPT\n", "[Main]\r\nPlayerName = KEPT\r\n"},
      {"[Main]\r\nPlayerName=KEPT\r\n", "[Main]\r\nPlayerName = KEPT\r\n"},
      {"[Main]\r\nPlayerName = KEPT", "[Main]\r\nPlayerName = KEPT\r\n"},
        // clang-format on
    };
    for (const auto& c : changed) {
        dir.write(CARTRIDGE, c.bytes);
        const ino_t before = inode(CARTRIDGE);
        load();
        EXPECT_EQ(dir.read(CARTRIDGE), c.rewritten) << c.bytes;
        EXPECT_NE(inode(CARTRIDGE), before) << c.bytes;
        EXPECT_EQ(_GLOBAL_PlayerName, "KEPT") << c.bytes;
    }
}

TEST(SavedStateNumbers, TruncationSaturates) {
    const struct {
        double in;
        int out;
    } cases[] = {{12.9, 12},           {-12.9, -12},        {2147483647.0, INT_MAX},
                 {3e9, INT_MAX},       {1e300, INT_MAX},    {-3e9, INT_MIN},
                 {-HUGE_VAL, INT_MIN}, {HUGE_VAL, INT_MAX}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_EQ(truncateSaturated(c.in), c.out) << c.in;
}
