// The scenarios (see Scenarios.h): the road of the playthrough, leg by leg,
// then scenes of the areas. Each starts from the program's first tick.
#include "Scenarios.h"

#include <cstdlib>
#include <string>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "RoomNavigation.h"
#include "ScenariosAfloat.h"
#include "ScenariosCaught.h"
#include "ScenariosDarkWorld.h"
#include "ScenariosExits.h"
#include "ScenariosGaps.h"
#include "ScenariosPlayer.h"
#include "ScenariosSeen.h"
#include "ScenariosStory.h"
#include "ScenariosUnplaced.h"
#include "VANTU.h"
#include "VANTUAPP_QUORLS.h"
#include "VANTUAPP_SHARING.h"
#include "harness/Keys.h"
#include "harness/OsTestSupport.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces {

namespace {
// Nothing here empties this list, so a process that runs two scenarios in turn finds the second
// one's misses after the first one's.
std::vector<std::string> missed;
}  // namespace

// A miss is only recorded here and the run goes on, so a caller that cannot continue has to return
// by itself. The condition is worked out before the call: in reached(playerLanded(h) && room == 2,
// ...) playerLanded runs first and room is read after it.
bool reached(bool done, const std::string& goal) {
    if (!done) missed.push_back(goal);
    return done;
}

// This hands out the live list, not a copy: a later miss shows through the same reference, and
// adding it may invalidate iterators already taken.
const std::vector<std::string>& missedGoals() { return missed; }

namespace {

using namespace inworld;

// ------------------------------------------------------------ the road

void desktopInit(harness::Harness& h) {
    h.launch();
    h.tick(8);
    // The entry is found by its name. Without it there is no launcher to tap INIT in, so the run
    // ends here with one missed goal.
    if (!reached(ostest::tapDesktopEntry(h, "QUORLS.VANTU"), "the launcher's entry tapped"))
        return;
    h.tick();
    // INIT is hit by its fixed cell, not looked up as the entry was. If the launcher's layout
    // moves it, this tap misses and the goal after the wait is the one that fails.
    ostest::tapCell(h, 10, 4);  // INIT
    // All three conditions are needed: the world running, the room number set and the room object
    // present. The wait gives up silently after 80 ticks, which is why the goal is checked again
    // below.
    for (int i = 0; i < 80 && !(VANTUINSTANCE->worldActive && room == 2 && __quorlsroom); ++i)
        h.tick();
    reached(playerLanded(h) && room == 2, "room 2 entered by INIT, its player landed");
    h.tick(10);
}

// The sharing app's keypad, idle: three digits typed, then cleared. No
// datagrams, whatever network the machine has.
void sharingKeypad(harness::Harness& h) {
    // Set before the launch so that it holds from the program's first tick. The last argument, 1,
    // replaces a value already in the environment, and the setting then lasts for the rest of the
    // process.
    setenv("QUORLS_EXCHANGE_OFFLINE", "1", 1);
    h.launch();
    h.tick(8);
    if (!reached(ostest::tapDesktopEntry(h, "SHARING.VANTU"), "the sharing app's entry tapped"))
        return;
    h.tick(3);
    // The cells stand in typing order, so the code must read "120"; changing a row means changing
    // the string compared below.
    const int digits[3][2] = {{3, 21}, {9, 21}, {27, 27}};  // 1, 2, 0
    for (const auto& cell : digits) {
        ostest::tapCell(h, cell[0], cell[1]);
        h.tick(2);
    }
    // The cast gives null when there is no current app or it is one of another type. The check
    // below tests the pointer first, so that case becomes a missed goal and not a crash.
    auto* app = dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
    // Returning here also protects the last check, which reads app->code with no test of its own.
    // The same pointer is used after the clear, so the app has to stay open through those ticks.
    if (!reached(app && app->code == "120", "1, 2, 0 typed on the keypad")) return;
    ostest::tapCell(h, 15, 33);  // clear
    h.tick(2);
    reached(app->code.empty(), "the keypad cleared");
}

// Walks to the door from whichever side the player arrives on, then opens it with ACTION; the room
// number and a landed player are the proof.
void roomTwoDoor(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 2, 0);
    Entity* door = firstOfKind(KIND_DOOR);
    if (!reached(door && player(), "a door and the player in room 2")) return;
    // The aim is four units right of the door's x, taken once as a plain number so that the walk
    // does not read the door again. With a door at 100 the aim is 104: a player at 60 walks right
    // until x is 104 or more, one at 150 walks left until it is 104 or less.
    const float at = door->x + 4;
    const int key = at > player()->x ? KEY_RIGHT : KEY_LEFT;
    // The comparison follows the direction because a step may carry the player over the exact
    // value; a test for equality could miss it and keep walking.
    walkUntil(h, key, [&] { return key == KEY_RIGHT ? player()->x >= at : player()->x <= at; });
    h.tick(6);
    inworld::tap(h, KEY_A);
    waitForRoom(h, 3, 4);
    reached(playerLanded(h) && room == 3, "room 3 entered through the door");
}

