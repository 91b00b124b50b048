// The ending, each scenario in a process of its own (the final speech ends
// the program): the end scientist opens the final speech on its 240th step,
// no console, pause or kill key gets in its way, stage 6 prints its line and
// exactly 576 steps later the program says "FRIGGLE NIPS" and exits with
// code 0 without saving. Then the whole story road: a progress file repaired
// to 5, the four scientists visited in order through the consoles, the
// counter 1 to 4 in readme.ini, room 2, the final speech, the credits, exit 0.
// A failed check ends the scenario with a code of its own and says why on
// standard error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "StoryWords.h"
#include "VANTU.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/ProgressFile.h"
#include "harness/Scenario.h"
#include "harness/ScreenReader.h"
#include "obj_ENDSCIENTIST.h"
#include "obj_finalsciencespeech.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

std::string rootFolder;
int ticksAfterStage6 = 0;
std::string lastShown;  // the final speech's text on its last step
// The credits as the frames showed them, from the title on.
const std::vector<storywords::Row> CREDIT_ROWS =
    storywords::centredRows(storywords::CREDITS, 160, 300);
storywords::CellTally creditsShown;
bool wordsRead = false;  // the sung words' frames are all in
std::string wordsWrong;  // and what went wrong with them
std::string progressFile() { return rootFolder + "/quorls/readme.ini"; }
std::string cartridgeFile() { return rootFolder + "/dat/o_o.ini"; }
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// At the exit: the count of steps, the last line, nothing saved, the credits.
void checkAtExit() {
    fflush(stdout);
    const std::string out = readAll(rootFolder + "/stdout.txt");
    const std::string last = "\nFRIGGLE NIPS\n";
    int code = 0;
    if (ticksAfterStage6 != 576) {
        dprintf(scenario::realError, "ended %d steps after stage 6\n", ticksAfterStage6);
        code = 3;
    } else if (std::filesystem::exists(progressFile()) ||
               std::filesystem::exists(cartridgeFile())) {
        dprintf(scenario::realError, "the ending saved\n");
        code = 4;
    } else if (out.size() < last.size() ||
               out.compare(out.size() - last.size(), last.size(), last) != 0) {
        dprintf(scenario::realError, "last output: %s\n",
                out.substr(out.size() > 200 ? out.size() - 200 : 0).c_str());
        code = 5;
    } else if (!holds(lastShown, storywords::CREDITS)) {
        dprintf(scenario::realError, "the credits: %s\n", lastShown.c_str());
        code = 6;
    } else if (!wordsRead || !wordsWrong.empty() || !creditsShown.verdict(CREDIT_ROWS).empty()) {
        dprintf(scenario::realError, "the sung words on the screen%s:\n%s",
                wordsRead ? "" : " (never all shown)", wordsWrong.c_str());
        dprintf(scenario::realError, "the credits on the screen:\n%s",
                creditsShown.verdict(CREDIT_ROWS).c_str());
        code = 7;
    } else {
        dprintf(scenario::realError, "ended after FRIGGLE NIPS\n");
    }
    std::filesystem::remove_all(rootFolder);
    if (code != 0) _exit(code);
    scenario::restoreRealError();
}

obj_finalsciencespeech* finalSpeech() {
    return static_cast<obj_finalsciencespeech*>(
        __quorlsroom->instance_nearest(0, 0, KIND_FINALSCIENCESPEECH));
}

// The frame's words while the final speech shows them: each word line
// centred at y = 300 while it is on, then the credits from the title on.
struct FinalWords {
    std::vector<storywords::CellTally> words =
        std::vector<storywords::CellTally>(storywords::WORD_LINES.size());
    void read(harness::Harness& h, const obj_finalsciencespeech* speech) {
        const harness::Screen s = harness::Screen::capture(h);
        const size_t stage = static_cast<size_t>(speech->lineIndex);
        if (stage < words.size())
            words[stage].add(s, storywords::centredRows(storywords::WORD_LINES[stage], 160, 300));
        if (stage >= 9) creditsShown.add(s, CREDIT_ROWS);
    }
    // Empty when every word stood as sung.
    std::string verdict() const {
        std::string wrong;
        for (size_t k = 0; k < words.size(); ++k)
            if (std::string w =
                    words[k].verdict(storywords::centredRows(storywords::WORD_LINES[k], 160, 300));
                !w.empty())
                wrong += "word " + std::to_string(k + 1) + ":\n" + w;
        return wrong;
    }
};

