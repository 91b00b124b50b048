// The game played through, leg by leg, by scripted keys and mouse on the real
// program. The legs that stay inside one run share one program (one per
// process) and run in order; each begins from a fixture that puts the game
// at the leg's start, so a room change breaks one clear case:
//   the desktop and INIT; out of room 2 by its door; a computer and its
//   console; TRAVEL; the sea route by boat; a pizza in the dark world; the
//   three hidden words.
// The legs that end the process or need a new start run each in a process
// of their own (death tests): the dead terminal's Esc; then, with the story
// counter in readme.ini repaired to 5, the four scientists' speeches in
// order; then the end scientist in room 2, the credits read off the frames
// and exit code 0.
// Each of these starts from the progress file that the leg before it left
// (handed over in a folder named by QUORLS_PLAYTHROUGH_HANDOFF), or, when
// that leg did not run, from the file it would have left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Entity.h"
#include "ExitTable.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "RoomNavigation.h"
#include "TerminalTable.h"
#include "VANTU.h"
#include "VANTU_WorldEntry.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/MakeTempFolder.h"
#include "harness/OnlyCase.h"
#include "harness/OsTestSupport.h"
#include "harness/ProgressFile.h"
#include "harness/Scenario.h"
#include "harness/ScreenReader.h"
#include "obj_DEADTERMINAL.h"
#include "obj_dimensiondoor.h"
#include "obj_finalsciencespeech.h"
#include "obj_player.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"
#include "story/StoryWords.h"
#include "world/PlayerSteps.h"

namespace {

using namespace inworld;

// ------------------------------------------------------------ common help

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// The progress file with slot i's value replaced (or added).
std::string withProgress(std::string ini, int i, int value) {
    const std::string key = std::string(progressfile::SLOT[i].key) + " = ";
    size_t at = ini.find("\n" + key);
    if (at == std::string::npos) {
        if (ini.empty()) ini = "[numbers]\r\n";
        return ini + progressLine(i, value);
    }
    ++at;
    size_t end = ini.find('\n', at);
    return ini.replace(at, end == std::string::npos ? std::string::npos : end + 1 - at,
                       progressLine(i, value));
}

// The folder in which one leg leaves its progress file for the next; made
// by the first process and inherited by the legs' own processes. Empty
// when it cannot be made (a full disk): the run fails, and no leg hands
// anything over.
std::string handoffFolder() {
    static std::string folder = [] {
        const char* set = std::getenv("QUORLS_PLAYTHROUGH_HANDOFF");
        if (set && *set) return std::string(set);
        const std::string made = harness::makeTempFolder("playthrough");
        if (!made.empty()) setenv("QUORLS_PLAYTHROUGH_HANDOFF", made.c_str(), 1);
        return made;
    }();
    return folder;
}
// A file of the hand-off folder, or "" (which reads as nothing, and takes no
// write) when there is none.
std::string handoff(const std::string& name) {
    return handoffFolder().empty() ? std::string() : handoffFolder() + "/" + name;
}

// Removes the hand-off folder at the end, in the process that made it only.
class HandoffCleanup : public ::testing::Environment {
public:
    void SetUp() override {
        owner = !std::getenv("QUORLS_PLAYTHROUGH_HANDOFF");
        if (handoffFolder().empty()) ADD_FAILURE() << "cannot make the hand-off folder";
    }
    void TearDown() override {
        if (owner && !handoffFolder().empty()) std::filesystem::remove_all(handoffFolder());
    }
    bool owner = false;
};
[[maybe_unused]] ::testing::Environment* const cleanup =
    ::testing::AddGlobalTestEnvironment(new HandoffCleanup);

// A console line that closes the console towards `target`.
bool travelBy(harness::Harness& h, const std::string& line, int target) {
    typeLine(h, line);
    waitForRoom(h, target, 60);
    return room == target;
}

// ------------------------------------------------- the legs in one program

class Playthrough : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        harness::Options options;
        options.captureFrames = false;  // nothing here is read back from the screen
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        h->writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
        h->launch();
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        const std::string leg = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (!enteredByInit && leg != "TheDesktopsLauncherInitEntersRoomTwo") {
            // The desktop leg did not run: enter the world as INIT does.
            h->tick(8);
            VANTUINSTANCE->firstWorldEntry = 0;
            gotoroom(game->nextRoom);
            h->tick(4);
            enteredByInit = true;
        }
        if (leg != "TheDesktopsLauncherInitEntersRoomTwo") {
            // The story as the world's entry found it: the hidden words'
            // leg ends it, and room 2 at the story's end has no computer.
            if (storyAtEntry < 0) storyAtEntry = _GLOBAL_PIZZASLEFT;
            _GLOBAL_PIZZASLEFT = storyAtEntry;
            _GLOBAL_DISSOLUTION = 0;
            _GLOBAL_DISSOLUTION1 = _GLOBAL_DISSOLUTION2 = _GLOBAL_DISSOLUTION3 = false;
        }
        for (const WorldSwitch& sw : WORLD_SWITCHES) *sw.on = false;
        h->markOutput();
    }

    // The leg's starting point: `target` entered at `entry`, freshly built.
    static void enterRoom(int target, int entry) { inworld::beginRoom(*h, target, entry); }
    static std::string outputSinceMark() {
        fflush(stdout);
        return h->outputSinceMark();
    }
    static std::string progressFile() { return h->readFile("readme.ini"); }

    static harness::Harness* h;
    static bool enteredByInit;
    static inline int storyAtEntry = -1;
};