// The computer has to be touched before ACTION, since that is what opens it for typing; the two
// lines are then typed as a player would.
void computerTravel(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 2, 0);
    if (!reached(walkToTouch(h, KIND_COMPUTER), "the computer touched")) return;
    inworld::tap(h, KEY_A);
    h.tick(6);
    // No goal checks the answer to this line; only the travel typed after it is judged.
    typeLine(h, "help travel");
    typeLine(h, "travel outergates");
    waitForRoom(h, 20, 60);
    reached(playerLanded(h) && room == 20, "room 20 entered by the computer's TRAVEL");
}

// Unlike computerTravel this needs no object in the room: the console opens where the player
// stands.
void consoleToWaterHouse(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 3, 0);
    if (!reached(openConsole(h), "a console opened")) return;
    typeLine(h, "travel waterhouse");
    waitForRoom(h, 24, 40);
    reached(playerLanded(h) && room == 24, "room 24 entered by the console's TRAVEL");
}

// One key makes the whole trip: right is held from room 46 on, except during falls, and the boats
// and room exits do the rest.
void boatRoute(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 46, 0);
    // Mirrors whether the key is down, so that a press or release is sent only when that changes.
    // Fifty walking ticks in a row send one press, at the first of them.
    bool holding = false;
    for (int i = 0; i < 6000 && !(room == 17 && __quorlsroom->instance_exists(KIND_COLORSCREEN2));
         ++i) {
        // The key is let go only while a player exists and is falling. With no player the inner
        // test is false, so walk is true and the key stays held.
        const bool walk = !(player() && player()->falling);
        if (walk != holding) {
            if (walk)
                h.pressKey(KEY_RIGHT);
            else
                h.releaseKey(KEY_RIGHT);
            holding = walk;
        }
        // The tick comes after the key change, so the new key state already counts in this step.
        h.tick();
    }
    // The loop can also end at its 6000 ticks, so its condition is tested again here to tell
    // arrival from giving up.
    reached(room == 17 && __quorlsroom->instance_exists(KIND_COLORSCREEN2),
            "room 17 reached by boat, its colour screen flashing");
    // The loop may stop with the key up or down; releasing only a held key keeps presses and
    // releases paired, and the tick after it lets the release be seen.
    if (holding) h.releaseKey(KEY_RIGHT);
    h.tick();
}

