// The dead terminal of the ending, each scenario in a process of its own
// (Esc ends the process): a progress file holding the story's ending value
// starts the world in room 78; a line gets the notice and saves; Esc ends
// the program 60 steps later with exit code 0, "FRIGGLE NIPS" as the last
// line of standard output and both INI files rewritten. A failed check ends
// the scenario with a code of its own and says why on standard error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GM.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "TerminalCommands.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/ProgressFile.h"
#include "harness/Scenario.h"
#include "obj_DEADTERMINAL.h"
#include "scQuorlsRoom.h"

namespace {

std::string rootFolder;
std::string progressFile() { return rootFolder + "/quorls/readme.ini"; }
std::string cartridgeFile() { return rootFolder + "/dat/o_o.ini"; }
bool savesWritten() {
    return std::filesystem::exists(progressFile()) && std::filesystem::exists(cartridgeFile());
}
void removeSaves() {
    std::filesystem::remove(progressFile());
    std::filesystem::remove(cartridgeFile());
}
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs at the program's exit: the saves and the last line, then the folder.
void checkAtExit() {
    fflush(stdout);
    const std::string out = readAll(rootFolder + "/stdout.txt");
    const std::string last = "\nFRIGGLE NIPS\n";
    int code = 0;
    if (!savesWritten()) {
        dprintf(scenario::realError, "the INI files were not rewritten before the exit\n");
        code = 3;
    } else if (out.size() < last.size() ||
               out.compare(out.size() - last.size(), last.size(), last) != 0) {
        dprintf(scenario::realError, "last output: %s\n",
                out.substr(out.size() > 200 ? out.size() - 200 : 0).c_str());
        code = 4;
    } else {
        dprintf(scenario::realError, "ended after FRIGGLE NIPS\n");
    }
    std::filesystem::remove_all(rootFolder);
    if (code != 0) _exit(code);
    scenario::restoreRealError();
}

// Starts with the ending value in the progress file and enters the world the
// way the launcher's INIT does; answers the room's dead terminal.
obj_DEADTERMINAL* startAtTheEnd(harness::Harness& h) {
    rootFolder = h.root();
    h.writeFile("readme.ini", "[numbers]\r\n" + progressfile::line(progressfile::STORY,
                                                                   progressfile::storyEnd()));
    h.launch();
    h.tick(6);
    REQUIRE(_GLOBAL_PIZZASLEFT == progressfile::storyEnd());
    REQUIRE(game->nextRoom == 78);
    VANTUINSTANCE->worldActive = 1;
    VANTUINSTANCE->firstWorldEntry = 0;
    game->resume = 1;
    SCENE_IS_GAME = true;
    for (int i = 0; i < 4 && room != 78; ++i) h.tick();
    REQUIRE(room == 78);
    REQUIRE(__quorlsroom->instance_number(57) == 1);  // placed by the room file
    auto* terminal = static_cast<obj_DEADTERMINAL*>(__quorlsroom->instance_nearest(0, 0, 57));
    REQUIRE(terminal != nullptr);
    REQUIRE(terminal_owns_keyboard());
    h.tick(6);  // the key cooldown
    return terminal;
}

void type(harness::Harness& h, const std::string& line) {
    for (char c : line) {
        h.tapKey(c == ' ' ? 32 : std::toupper((unsigned char)c));
        h.tick();
    }
}

void lineThenEsc() {
    scenario::keepRealError();
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    obj_DEADTERMINAL* t = startAtTheEnd(h);
    REQUIRE(t->text == "vantu vers. II.VI##_X_X_X_VMMMCMXI bytes free##ready#");

    type(h, "hel1o");
    REQUIRE(t->input == "helo");  // only letters and spaces go in
    removeSaves();
    h.tapKey(KEY_ENTER);
    h.tick();
    const std::string notice =
        "#helo##.RR\x02 VANTU DETECTS#\x02\x02TERMINAL WORLDS DISSOLUTION\x02\x02"
        "#REPAIR INI AND TRY AGAIN#";
    REQUIRE(t->text.size() >= notice.size());
    REQUIRE(t->text.substr(t->text.size() - notice.size()) == notice);
    REQUIRE(t->input.empty() && t->inputLen == 0);
    REQUIRE(savesWritten());

    // K is a letter here, not the kill key.
    RoomScene* before = __quorlsroom;
    h.tick(2);
    h.pressKey(KEY_K);
    h.tick();
    h.releaseKey(KEY_K);
    h.tick(2);
    REQUIRE(__quorlsroom == before);
    REQUIRE(t->input == "k");

    h.tapKey(KEY_ESC);
    h.tick();
    REQUIRE(t->closing);
    REQUIRE(!_GLOBAL_pause);
    const std::string error = "#ERR\x02\x02\x02#SHARECART NOT FOUND!!";
    REQUIRE(t->text.substr(t->text.size() - error.size()) == error);
    REQUIRE(t->input == "k");  // the line stays
    h.tapKey(KEY_ESC);         // a second Esc changes nothing
    h.tick(58);
    REQUIRE(t->closeTimer == 1);
    REQUIRE(t->text.substr(t->text.size() - error.size()) == error);
    removeSaves();
    h.tick();  // the 59th
    REQUIRE(t->closeTimer == 0);
    removeSaves();
    atexit(checkAtExit);
    h.tick();  // the 60th step after the Esc
    dprintf(scenario::realError, "still running 60 steps after Esc\n");
    _exit(2);
}

// The line limit: with the start text's 5 breaks and 6 more per Enter, the
// seventh Enter passes 45 and the next step shows the banner.
void theSeventhLineGivesTheBanner() {
    scenario::keepRealError();
    {
        harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
        obj_DEADTERMINAL* t = startAtTheEnd(h);
        for (int i = 0; i < 7; ++i) {
            for (int wait = 0; wait < 400 && !t->allShown; ++wait) h.tick();  // typing out
            REQUIRE(t->allShown);
            h.tapKey(KEY_ENTER);
            h.tick();
            REQUIRE(GM::string_count("#", t->text) == 5u + 6u * (i + 1));
        }
        h.tick();
        REQUIRE(t->text ==
                "\x02\x02 command buffer full \x02\x02##vantu vers. II.VI##_X_X_X_VMMMCMXI "
                "bytes free##ready#");
    }
    scenario::finished();
}

TEST(DeadTerminalDeathTest, EscEndsTheProgramSixtyStepsLaterAfterSaving) {
    scenario::expectCleanExit(lineThenEsc, "ended after FRIGGLE NIPS");
}

TEST(DeadTerminalDeathTest, TheLineLimitReplacesTheTextByTheBanner) {
    scenario::expectCleanExit(theSeventhLineGivesTheBanner, scenario::kFinished);
}

}  // namespace