harness::Harness* Playthrough::h = nullptr;
bool Playthrough::enteredByInit = false;

TEST_F(Playthrough, TheDesktopsLauncherInitEntersRoomTwo) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    enteredByInit = true;
    h->tick(8);  // the black frame, the loading scene, the desktop's input lock
    ASSERT_EQ(VANTUINSTANCE->worldActive, 0) << "the desktop comes first";
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "QUORLS.VANTU")) << "the launcher is on the desktop";
    h->tick();
    ostest::tapCell(*h, 10, 4);  // INIT
    for (int i = 0; i < 80 && !(VANTUINSTANCE->worldActive && room == 2 && __quorlsroom); ++i)
        h->tick();
    ASSERT_TRUE(VANTUINSTANCE->worldActive);
    ASSERT_EQ(room, 2);
    EXPECT_EQ(game->entryPosition, 0);
    ASSERT_TRUE(playerLanded(*h)) << "INIT's room has its player";
    EXPECT_FALSE(_GLOBAL_COMPUTING);
}

TEST_F(Playthrough, OutOfRoomTwoByItsDoor) {
    enterRoom(2, 0);
    Entity* door = firstOfKind(KIND_DOOR);
    ASSERT_NE(door, nullptr) << "room 2 has its door";
    ASSERT_TRUE(playerLanded(*h));
    // Onto the door's middle column, where it opens.
    const float at = door->x + 4;
    const int key = at > player()->x ? KEY_RIGHT : KEY_LEFT;
    walkUntil(*h, key, [&] { return key == KEY_RIGHT ? player()->x >= at : player()->x <= at; });
    h->tick(6);  // the door's grace after a fresh room
    h->markOutput();
    inworld::tap(*h, KEY_A);
    waitForRoom(*h, 3, 4);
    EXPECT_TRUE(holds(outputSinceMark(), "room = 2\n")) << "the door logs the room it leaves";
    ASSERT_EQ(room, 3) << "room 2's door leads to room 3";
    EXPECT_EQ(game->entryPosition, 0);
    EXPECT_TRUE(playerLanded(*h));
}

TEST_F(Playthrough, AComputerOpensItsConsoleWhichFindsItsTerminal) {
    enterRoom(2, 0);
    _GLOBAL_t1 = 0;
    ASSERT_TRUE(walkToTouch(*h, KIND_COMPUTER)) << "room 2's computer is reachable on foot";
    inworld::tap(*h, KEY_A);
    h->tick(6);
    obj_terminal* c = console();
    ASSERT_NE(c, nullptr) << "ACTION at the computer opens a console";
    EXPECT_EQ(_GLOBAL_t1, progressfile::terminalMarker(1))
        << "the computer records PIZZAPLACE as found";
    typeLine(*h, "help travel");
    EXPECT_TRUE(holds(c->text, "AVAILABLE TERMINALS#     PIZZAPLACE#")) << c->text;
    // TRAVEL from this console to the terminal of room 20.
    h->markOutput();
    ASSERT_TRUE(travelBy(*h, "travel outergates", 20));
    EXPECT_TRUE(holds(outputSinceMark(), "GOTO A BLOODY ROOM!"));
    EXPECT_EQ(game->entryPosition, 9);
    EXPECT_FALSE(_GLOBAL_COMPUTING) << "the console's close frees the player";
    EXPECT_TRUE(playerLanded(*h));
}