// A full round trip: doors switched on, a door made and entered, the pizza taken, the blackout
// waited out and the doors switched off again. Each stage needs the one before, so most misses end
// the run.
void darkWorldPizza(harness::Harness& h) {
    // With slot 20 the entry cleared below is PROGRESS_SLOTS[24]. It is cleared after room 40 is
    // entered and before the dark world is, so the prize counts as not yet taken when the player
    // gets there.
    constexpr int PRIZE_ROOM = 40, PRIZE_SLOT = 20;
    enterWorld(h);
    enterRoom(h, PRIZE_ROOM, 0);
    *PROGRESS_SLOTS[4 + PRIZE_SLOT] = 0;
    if (!reached(openConsole(h), "a console opened")) return;
    // The doors switch must be on before the first ACTION, which makes the door. The console is
    // closed in between so that the key goes to the player.
    typeLine(h, "set doors t");
    closeConsole(h);
    // Called for its effect alone; the result is dropped, and a player who did not land shows up
    // in the later goals.
    playerLanded(h);
    inworld::tap(h, KEY_A);  // a dimension door in the player's cell
    // Waits for the player to stop jumping and falling, at most 300 ticks, and stops at once if
    // there is no player. The 20 ticks after it give the new door time to unlock before the second
    // ACTION.
    for (int i = 0; i < 300 && player() && (player()->jump || player()->falling); ++i) h.tick();
    h.tick(20);
    inworld::tap(h, KEY_A);  // into the dark world
    // Finding the prize also serves as the check that the dark world was entered; there is no
    // separate goal for that.
    Entity* prize = firstOfKind(KIND_PIZZAPRIZE);
    if (!reached(prize && player(), "the dark world's pizza and the player")) return;
    // The direction is chosen once: a prize at 200 with the player at 80 gives right, and equal
    // positions give left. The walk ends on the first black block, not at a position, because
    // taking the pizza is what matters.
    const int key = prize->x > player()->x ? KEY_RIGHT : KEY_LEFT;
    walkUntil(h, key, [] { return __quorlsroom->instance_exists(KIND_BLACKBLOCK); });
    reached(__quorlsroom->instance_exists(KIND_BLACKBLOCK), "the pizza taken: the blackout");
    // No key is pressed here: the blackout itself has to clear the flag, within 400 ticks.
    for (int i = 0; i < 400 && _GLOBAL_DARKWORLD; ++i) h.tick();
    reached(!_GLOBAL_DARKWORLD, "out of the dark world after the blackout");
    h.tick(12);
    if (!reached(openConsole(h), "a console opened after the blackout")) return;
    typeLine(h, "set doors f");  // saves
    closeConsole(h);
    reached(!console(), "the console closed");
}

// The words are tried in one session, each from the room the last one led to. The first failure
// ends the run, so the words after it go untested.
void hiddenWords(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 2, 0);
    const struct {
        const char* word;
        int room;
    } words[] = {{"hazbrulqeltodwamsy", 75}, {"gorvabelyq", 76}, {"hekwaritoz", 77}};
    for (const auto& w : words) {
        if (!reached(openConsole(h), "a console opened")) return;
        typeLine(h, std::string("travel ") + w.word);
        waitForRoom(h, w.room, 40);
        // Only the room number is checked, not the landing; the 20 ticks that follow let the new
        // room run before the next console is opened.
        if (!reached(room == w.room, "room " + std::to_string(w.room) + " by its hidden word"))
            return;
        h.tick(20);
    }
}

// The table holds functions and not strings, so this text is built only when a run asks for it. It
// is an ini section header, ended by CR LF, then one line that puts the story slot at its end
// marker.
std::string storyEnded() { return "[numbers]\r\n" + progressLine(STORY_SLOT, MARKER_STORY_END); }

// INIT from the desktop, as a player starts a session.
bool startByInit(harness::Harness& h) {
    // The start for runs with a progress file. It waits for game->nextRoom where desktopInit waits
    // for room 2, because the saved story decides which room INIT enters.
    h.launch();
    h.tick(8);
    if (!reached(ostest::tapDesktopEntry(h, "QUORLS.VANTU"), "the launcher's entry tapped"))
        return false;
    h.tick();
    ostest::tapCell(h, 10, 4);
    // The order of the tests matters: game->nextRoom is read only once the world is active and a
    // room object exists.
    for (int i = 0;
         i < 80 && !(VANTUINSTANCE->worldActive && __quorlsroom && room == game->nextRoom); ++i)
        h.tick();
    return reached(VANTUINSTANCE->worldActive && __quorlsroom && room == game->nextRoom,
                   "the world entered by INIT");
}

