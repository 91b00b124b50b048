// screenshots: the README's pictures of the operating system's screens,
// drawn by the real game (under an X display, e.g. xvfb-run) in a temporary
// game folder holding a new game and the shipped script apps. It plays as a
// new player would, with the mouse and the keys: the desktop after the
// loading screen; the launcher's TRAVEL screen (tapped from QUORLS.VANTU);
// then ABORT, INIT, a walk to the pizza place's computer, A, TRAVEL
// OUTERGATES, that room's computer and HELP TRAVEL typed at its terminal.
// Each screen is written once the words a player would read there are on
// it; a screen that never shows them fails the run.
//   screenshots <game folder> <output folder>
// writes desktop.png, travel.png and terminal.png (320 x 480) into the
// output folder, which it makes when it is missing. Depends on the game
// program, the frame-stepping harness and its screen reader.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Game.h"
#include "GameGlobals.h"
#include "ObjectKindNumbers.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/OsTestSupport.h"
#include "harness/ScreenReader.h"
#include "obj_player.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"

namespace {

// Any fixed seed: the desktop and TRAVEL pictures repeat exactly; the
// terminal's scrambled names also draw on the generator whenever a step
// sound has ended, which the audio device's clock decides.
constexpr unsigned kSeed = 56;

// The launcher's buttons, as app-area cells inside each button.
constexpr int kButtonColumn = 10;
constexpr int kInitRow = 4, kTravelRow = 18, kAbortRow = 40;

constexpr int kOuterGates = 20;  // the room of the OUTERGATES terminal

bool shows(const harness::Harness& h, const std::string& words) {
    return !harness::findText(h, words).empty();
}

// Ticks until the frame shows `words`, at most `frames` ticks.
bool tickUntilShown(harness::Harness& h, const std::string& words, int frames) {
    for (int i = 0; i < frames && !shows(h, words); ++i) h.tick();
    return shows(h, words);
}

// The shipped script apps, so that the desktop lists what a player's lists.
void copyApps(harness::Harness& h, const std::string& gameFolder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(gameFolder + "/VANTU", error)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        h.writeFile("VANTU/" + entry.path().filename().string(), text.str());
    }
}

obj_player* player() { return static_cast<obj_player*>(game->player); }

// Walks towards the first object of `kind` in the room until the player
// touches it; false when there is none or the walk never gets there.
bool walkTo(harness::Harness& h, unsigned short kind) {
    Entity* target = nullptr;
    for (Entity* e = __quorlsroom ? __quorlsroom->head : nullptr; e && !target; e = e->next)
        if (e->kind == kind) target = e;
    if (!target || !player()) return false;
    const int key = target->x > player()->x ? KEY_RIGHT : KEY_LEFT;
    h.pressKey(key);
    for (int i = 0; i < 400 && player() && !player()->touching(kind); ++i) h.tick();
    h.releaseKey(key);
    h.tick();
    return player() && player()->touching(kind);
}

obj_terminal* console() {
    for (Entity* e = __quorlsroom ? __quorlsroom->head : nullptr; e; e = e->next)
        if (e->kind == KIND_TERMINAL && !e->destroyed) return static_cast<obj_terminal*>(e);
    return nullptr;
}

// Ticks until the console has typed out all of its text.
void waitForConsole(harness::Harness& h) {
    for (int i = 0; i < 600 && console() && !console()->allShown; ++i) h.tick();
}

// A line typed at the console once it is ready for it, then Enter.
void typeLine(harness::Harness& h, const std::string& line) {
    waitForConsole(h);
    for (char c : line) {
        h.tapKey(c == ' ' ? KEY_SPACE : std::toupper(static_cast<unsigned char>(c)));
        h.tick();
    }
    h.tapKey(KEY_ENTER);
    h.tick();
}

// Walks to the room's computer and presses A at it, until its terminal is
// ready for a line; answers what went wrong, or "".
std::string useComputer(harness::Harness& h) {
    h.tick(10);  // landed, past the room's first steps
    if (!walkTo(h, KIND_COMPUTER)) return "the walk never reached the computer";
    // A held for a frame, as a player's press: the player's step reads it.
    h.pressKey(KEY_A);
    h.tick();
    h.releaseKey(KEY_A);
    if (!tickUntilShown(h, "ready", 200)) return "the computer's terminal never said ready";
    return "";
}

// Plays to each screen and writes it; answers what went wrong, or "".
std::string play(harness::Harness& h) {
    ostest::launchToIdleDesktop(h);

    // The desktop, as the loading screen leaves it.
    if (!tickUntilShown(h, "QUORLS.VANTU", 60)) return "the desktop never listed QUORLS.VANTU";
    h.tick(30);
    if (!ostest::saveScreenshot(h, "desktop")) return "cannot write desktop.png";

    // The launcher's TRAVEL screen, with the terminals a new game knows.
    if (!ostest::tapDesktopEntry(h, "QUORLS.VANTU")) return "no QUORLS.VANTU to tap";
    if (!tickUntilShown(h, "INIT", 30)) return "the launcher never showed INIT";
    ostest::tapCell(h, kButtonColumn, kTravelRow);
    if (!tickUntilShown(h, "COMMIT", 30)) return "the TRAVEL screen never showed COMMIT";
    h.tick(40);  // the room's map drifts in
    if (!ostest::saveScreenshot(h, "travel")) return "cannot write travel.png";

    // Back to the menu, INIT, and the pizza place's computer.
    ostest::tapCell(h, kButtonColumn, kAbortRow);
    if (!tickUntilShown(h, "INIT", 30)) return "ABORT never led back to INIT";
    ostest::tapCell(h, kButtonColumn, kInitRow);
    for (int i = 0; i < 80 && !(VANTUINSTANCE->worldActive && __quorlsroom && player()); ++i)
        h.tick();
    if (!player()) return "INIT never put a player in the world";
    std::string failure = useComputer(h);
    if (!failure.empty()) return failure;

    // TRAVEL to the outer gates, whose room is named quorl, and its computer:
    // the terminal shows the room's name at the top and the TRAVEL names below.
    typeLine(h, "travel outergates");
    for (int i = 0; i < 120 && !(room == kOuterGates && player() && !console()); ++i) h.tick();
    if (room != kOuterGates || !player()) return "TRAVEL OUTERGATES never reached the outer gates";
    failure = useComputer(h);
    if (!failure.empty()) return failure;
    typeLine(h, "help travel");
    waitForConsole(h);
    if (!shows(h, "OUTERGATES")) return "HELP TRAVEL never listed OUTERGATES";
    if (!ostest::saveScreenshot(h, "terminal")) return "cannot write terminal.png";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshots <game folder> <output folder>\n");
        return 2;
    }
    const std::string out = argv[2];
    std::error_code made;
    std::filesystem::create_directories(out, made);
    setenv("QUORLS_SCREENSHOT_DIR", out.c_str(), 1);  // where saveScreenshot writes
    harness::Options options;
    options.seed = kSeed;
    options.steppedClock = true;
    std::string failure;
    {
        harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM, options);
        copyApps(h, argv[1]);
        failure = play(h);
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "screenshots: %s\n", failure.c_str());
        return 1;
    }
    std::printf("screenshots: desktop.png, travel.png and terminal.png written to %s\n", out.c_str());
    return 0;
}