TEST_F(Playthrough, TravelFromAConsoleToTheWaterHouse) {
    enterRoom(3, 0);
    ASSERT_TRUE(playerLanded(*h));
    obj_terminal* c = openConsole(*h);
    ASSERT_NE(c, nullptr) << "Backspace opens a console";
    h->markOutput();
    typeLine(*h, "travel waterhouse");
    EXPECT_TRUE(holds(c->text, " !!OVERRIDE PEMLOSTIRAKBUNDEFC!! ")) << c->text;
    EXPECT_TRUE(c->closing);
    waitForRoom(*h, 24, 40);
    ASSERT_EQ(room, 24) << "TRAVEL WATERHOUSE leads to room 24";
    EXPECT_TRUE(holds(outputSinceMark(), "GOTO A BLOODY ROOM!"));
    EXPECT_EQ(game->entryPosition, 9);
    EXPECT_FALSE(console());
    EXPECT_TRUE(playerLanded(*h)) << "the terminal marker places the player";
    // Saved after the line and at the close.
    EXPECT_TRUE(std::filesystem::exists(h->gameFolder() + "/readme.ini"));
}

TEST_F(Playthrough, ABoatRidesTheSeaRouteToItsEnd) {
    // From room 46 the player walks right into room 8 and onto the boat
    // waiting there, which sails the route; every room change must be the
    // one the exit table names for the edge and the mode.
    enterRoom(46, 0);
    std::vector<int> visited = {room};
    bool holding = false;
    for (int i = 0; i < 6000 && !(room == 17 && __quorlsroom->instance_exists(KIND_COLORSCREEN2));
         ++i) {
        obj_player* p = player();
        const bool walk = !(p && p->falling);
        if (walk != holding) {
            if (walk)
                h->pressKey(KEY_RIGHT);
            else
                h->releaseKey(KEY_RIGHT);
            holding = walk;
        }
        const int before = room;
        const std::string mode = _GLOBAL_MODEOFTRAVEL;
        h->tick();
        if (room == before) continue;
        ExitEdge edge = _GLOBAL_DOWN   ? EXIT_BOTTOM
                        : _GLOBAL_UP   ? EXIT_TOP
                        : _GLOBAL_LEFT ? EXIT_LEFT
                                       : EXIT_RIGHT;
        const ExitCell* cell = exit_table_cell(edge, before, mode.c_str());
        ASSERT_NE(cell, nullptr) << "from room " << before << " by " << mode;
        EXPECT_EQ(cell->room, room) << "from room " << before << " by " << mode;
        visited.push_back(room);
    }
    if (holding) h->releaseKey(KEY_RIGHT);
    h->tick();
    EXPECT_EQ(visited, (std::vector<int>{46, 8, 9, 10, 12, 15, 16, 17}));
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "FERRY") << "the player arrives on the boat";
    EXPECT_EQ(game->entryPosition, 6);
    EXPECT_FALSE(holds(outputSinceMark(), "NOMMUS")) << "the player died on the way";
}