// Success here is the process ending inside the last wait, so nothing after that wait runs in a
// good run.
void deadTerminal(harness::Harness& h) {
    if (!startByInit(h)) return;  // the launcher goes to the ending's room
    h.tick(6);
    typeKeys(h, "hello");
    h.tapKey(KEY_ENTER);
    h.tick();
    h.tapKey(KEY_ESC);
    // At roomTour's rate of 60 ticks for two seconds, 80 ticks leave 20 to spare after the close
    // is due.
    h.tick(80);  // the terminal's close ends the run, two seconds after Esc
    // Getting this far means that the program did not exit, so the goal is noted as missed without
    // a condition.
    reached(false, "the run ended by the dead terminal's close");
}

// The scientists First to Last (1 to 4) in order, each reached by a console
// line and on foot; ACTION hurries the lines, and each speech's end goes
// back to room 2.
template <int First, int Last>
void speeches(harness::Harness& h) {
    // The rows must stay in the scientists' order, because the loop picks them by number: n = 3
    // takes roads[2], the line to room 43. First may not be below 1 nor Last above 4.
    const struct {
        unsigned short kind;
        const char* line;
        int room;
    } roads[] = {
        {KIND_SCIENTIST1, "travel outergates", 20},
        {KIND_SCIENTIST2, "travel waterhouse", 24},
        {KIND_SCIENTIST3, "travel eskerhouse", 43},
        {KIND_SCIENTIST4, "debug go room22", 33},
    };
    // The progress file has to match First: the run for 3 and 4 starts from twoSpoken, so it need
    // not play the first two speeches.
    if (!startByInit(h)) return;
    playerLanded(h);
    for (int n = First; n <= Last; ++n) {
        const auto& road = roads[n - 1];
        const std::string scientist = "scientist " + std::to_string(n);
        if (!reached(openConsole(h), "a console opened on the way to " + scientist)) return;
        typeLine(h, road.line);
        waitForRoom(h, road.room, 60);
        if (!reached(walkToTouch(h, road.kind), scientist + " touched")) return;
        inworld::tap(h, KEY_A);
        // One pass in 16 taps ACTION in place of the plain tick, at i = 8, 24, 40 and so on, so
        // the first comes eight passes after the tap that began the speech. Room 2 can mark the
        // end because none of the four speech rooms is room 2.
        for (int i = 0; i < 3000 && room != 2; ++i) {
            if (i % 16 == 8)
                inworld::tap(h, KEY_A);
            else
                h.tick();
        }
        // The next round opens its console from here, so the player must have landed as well as
        // changed rooms.
        if (!reached(playerLanded(h) && room == 2, scientist + "'s speech ended in room 2"))
            return;
    }
}

// No scientist's marker is written, so the run that uses this meets the first two with neither
// recorded as spoken.
std::string repaired() { return "[numbers]\r\n" + progressLine(STORY_SLOT, 5); }
// Both scientists' markers go in together with a story value of 2, so that the third speech is the
// next one due.
std::string twoSpoken() {
    return "[numbers]\r\n" + progressLine(0, MARKER_SCIENTIST1) +
           progressLine(1, MARKER_SCIENTIST2) + progressLine(STORY_SLOT, 2);
}

// Of the scientists only the fourth has a marker line here, beside a story value of 4;
// endScientistAndCredits relies on this state to have the last speech start by itself.
std::string scientistsSpoken() {
    return "[numbers]\r\n" + progressLine(3, MARKER_SCIENTIST4) + progressLine(STORY_SLOT, 4);
}

