// Pausing and quitting with Esc, each scenario in a process of its own (the
// second Esc ends the process). The scenario runs inside the death test; a
// failed check ends it with code 1 and says why on standard error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/Scenario.h"
#include "scQuorlsRoom.h"

namespace {

// The game exits from inside a tick, so the harness cannot clean up after
// itself: its folder goes at exit.
std::string folderToRemove;
void removeFolder() { std::filesystem::remove_all(folderToRemove); }

harness::Options uncaptured() {
    harness::Options options;
    options.captureOutput = false;  // the death test reads the real standard error
    return options;
}

// Launches, runs the start-up to the desktop and enters the world as the
// launcher does, until room 2 (start room) has begun with its entities.
void startInRoomTwo(harness::Harness& h) {
    folderToRemove = h.root();
    atexit(removeFolder);
    h.launch();
    ostest::enterWorldFromDesktop(h);
    REQUIRE(room == 2);
    REQUIRE(__quorlsroom != nullptr);
    REQUIRE(__quorlsroom->head != nullptr);
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

void pauseThenQuit() {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM, uncaptured());
    startInRoomTwo(h);
    const std::string progress = h.gameFolder() + "/readme.ini";
    const std::string cartridge = h.root() + "/dat/o_o.ini";
    REQUIRE(exists(progress) && exists(cartridge));  // loading rewrote them
    std::filesystem::remove(progress);
    std::filesystem::remove(cartridge);

    h.pressKey(KEY_ESC);  // logical inputs see keys held at an update
    h.tick();
    h.releaseKey(KEY_ESC);
    REQUIRE(_GLOBAL_pause);
    h.tick();  // the release: the second Esc must go down anew
    REQUIRE(_GLOBAL_pause);
    REQUIRE(exists(progress) && exists(cartridge));
    REQUIRE(__quorlsroom->head == nullptr);
    REQUIRE(!__quorlsroom->deactivatedEntities.empty());

    fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    h.pressKey(KEY_ESC);  // logical inputs see keys held at an update
    h.tick();
    h.releaseKey(KEY_ESC);
    fprintf(stderr, "still running after the second Esc\n");
    _exit(2);
}

void pauseThenResume() {
    {
        harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM, uncaptured());
        startInRoomTwo(h);
        const size_t linked = [] {
            size_t n = 0;
            for (Entity* e = __quorlsroom->head; e; e = e->next) ++n;
            return n;
        }();

        h.pressKey(KEY_ESC);  // logical inputs see keys held at an update
        h.tick();
        h.releaseKey(KEY_ESC);
        REQUIRE(_GLOBAL_pause);
        h.tick(3);
        REQUIRE(_GLOBAL_pause);  // no key: stays paused

        h.tapKey(KEY_A);
        h.tick();
        REQUIRE(!_GLOBAL_pause);
        size_t relinked = 0;
        for (Entity* e = __quorlsroom->head; e; e = e->next) ++relinked;
        REQUIRE(relinked == linked);
        REQUIRE(__quorlsroom->deactivatedEntities.empty());

        // With a console in the room Esc is refused.
        h.tapKey(KEY_BACKSPACE);
        h.tick();
        REQUIRE(__quorlsroom->instance_exists(56));
        h.pressKey(KEY_ESC);  // logical inputs see keys held at an update
        h.tick();
        h.releaseKey(KEY_ESC);
        REQUIRE(!_GLOBAL_pause);

        // And while the ghost timer is above 28.
        __quorlsroom->instance_nearest(0, 0, 56)->instance_destroy();
        h.tick();
        REQUIRE(!__quorlsroom->instance_exists(56));
        _GLOBAL_GHOSTTIMER = 31;  // the step lowers it to 30 before the pause key
        h.pressKey(KEY_ESC);      // logical inputs see keys held at an update
        h.tick();
        h.releaseKey(KEY_ESC);
        REQUIRE(!_GLOBAL_pause);
    }
    scenario::finished();
}

TEST(GamePauseDeathTest, EscPausesAndSavesThenEscAgainQuits) {
    scenario::expectCleanExit(pauseThenQuit, "FRIGGLE NIPS");
}

TEST(GamePauseDeathTest, AnyOtherKeyResumesAndConsolesRefuseThePause) {
    scenario::expectCleanExit(pauseThenResume, scenario::kFinished);
}

}  // namespace