TEST_F(Playthrough, APizzaTakenInTheDarkWorld) {
    // Room 40 holds slot 20's prize on the floor the player lands on.
    constexpr int PRIZE_ROOM = 40, PRIZE_SLOT = 20;
    enterRoom(PRIZE_ROOM, 0);
    *PROGRESS_SLOTS[4 + PRIZE_SLOT] = 0;
    ASSERT_TRUE(playerLanded(*h));
    // The doors switch, set at a console as a player would.
    ASSERT_NE(openConsole(*h), nullptr);
    typeLine(*h, "set doors t");
    ASSERT_TRUE(_GLOBAL_doors);
    closeConsole(*h);
    ASSERT_FALSE(console());
    ASSERT_TRUE(playerLanded(*h));
    Entity* prize = firstOfKind(KIND_PIZZAPRIZE);
    ASSERT_NE(prize, nullptr) << "room 40 holds its prize";
    EXPECT_FALSE(prize->visible) << "the prize hides outside the dark world";

    // ACTION conjures a dimension door in the player's cell, and fires the
    // hookshot straight up; the player drops back into the door's cell.
    inworld::tap(*h, KEY_A);
    auto* door = static_cast<obj_dimensiondoor*>(firstOfKind(KIND_DIMENSIONDOOR));
    ASSERT_NE(door, nullptr) << "the doors switch conjures a door";
    for (int i = 0; i < 300 && (player()->jump || player()->falling || door->actionGrace > 0); ++i)
        h->tick();
    ASSERT_FALSE(player()->jump);
    ASSERT_EQ(door->actionGrace, 0) << "the door's unlock has run";
    ASSERT_TRUE(player()->touching(KIND_DIMENSIONDOOR)) << "back down in the door's cell";
    inworld::tap(*h, KEY_A);
    ASSERT_TRUE(_GLOBAL_DARKWORLD) << "ACTION on the open door enters the dark world";
    EXPECT_TRUE(prize->visible);
    const int key = prize->x > player()->x ? KEY_RIGHT : KEY_LEFT;
    walkUntil(*h, key, [] { return __quorlsroom->instance_exists(KIND_BLACKBLOCK); });
    ASSERT_TRUE(__quorlsroom->instance_exists(KIND_BLACKBLOCK))
        << "touching the prize starts the blackout";
    EXPECT_EQ(*PROGRESS_SLOTS[4 + PRIZE_SLOT], progressfile::pizzaMarker(PRIZE_SLOT));
    for (int i = 0; i < 400 && _GLOBAL_DARKWORLD; ++i) h->tick();
    EXPECT_FALSE(_GLOBAL_DARKWORLD) << "the blackout ends the dark world";
    EXPECT_FALSE(_GLOBAL_COMPUTING) << "and frees the player";
    EXPECT_TRUE(holds(outputSinceMark(), "NO PIZZABLOCKS!"));

    // The next line at a console saves it.
    h->tick(12);
    ASSERT_NE(openConsole(*h), nullptr);
    typeLine(*h, "set doors f");
    EXPECT_TRUE(
        holds(progressFile(), progressLine(4 + PRIZE_SLOT, progressfile::pizzaMarker(PRIZE_SLOT))));
    closeConsole(*h);
}

TEST_F(Playthrough, TheThreeHiddenWordsDissolveTheTerminalWorlds) {
    enterRoom(2, 0);
    ASSERT_TRUE(playerLanded(*h));
    _GLOBAL_DISSOLUTION = 0;
    _GLOBAL_DISSOLUTION1 = _GLOBAL_DISSOLUTION2 = _GLOBAL_DISSOLUTION3 = false;
    const struct {
        const char* word;
        int room;
        const char* reply;
    } words[] = {
        {"hazbrulqeltodwamsy", 75, " !!GHOST LOOP INIT!! "},
        {"gorvabelyq", 76, " !!GHOST LOOP CONT!! "},
        {"hekwaritoz", 77, " !!TERMINAL WORLDS DISSOLUTION!! "},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        obj_terminal* c = openConsole(*h);
        ASSERT_NE(c, nullptr) << "Backspace opens a console in room " << room;
        h->markOutput();
        typeLine(*h, std::string("travel ") + w.word);
        EXPECT_TRUE(holds(c->text, w.reply)) << c->text;
        waitForRoom(*h, w.room, 40);
        ASSERT_EQ(room, w.room);
        EXPECT_TRUE(holds(outputSinceMark(), "GOTO A BLOODY ROOM!"));
        h->tick(2);
    }
    EXPECT_EQ(_GLOBAL_PIZZASLEFT, progressfile::storyEnd());
    const std::string progress = progressFile();
    EXPECT_TRUE(holds(progress, progressLine(STORY_SLOT, progressfile::storyEnd()))) << progress;
    writeAll(handoff("after-words.ini"), progress);
}

// ------------------------------------------ the legs in processes of their own

std::string childRoot;

std::string childProgress() { return readAll(childRoot + "/quorls/readme.ini"); }

// A new start with `progress` as readme.ini: the desktop, the launcher, INIT.
void newStart(harness::Harness& h, const std::string& progress) {
    childRoot = h.root();
    h.writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
    h.writeFile("readme.ini", progress);
    h.launch();
    h.tick(8);
    REQUIRE(VANTUINSTANCE->worldActive == 0);
    REQUIRE(ostest::tapDesktopEntry(h, "QUORLS.VANTU"));
    h.tick();
    ostest::tapCell(h, 10, 4);  // INIT
    for (int i = 0;
         i < 80 && !(VANTUINSTANCE->worldActive && __quorlsroom && room == game->nextRoom); ++i)
        h.tick();
    REQUIRE(VANTUINSTANCE->worldActive);
}