// The player is never moved: the speech begins in the room INIT enters, and ACTION is used only to
// hurry it. As in deadTerminal, a good run ends the process before the last line.
void endScientistAndCredits(harness::Harness& h) {
    if (!startByInit(h)) return;
    for (int i = 0; i < 300 && !__quorlsroom->instance_exists(KIND_FINALSCIENCESPEECH); ++i)
        h.tick();
    if (!reached(__quorlsroom->instance_exists(KIND_FINALSCIENCESPEECH), "the last speech begun"))
        return;
    // ACTION is pressed at step 40 and released at 41, then at 80 and 81, so it is down for one
    // tick in every 40. Press and release are sent separately to keep each step at exactly one
    // tick; 1500 steps make 50 seconds.
    for (int step = 1; step <= 1500; ++step) {
        if (step % 40 == 0) h.pressKey(KEY_A);  // hurries the words
        if (step % 40 == 1) h.releaseKey(KEY_A);
        h.tick();
    }
    // Reached only if the program is still running after all 1500 steps, which is the failure.
    reached(false, "the program closed at the credits' end");
}

// ------------------------------------------------------------ the rooms

// Each room from `first` to `last` entered at its first entry and watched
// for two seconds with the player standing: what every room places, and
// what its objects make by themselves.
template <int First, int Last>
void roomTour(harness::Harness& h) {
    // The world is entered once and the rooms follow in one session, so what a room leaves in the
    // global state can carry into the next one's trace.
    enterWorld(h);
    for (int target = First; target <= Last; ++target) {
        beginRoom(h, target, 0);
        // A room that was not entered is noted by its number and the tour goes on, so one run can
        // report several.
        reached(room == target && game->player, "room " + std::to_string(target) + " entered");
        // The tour's length grows with its range: rooms 2 to 13 are 12 rooms and 720 ticks, rooms
        // 62 to 77 are 16 rooms and 960.
        h.tick(60);
    }
}

}  // namespace