// From the final speech's start to the exit: stage 6, its line, then 576
// steps without saving; ACTION presses on the way hurry the credits only.
// Every word and the credits are read off the frames on the way.
void runTheEnding(harness::Harness& h) {
    obj_finalsciencespeech* speech = finalSpeech();
    REQUIRE(speech != nullptr);
    h.markOutput();
    FinalWords shown;
    shown.read(h, speech);
    for (int i = 0; i < 2000 && speech->lineIndex < 7; ++i) {
        h.tick();
        shown.read(h, speech);
    }
    REQUIRE(speech->lineIndex == 7);
    fflush(stdout);
    REQUIRE(holds(h.outputSinceMark(), "HEY HEY HEY HEY" + std::string(120, '-') + "\n"));
    REQUIRE(__quorlsroom->instance_number(KIND_PIZZABACKGROUND) == 1);
    REQUIRE(__quorlsroom->instance_number(KIND_COLORSCREEN) == 1);
    std::filesystem::remove(progressFile());
    std::filesystem::remove(cartridgeFile());
    atexit(checkAtExit);
    for (ticksAfterStage6 = 1; ticksAfterStage6 <= 600; ++ticksAfterStage6) {
        if (ticksAfterStage6 % 40 == 0) h.pressKey(KEY_A);
        if (ticksAfterStage6 % 40 == 1) h.releaseKey(KEY_A);
        lastShown = speech->currentLine;
        h.tick();
        shown.read(h, speech);
        if (speech->lineIndex == 9 && !wordsRead) {
            wordsRead = true;
            wordsWrong = shown.verdict();
        }
    }
    dprintf(scenario::realError, "still running 600 steps after stage 6\n");
    _exit(2);
}

void enterAtCounter(harness::Harness& h, const std::string& progress) {
    rootFolder = h.root();
    h.writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
    h.writeFile("readme.ini", "[numbers]\r\n" + progress);
    h.launch();
    ostest::enterWorldFromDesktop(h);
    REQUIRE(room == 2);
}

std::string slot(int i, int value) { return progressfile::line(i, value); }

void theEndScientistOpensTheFinalSpeech() {
    scenario::keepRealError();
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    enterAtCounter(h, slot(3, progressfile::scientistMarker(4)) + slot(4, 4));
    auto* end =
        static_cast<obj_ENDSCIENTIST*>(__quorlsroom->instance_nearest(0, 0, KIND_ENDSCIENTIST));
    REQUIRE(end != nullptr);
    REQUIRE(__quorlsroom->instance_number(KIND_TELEPHONE) == 0);
    REQUIRE(__quorlsroom->instance_number(KIND_TELEPHONEAGAIN) == 0);
    int steps = 240 - end->startDelay;
    while (end->startDelay > 1) {
        h.tick();
        ++steps;
        REQUIRE(!finalSpeech());
        REQUIRE(end->image_index == 1);
        REQUIRE(end->x == end->homeX);
    }
    h.tick();
    REQUIRE(steps + 1 == 240);
    REQUIRE(end->talking == 1 && end->startDelay == -1);
    REQUIRE(finalSpeech() != nullptr);
    REQUIRE(finalSpeech()->currentLine == "       i       ");
    // On the black screen the first word stands centred from y = 300.
    for (int i = 0; i < 4; ++i) h.tick();
    REQUIRE(h.frameWidth() == 320 && h.frameHeight() == 480);
    REQUIRE(h.pixel(5, 200) == 0xFF000000u);
    REQUIRE(h.pixel(300, 450) == 0xFF000000u);
    bool inked = false;
    for (int y = 300; y < 310; ++y)
        for (int x = 160; x < 170; ++x) inked = inked || h.pixel(x, y) != 0xFF000000u;
    REQUIRE(inked);
    for (int y = 300; y < 310; ++y)
        for (int x = 100; x < 150; ++x) REQUIRE(h.pixel(x, y) == 0xFF000000u);

    // Nothing leaves the room now: no console, no pause, no kill key.
    RoomScene* before = __quorlsroom;
    inworld::tap(h, KEY_BACKSPACE);
    REQUIRE(__quorlsroom->instance_number(KIND_TERMINAL) == 0);
    inworld::tap(h, KEY_ESC);
    REQUIRE(!_GLOBAL_pause);
    inworld::tap(h, KEY_K);
    h.tick(2);
    REQUIRE(__quorlsroom == before);
    REQUIRE(end->depth == -11);
    runTheEnding(h);
}