// The progress file the leg before left, or `otherwise` when it did not run;
// `startedFrom` says which, for the parent's check.
std::string startedFrom;
std::string progressOr(const std::string& name, const std::string& otherwise) {
    const std::string left = readAll(handoff(name));
    startedFrom = left.empty() ? "(from a file of its own)" : "(from " + name + ")";
    return left.empty() ? otherwise : left;
}

// What the parent expects the leg's process to say at its end.
std::string endsSaying(const std::string& what, const std::string& handedOver) {
    return what +
           (std::filesystem::exists(handoff(handedOver)) ? " \\(from " + handedOver + "\\)" : "");
}

// At the dead terminal's exit: saved, the ending kept, the last line.
void afterTheDeadTerminal() {
    fflush(stdout);
    const std::string out = readAll(childRoot + "/stdout.txt");
    const std::string progress = childProgress();
    const std::string last = "\nFRIGGLE NIPS\n";
    int code = 0;
    if (!holds(progress, progressLine(STORY_SLOT, progressfile::storyEnd()))) {
        dprintf(scenario::realError, "readme.ini at the exit: %s\n", progress.c_str());
        code = 3;
    } else if (out.size() < last.size() ||
               out.compare(out.size() - last.size(), last.size(), last) != 0) {
        dprintf(scenario::realError, "last output: %s\n",
                out.substr(out.size() > 200 ? out.size() - 200 : 0).c_str());
        code = 4;
    } else {
        writeAll(handoff("after-dead-terminal.ini"), progress);
        dprintf(scenario::realError, "the dead terminal ended the run %s\n", startedFrom.c_str());
    }
    std::filesystem::remove_all(childRoot);
    if (code != 0) _exit(code);
    scenario::restoreRealError();
}

void theDeadTerminalsExit() {
    scenario::keepRealError();
    const std::string progress = progressOr(
        "after-words.ini", "[numbers]\r\n" + progressLine(STORY_SLOT, progressfile::storyEnd()));
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    newStart(h, progress);
    REQUIRE(room == 78);  // the launcher goes to the ending
    auto* terminal =
        static_cast<obj_DEADTERMINAL*>(__quorlsroom->instance_nearest(0, 0, KIND_DEADTERMINAL));
    REQUIRE(terminal != nullptr);
    h.tick(6);
    typeKeys(h, "hello");
    h.tapKey(KEY_ENTER);
    h.tick();
    REQUIRE(holds(terminal->text, "#REPAIR INI AND TRY AGAIN#"));
    h.tapKey(KEY_ESC);
    h.tick();
    REQUIRE(terminal->closing);
    atexit(afterTheDeadTerminal);
    h.tick(60);
    dprintf(scenario::realError, "still running 60 steps after Esc\n");
    _exit(2);
}

TEST(PlaythroughEnd, TheDeadTerminalsEscEndsTheRun) {
    scenario::expectCleanExit(theDeadTerminalsExit,
                              endsSaying("the dead terminal ended the run", "after-words.ini"));
}

// The four scientists and how a player reaches each: a console's TRAVEL
// (or DEBUG GO) to its room, then on foot.
struct ScientistRoad {
    unsigned short kind;
    const char* line;
    int room;
};
constexpr ScientistRoad SCIENTISTS[] = {
    {KIND_SCIENTIST1, "travel outergates", 20},
    {KIND_SCIENTIST2, "travel waterhouse", 24},
    {KIND_SCIENTIST3, "travel eskerhouse", 43},
    {KIND_SCIENTIST4, "debug go room22", 33},
};