// The table is built at the first call and shared after that. Names must be unique, since each one
// picks its trace file, and a line without a file in the data folder fails KindsReachedTest. For
// the ranged runs the name and the template numbers are written separately and must agree:
// exits_right_02_08 goes with crossings<EXIT_RIGHT, 2, 8>. When a range is split, its parts must
// still meet, as 2 to 8 and 9 to 15 do, or a room drops out unnoticed.
const std::vector<Scenario>& scenarios() {
    // One line a scenario: its name (also its trace file's), its run, the
    // progress file it starts from.
    static const std::vector<Scenario> table = {
        {"desktop_init", desktopInit, nullptr},
        {"sharing_keypad", sharingKeypad, nullptr},
        {"room2_door", roomTwoDoor, nullptr},
        {"computer_travel", computerTravel, nullptr},
        {"console_to_waterhouse", consoleToWaterHouse, nullptr},
        {"boat_route", boatRoute, nullptr},
        {"dark_world_pizza", darkWorldPizza, nullptr},
        {"hidden_words", hiddenWords, nullptr},
        {"dead_terminal", deadTerminal, storyEnded},
        {"speeches_1_2", speeches<1, 2>, repaired},
        {"speeches_3_4", speeches<3, 4>, twoSpoken},
        {"end_scientist_credits", endScientistAndCredits, scientistsSpoken},
        {"rooms_02_13", roomTour<2, 13>, nullptr},
        {"rooms_14_25", roomTour<14, 25>, nullptr},
        {"rooms_26_37", roomTour<26, 37>, nullptr},
        {"rooms_38_49", roomTour<38, 49>, nullptr},
        {"rooms_50_61", roomTour<50, 61>, nullptr},
        {"rooms_62_77", roomTour<62, 77>, nullptr},
        // The dark world and the glitches (ScenariosDarkWorld.cpp).
        {"magic_mines_past_self", darkworld::magicMinesPastSelf, nullptr},
        {"past_self_by_kill_key", darkworld::pastSelfByKillKey, nullptr},
        {"magic_in_the_dark_world", darkworld::magicInTheDarkWorld, nullptr},
        {"upload_pizza_map", darkworld::uploadPizzaMap, nullptr},
        {"pizza_hunt_end", darkworld::pizzaHuntEnd, darkworld::everyPizzaFound},
        // The story and the world (ScenariosStory.cpp).
        {"telephone_call", story::telephoneCall, nullptr},
        {"ghosts", story::ghosts, nullptr},
        {"singers", story::singers, story::singersHeard},
        {"shiny_boat_end", story::shinyBoatToTheEnd, story::everyPizzaFound},
        {"instant_shot", story::instantShot, nullptr},
        {"shiny_boat_takes_the_arrival", story::shinyBoatTakesTheArrival, story::everyPizzaFound},
        {"call_hurried_at_its_last_letter", story::callHurriedAtItsLastLetter, nullptr},
        // The player's own moves (ScenariosPlayer.cpp).
        {"escalator_and_warps", moves::escalatorAndWarps, nullptr},
        {"boat_jump_and_warp", moves::boatJumpAndWarp, nullptr},
        {"noise_and_grace", moves::noiseAndGrace, nullptr},
        {"no_warp_in_the_last_stage", moves::noWarpInTheLastStage, moves::lastStage},
        {"turn_while_reeling", moves::turnWhileReeling, nullptr},
        {"warp_off_the_magic_block", moves::warpOffTheMagicBlock, nullptr},
        // Behaviour no other scenario showed (ScenariosGaps.cpp).
        {"warp_noise_and_portals", gaps::warpNoiseAndPortals, nullptr},
        {"ghost_steered_home", gaps::ghostSteeredHome, nullptr},
        {"glitch_warps_touched", gaps::glitchWarpsTouched, nullptr},
        {"blackout_lands_magic", gaps::blackoutLandsMagic, nullptr},
        {"mine_on_a_hard_floor", gaps::mineOnAHardFloor, nullptr},
        {"call_hurried_then_walk", gaps::callHurriedThenWalk, nullptr},
        // The kinds no room places, made in a room (ScenariosUnplaced.cpp).
        {"unplaced_lasers_right", unplaced::lasersRight, nullptr},
        {"unplaced_blocks_and_speeches", unplaced::blocksAndSpeeches, nullptr},
        // The boats (ScenariosAfloat.cpp).
        {"boat_tools", afloat::boatTools, nullptr},
        {"ring_of_the_sea", afloat::ringOfTheSea, nullptr},
        // Sounds and blocks no other scenario showed (ScenariosCaught.cpp).
        {"door_while_a_mine_hums", caught::doorWhileAMineHums, nullptr},
        {"blackout_from_the_corner", caught::blackoutFromTheCorner, nullptr},
        // Moves no other scenario made (ScenariosSeen.cpp).
        {"tools_facing_left", seen::toolsFacingLeft, nullptr},
        {"fall_into_an_escalator", seen::fallIntoAnEscalator, nullptr},
        {"portal_while_reeling", seen::portalWhileReeling, nullptr},
        {"boat_falling_under_the_player", seen::boatFallingUnderThePlayer, nullptr},
        {"phone_answered_mid_ring", seen::phoneAnsweredMidRing, nullptr},
        {"glitch_warps_elsewhere", seen::glitchWarpsElsewhere, nullptr},
        {"scientist_sings_on", seen::scientistSingsOn, nullptr},
        {"out_of_the_dark_world_and_on", seen::outOfTheDarkWorldAndOn, nullptr},
        {"last_flash_into_room_18", seen::lastFlashIntoRoom18, nullptr},
        {"ghost_lets_go_in_the_air", seen::ghostLetsGoInTheAir, nullptr},
        {"mirrored_selves", seen::mirroredSelves, nullptr},
        {"hum_swells_from_room_18s_fade", seen::humSwellsFromRoom18sFade, nullptr},
        {"ghost_bursts_in_every_loop_room", seen::ghostBurstsInEveryLoopRoom, nullptr},
        {"ghost_catches_a_magic_rider", seen::ghostCatchesAMagicRider, nullptr},
        // The screen-edge crossings, every cell of the exit table (ScenariosExits.cpp).
        {"exits_right_02_08", exits::crossings<EXIT_RIGHT, 2, 8>, nullptr},
        {"exits_right_09_15", exits::crossings<EXIT_RIGHT, 9, 15>, nullptr},
        {"exits_right_16_22", exits::crossings<EXIT_RIGHT, 16, 22>, nullptr},
        {"exits_right_23_29", exits::crossings<EXIT_RIGHT, 23, 29>, nullptr},
        {"exits_right_30_36", exits::crossings<EXIT_RIGHT, 30, 36>, nullptr},
        {"exits_right_37_43", exits::crossings<EXIT_RIGHT, 37, 43>, nullptr},
        {"exits_right_44_47", exits::crossings<EXIT_RIGHT, 44, 47>, nullptr},
        {"exits_right_48_50", exits::crossings<EXIT_RIGHT, 48, 50>, nullptr},
        {"exits_right_51_54", exits::crossings<EXIT_RIGHT, 51, 54>, nullptr},
        {"exits_right_55_57", exits::crossings<EXIT_RIGHT, 55, 57>, nullptr},
        {"exits_right_58_61", exits::crossings<EXIT_RIGHT, 58, 61>, nullptr},
        {"exits_right_62_64", exits::crossings<EXIT_RIGHT, 62, 64>, nullptr},
        {"exits_right_65_71", exits::crossings<EXIT_RIGHT, 65, 71>, nullptr},
        {"exits_right_72_77", exits::crossings<EXIT_RIGHT, 72, 77>, nullptr},
        {"exits_left_02_10", exits::crossings<EXIT_LEFT, 2, 10>, nullptr},
        {"exits_left_11_19", exits::crossings<EXIT_LEFT, 11, 19>, nullptr},
        {"exits_left_20_28", exits::crossings<EXIT_LEFT, 20, 28>, nullptr},
        {"exits_left_29_37", exits::crossings<EXIT_LEFT, 29, 37>, nullptr},
        {"exits_left_38_46", exits::crossings<EXIT_LEFT, 38, 46>, nullptr},
        {"exits_left_47_55", exits::crossings<EXIT_LEFT, 47, 55>, nullptr},
        {"exits_left_56_60", exits::crossings<EXIT_LEFT, 56, 60>, nullptr},
        {"exits_left_61_64", exits::crossings<EXIT_LEFT, 61, 64>, nullptr},
        {"exits_left_65_73", exits::crossings<EXIT_LEFT, 65, 73>, nullptr},
        {"exits_left_74_77", exits::crossings<EXIT_LEFT, 74, 77>, nullptr},
        {"exits_top_02_04", exits::crossings<EXIT_TOP, 2, 4>, nullptr},
        {"exits_top_05_07", exits::crossings<EXIT_TOP, 5, 7>, nullptr},
        {"exits_top_08_10", exits::crossings<EXIT_TOP, 8, 10>, nullptr},
        {"exits_top_11_13", exits::crossings<EXIT_TOP, 11, 13>, nullptr},
        {"exits_top_14_16", exits::crossings<EXIT_TOP, 14, 16>, nullptr},
        {"exits_top_17_19", exits::crossings<EXIT_TOP, 17, 19>, nullptr},
        {"exits_top_20_22", exits::crossings<EXIT_TOP, 20, 22>, nullptr},
        {"exits_top_23_25", exits::crossings<EXIT_TOP, 23, 25>, nullptr},
        {"exits_top_26_28", exits::crossings<EXIT_TOP, 26, 28>, nullptr},
        {"exits_top_29_31", exits::crossings<EXIT_TOP, 29, 31>, nullptr},
        {"exits_top_32_34", exits::crossings<EXIT_TOP, 32, 34>, nullptr},
        {"exits_top_35_37", exits::crossings<EXIT_TOP, 35, 37>, nullptr},
        {"exits_top_38_40", exits::crossings<EXIT_TOP, 38, 40>, nullptr},
        {"exits_top_41_43", exits::crossings<EXIT_TOP, 41, 43>, nullptr},
        {"exits_top_44_46", exits::crossings<EXIT_TOP, 44, 46>, nullptr},
        {"exits_top_47_49", exits::crossings<EXIT_TOP, 47, 49>, nullptr},
        {"exits_top_50_52", exits::crossings<EXIT_TOP, 50, 52>, nullptr},
        {"exits_top_53_55", exits::crossings<EXIT_TOP, 53, 55>, nullptr},
        {"exits_top_56_58", exits::crossings<EXIT_TOP, 56, 58>, nullptr},
        {"exits_top_59_61", exits::crossings<EXIT_TOP, 59, 61>, nullptr},
        {"exits_top_62_63", exits::crossings<EXIT_TOP, 62, 63>, nullptr},
        {"exits_top_64_64", exits::crossings<EXIT_TOP, 64, 64>, nullptr},
        {"exits_top_65_67", exits::crossings<EXIT_TOP, 65, 67>, nullptr},
        {"exits_top_68_70", exits::crossings<EXIT_TOP, 68, 70>, nullptr},
        {"exits_top_71_74", exits::crossings<EXIT_TOP, 71, 74>, nullptr},
        {"exits_bottom_02_04", exits::crossings<EXIT_BOTTOM, 2, 4>, nullptr},
        {"exits_bottom_05_07", exits::crossings<EXIT_BOTTOM, 5, 7>, nullptr},
        {"exits_bottom_08_13", exits::crossings<EXIT_BOTTOM, 8, 13>, nullptr},
        {"exits_bottom_14_16", exits::crossings<EXIT_BOTTOM, 14, 16>, nullptr},
        {"exits_bottom_17_19", exits::crossings<EXIT_BOTTOM, 17, 19>, nullptr},
        {"exits_bottom_20_25", exits::crossings<EXIT_BOTTOM, 20, 25>, nullptr},
        {"exits_bottom_26_31", exits::crossings<EXIT_BOTTOM, 26, 31>, nullptr},
        {"exits_bottom_32_34", exits::crossings<EXIT_BOTTOM, 32, 34>, nullptr},
        {"exits_bottom_35_37", exits::crossings<EXIT_BOTTOM, 35, 37>, nullptr},
        {"exits_bottom_38_40", exits::crossings<EXIT_BOTTOM, 38, 40>, nullptr},
        {"exits_bottom_41_43", exits::crossings<EXIT_BOTTOM, 41, 43>, nullptr},
        {"exits_bottom_44_49", exits::crossings<EXIT_BOTTOM, 44, 49>, nullptr},
        {"exits_bottom_50_55", exits::crossings<EXIT_BOTTOM, 50, 55>, nullptr},
        {"exits_bottom_56_61", exits::crossings<EXIT_BOTTOM, 56, 61>, nullptr},
        {"exits_bottom_62_67", exits::crossings<EXIT_BOTTOM, 62, 67>, nullptr},
        {"exits_bottom_68_73", exits::crossings<EXIT_BOTTOM, 68, 73>, nullptr},
        {"exits_bottom_74_77", exits::crossings<EXIT_BOTTOM, 74, 77>, nullptr},
    };
    // The table is static, so this reference and the entries behind it stay valid until the
    // process ends.
    return table;
}

}  // namespace traces