// Walks the player to the scientist of `kind`, talks, and hurries the speech
// to its end; answers in room 2.
void hearScientist(harness::Harness& h, unsigned short kind, int counterAfter) {
    Entity* scientist = __quorlsroom->instance_nearest(0, 0, kind);
    REQUIRE(scientist != nullptr);
    for (int i = 0; i < 8 && !game->player; ++i) h.tick();
    auto* p = static_cast<obj_player*>(game->player);
    REQUIRE(p != nullptr);
    h.tick(10);  // lands from the marker
    const int key = scientist->x > p->x ? KEY_RIGHT : KEY_LEFT;
    h.pressKey(key);
    for (int i = 0; i < 400 && !p->touching(kind); ++i) h.tick();
    h.releaseKey(key);
    h.tick();
    REQUIRE(p->touching(kind));
    inworld::tap(h, KEY_A);
    REQUIRE(_GLOBAL_COMPUTING);
    REQUIRE(__quorlsroom->instance_number(KIND_SCIENCESPEECH + (kind - KIND_SCIENTIST1) + 1) == 1);
    for (int i = 0; i < 3000 && room != 2; ++i) {
        if (i % 16 == 8)
            inworld::tap(h, KEY_A);
        else
            h.tick();
    }
    REQUIRE(room == 2);
    REQUIRE(holds(readAll(progressFile()), slot(4, counterAfter)));
}

// Opens a console in the current room and sends it to `line`'s room.
void travel(harness::Harness& h, const std::string& line, int target) {
    h.tapKey(KEY_BACKSPACE);
    h.tick(6);
    REQUIRE(__quorlsroom->instance_number(KIND_TERMINAL) == 1);
    for (char c : line) {
        h.tapKey(c == ' ' ? 32 : std::toupper((unsigned char)c));
        h.tick();
    }
    h.tapKey(KEY_ENTER);
    for (int i = 0; i < 60 && room != target; ++i) h.tick();
    REQUIRE(room == target);
}

void theStoryRoad() {
    scenario::keepRealError();
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    enterAtCounter(h, slot(4, 5));  // repaired after the dissolution
    REQUIRE(_GLOBAL_PIZZASLEFT == 5);
    REQUIRE(__quorlsroom->instance_number(KIND_ENDSCIENTIST) == 0);
    travel(h, "travel outergates", 20);
    hearScientist(h, KIND_SCIENTIST1, 1);
    travel(h, "travel waterhouse", 24);
    hearScientist(h, KIND_SCIENTIST2, 2);
    travel(h, "travel eskerhouse", 43);
    hearScientist(h, KIND_SCIENTIST3, 3);
    travel(h, "debug go room22", 33);
    hearScientist(h, KIND_SCIENTIST4, 4);
    REQUIRE(_GLOBAL_PIZZASLEFT == 4);
    REQUIRE(__quorlsroom->instance_number(KIND_ENDSCIENTIST) == 1);
    for (int i = 0; i < 300 && !finalSpeech(); ++i) h.tick();
    REQUIRE(finalSpeech() != nullptr);
    runTheEnding(h);
}

TEST(EndingDeathTest, TheFinalSpeechEndsTheProgram576StepsAfterItsLastWord) {
    scenario::expectCleanExit(theEndScientistOpensTheFinalSpeech, "ended after FRIGGLE NIPS");
}

TEST(EndingDeathTest, TheStoryRoadFromARepairedCounterToTheCredits) {
    scenario::expectCleanExit(theStoryRoad, "ended after FRIGGLE NIPS");
}

}  // namespace