void theFourSpeeches() {
    scenario::keepRealError();
    const std::string left = progressOr("after-dead-terminal.ini", "[numbers]\r\n");
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    newStart(h, withProgress(left, STORY_SLOT, 5));  // repaired
    REQUIRE(room == 2);
    REQUIRE(_GLOBAL_PIZZASLEFT == 5);
    REQUIRE(!__quorlsroom->instance_exists(KIND_ENDSCIENTIST));
    REQUIRE(playerLanded(h));
    for (int n = 1; n <= 4; ++n) {
        const ScientistRoad& road = SCIENTISTS[n - 1];
        REQUIRE(openConsole(h) != nullptr);
        typeLine(h, road.line);
        waitForRoom(h, road.room, 60);
        REQUIRE(room == road.room);
        REQUIRE(walkToTouch(h, road.kind));
        inworld::tap(h, KEY_A);
        REQUIRE(_GLOBAL_COMPUTING);
        const unsigned short speech = KIND_SCIENCESPEECH + n;
        REQUIRE(__quorlsroom->instance_number(speech) == 1);
        for (unsigned short other = KIND_SCIENCESPEECH1; other <= KIND_SCIENCESPEECH4; ++other)
            REQUIRE(other == speech || !__quorlsroom->instance_exists(other));
        // ACTION hurries the lines; the end of the speech sends the game to room 2.
        for (int i = 0; i < 3000 && room != 2; ++i) {
            if (i % 16 == 8)
                inworld::tap(h, KEY_A);
            else
                h.tick();
        }
        REQUIRE(room == 2);
        REQUIRE(_GLOBAL_PIZZASLEFT == n);
        const std::string progress = childProgress();
        REQUIRE(holds(progress, progressLine(STORY_SLOT, n)));
        REQUIRE(holds(progress, progressLine(n - 1, progressfile::scientistMarker(n))));
        REQUIRE(playerLanded(h));
    }
    REQUIRE(__quorlsroom->instance_number(KIND_ENDSCIENTIST) == 1);  // waits in room 2
    writeAll(handoff("after-speeches.ini"), childProgress());
    dprintf(scenario::realError, "the four scientists spoke in order %s\n", startedFrom.c_str());
    // _exit skips the harness's clean-up: its folder goes first.
    std::error_code ignored;
    std::filesystem::remove_all(h.root(), ignored);
    _exit(0);
}

TEST(PlaythroughEnd, TheFourScientistsSpeakInOrderAfterTheRepair) {
    scenario::expectCleanExit(theFourSpeeches, endsSaying("the four scientists spoke in order",
                                                          "after-dead-terminal.ini"));
}

int stepsToExit = 0;
std::string lastShown;  // the final speech's text in its last step
// The credits as the frames showed them, from the title on.
const std::vector<storywords::Row> CREDIT_ROWS =
    storywords::centredRows(storywords::CREDITS, 160, 300);
storywords::CellTally creditsShown;

void afterTheCredits() {
    fflush(stdout);
    const std::string out = readAll(childRoot + "/stdout.txt");
    const std::string last = "\nFRIGGLE NIPS\n";
    int code = 0;
    if (out.size() < last.size() || out.compare(out.size() - last.size(), last.size(), last) != 0) {
        dprintf(scenario::realError, "last output: %s\n",
                out.substr(out.size() > 200 ? out.size() - 200 : 0).c_str());
        code = 3;
    } else if (!holds(out, "HEY HEY HEY HEY")) {
        dprintf(scenario::realError, "the end scientist never grew\n");
        code = 4;
    } else if (!holds(lastShown, "game by") || !holds(lastShown, "special thanks") ||
               !holds(lastShown, "enhanced editions")) {
        dprintf(scenario::realError, "the credits at the exit: %s\n", lastShown.c_str());
        code = 5;
    } else if (std::string wrong = creditsShown.verdict(CREDIT_ROWS); !wrong.empty()) {
        dprintf(scenario::realError, "the credits on the screen:\n%s", wrong.c_str());
        code = 7;
    } else if (stepsToExit > 1000) {
        dprintf(scenario::realError, "the exit came %d steps into the final speech\n", stepsToExit);
        code = 6;
    } else {
        dprintf(scenario::realError, "the credits ended the run %s\n", startedFrom.c_str());
    }
    std::filesystem::remove_all(childRoot);
    if (code != 0) _exit(code);
    scenario::restoreRealError();
}

void theEndScientistAndTheCredits() {
    scenario::keepRealError();
    const std::string progress = progressOr(
        "after-speeches.ini", "[numbers]\r\n" + progressLine(3, progressfile::scientistMarker(4)) +
                                  progressLine(STORY_SLOT, 4));
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    newStart(h, progress);
    REQUIRE(room == 2);
    REQUIRE(__quorlsroom->instance_number(KIND_ENDSCIENTIST) == 1);
    for (int i = 0; i < 300 && !__quorlsroom->instance_exists(KIND_FINALSCIENCESPEECH); ++i)
        h.tick();
    REQUIRE(__quorlsroom->instance_exists(KIND_FINALSCIENCESPEECH));  // the end scientist opens it
    auto* speech = static_cast<obj_finalsciencespeech*>(
        __quorlsroom->instance_nearest(0, 0, KIND_FINALSCIENCESPEECH));
    atexit(afterTheCredits);
    for (stepsToExit = 1; stepsToExit <= 1500; ++stepsToExit) {
        if (stepsToExit % 40 == 0) h.pressKey(KEY_A);  // hurries the words, never the exit
        if (stepsToExit % 40 == 1) h.releaseKey(KEY_A);
        lastShown = speech->currentLine;
        h.tick();
        if (speech->lineIndex >= 9) creditsShown.add(harness::Screen::capture(h), CREDIT_ROWS);
    }
    dprintf(scenario::realError, "still running 1500 steps into the final speech\n");
    _exit(2);
}

TEST(PlaythroughEnd, TheEndScientistInRoomTwoLeadsToTheCreditsAndExitCodeZero) {
    scenario::expectCleanExit(theEndScientistAndTheCredits,
                              endsSaying("the credits ended the run", "after-speeches.ini"));
}

// ------------------------------------------------ on a full temporary disk

// A full temporary folder: the playthrough then fails, for want of its
// folders, and deletes nothing it did not make (a fallback to the temporary
// folder itself once removed it whole). In a mount namespace of its own (as
// root), a small file system stands in for the temporary folder, holding a
// file of "the machine's" and filled to its last block and file; the legs
// in one program run there to their clean-up, and every file that was there
// must be left.
constexpr int SKIP_NOT_ROOT = 77;

// In the child: the names in `folder`, sorted, or an empty list.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

[[noreturn]] void runOnAFullTemporaryFolder(const std::string& tmp) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", tmp.c_str(), "tmpfs", 0, "size=64k,nr_inodes=64") != 0)
        _exit(SKIP_NOT_ROOT);
    setenv("TMPDIR", tmp.c_str(), 1);  // the run's temporary folder is the full one
    const std::string kept = "a file of the machine's, not the tests'\n";
    writeAll(tmp + "/machine-file", kept);
    // Every block, then every file the file system can hold.
    {
        std::ofstream filler(tmp + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
        }
    }
    for (int i = 0;; ++i) {
        const int fd = open((tmp + "/empty-" + std::to_string(i)).c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) break;
        close(fd);
    }
    if (!harness::makeTempFolder("full-disk-check").empty()) {
        dprintf(scenario::realError, "the temporary folder is not full\n");
        _exit(3);
    }
    const std::vector<std::string> before = namesIn(tmp);

    const pid_t run = fork();
    if (run == 0) {
        unsetenv("QUORLS_PLAYTHROUGH_HANDOFF");
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // Not the legs in death tests: gtest, unable to capture their output
        // on the full disk, aborts the run before its clean-up.
        execl("/proc/self/exe", "world_playthrough",
              "--gtest_filter=-PlaythroughOnAFullDisk.*:PlaythroughEnd.*",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(run, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) _exit(4);
    const std::vector<std::string> after = namesIn(tmp);
    for (const std::string& name : before)
        if (std::find(after.begin(), after.end(), name) == after.end()) {
            dprintf(scenario::realError, "%s/%s was deleted by the run\n", tmp.c_str(), name.c_str());
            _exit(1);
        }
    if (readAll(tmp + "/machine-file") != kept) _exit(2);
    _exit(0);
}

// The full disk is mounted over a folder of the test's own, which the run
// then takes for its temporary folder: the build tree, wherever it lies
// (a clone in the machine's temporary folder too), stays in sight.
TEST(PlaythroughOnAFullDisk, DeletesNothingOfTheTemporaryFolder) {
    const std::string tmp = harness::makeTempFolder("full-disk");
    ASSERT_FALSE(tmp.empty()) << "cannot make a folder for the full disk";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) runOnAFullTemporaryFolder(tmp);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::error_code ignored;
    std::filesystem::remove_all(tmp, ignored);  // the folder this test made
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == SKIP_NOT_ROOT)
        GTEST_SKIP() << "a file system of its own needs root (a mount namespace)";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: a file deleted, 2: the machine's file changed, 3: not full, 4: no run";
}

}  // namespace
