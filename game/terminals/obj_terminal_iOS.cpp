// The touch terminal's events and pages. See obj_terminal_iOS.h.
#include "obj_terminal_iOS.h"

#include <cstdio>
#include <string>

#include "AllSprites.h"
#include "GM.h"
#include "GameControl.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-DummyInput.h"
#include "Orvex-Quicky.h"
#include "QuorlsSound.h"
#include "RoomNavigation.h"
#include "SavedState.h"
#include "SoundIdsCracks.h"

namespace {

// Draws a small touch menu and handles its taps in the same pass: each icon is drawn, then asked
// at once whether it was tapped. The step event merely counts steps, which holds back early taps,
// while the menu field picks the page for each draw. Icons on the main page open the other pages
// or leave; the other pages lead back to it. Leaving destroys the terminal, saves, and restarts
// the room or requests another.
constexpr int ICON_SIZE = 60;
constexpr int TAPS_AFTER_STEP = 5;
constexpr unsigned ICON_TOUCHED = 0xFFAAAAAAu;
constexpr unsigned ICON_PLAIN = 0xFFFFFFFFu;

// The SET page's switches, icon by icon; the ferry has none.
bool* const SET_SWITCHES[7] = {&_GLOBAL_bombs, &_GLOBAL_waterfalls, &_GLOBAL_ladders,
                               &_GLOBAL_magic, &_GLOBAL_ghosts,     &_GLOBAL_doors,
                               &_GLOBAL_warp};
constexpr int TRAVEL_PLACES = 18;

// Four columns of 60-pixel icons with 16-pixel gaps: the last column starts at 244 and ends at
// 304, leaving the same margin of 16 on a 320-wide screen. The eighteenth place, index 17, lands
// at (92, 332) and ends at 392, above the grey bar at 404.
int gridX(int i) { return 16 + 76 * (i % 4); }
int gridY(int i) { return 28 + 76 * (i / 4); }

}  // namespace

obj_terminal_iOS::obj_terminal_iOS(RoomScene* room) : Entity(room, KIND_TERMINAL) {}

void obj_terminal_iOS::ev_create() {
    menu = MENU_MAIN;
    targetRoom = room;
    // Counted from creation and not reset by a page change, so the wait applies once for each
    // terminal.
    stepCount = 0;
}

void obj_terminal_iOS::ev_step() { ++stepCount; }

unsigned obj_terminal_iOS::iconColour(int x, int y) {
    Orvex::TouchInput* touch = Orvex::__quickyTouch;
    // With no touch device the icon keeps its plain colour, and tapped likewise answers false.
    return touch && touch->touchedArea(x, y, ICON_SIZE, ICON_SIZE) ? ICON_TOUCHED : ICON_PLAIN;
}

bool obj_terminal_iOS::tapped(int x, int y) {
    Orvex::TouchInput* touch = Orvex::__quickyTouch;
    return touch && touch->tappedArea(x, y, ICON_SIZE, ICON_SIZE) && stepCount > TAPS_AFTER_STEP;
}

bool obj_terminal_iOS::icon(Orvex::Sprite* sprite, int frame, int x, int y) {
    draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, iconColour(x, y), 1);
    return tapped(x, y);
}

bool obj_terminal_iOS::backIcon() { return icon(spr_terminal_iOS_apps, 0, 130, 412); }

void obj_terminal_iOS::ev_draw() {
    draw_rectangle_color(0, 0, 320, 480, 32, 64, 128, 255);
    draw_rectangle_color(0, 0, 320, 20, 0, 0, 0, 255);
    draw_rectangle_color(0, 404, 320, 480, 180, 180, 180, 255);
    const std::string title = GM::string_upper("vantu vers_ III_I");
    // Centres the title at 10 pixels a character: 17 characters start at 160 - 85 = 75.
    draw_text_fast_ext(160 - 5 * (int)title.size(), 5, title, 1, 0xFFFFFFFFu, 1);

    // The page is chosen once, before its icons can change menu, so a new page first appears in
    // the next draw. This matters because the back icon sits exactly where the main page has its
    // SET icon, at (130, 412); one draw can't act on both.
    if (menu == MENU_MAIN)
        drawMainPage();
    else if (menu == MENU_SET)
        drawSetPage();
    else if (menu == MENU_TRAVEL)
        drawTravelPage();
}

void obj_terminal_iOS::drawMainPage() {
    static const int FRAMES[3] = {3, 2, 1};
    for (int i = 0; i < 3; ++i) {
        if (!icon(spr_terminal_iOS_apps, FRAMES[i], 35 + 95 * i, 412)) continue;
        if (i == 0) menu = MENU_TRAVEL;
        if (i == 1) menu = MENU_SET;
        // The terminal is already destroyed when leave returns, so nothing more is drawn or tested
        // on this page.
        if (i == 2) return leave();
    }
}

void obj_terminal_iOS::drawSetPage() {
    puts("MENU:\tSET");
    for (int c = 0; c < 7; ++c) {
        const int x = gridX(c), y = gridY(c);
        const unsigned colour = iconColour(x, y);
        draw_sprite_ext(spr_terminal_iOS_options, c, x, y, 1, 1, 0, colour, 1);
        draw_sprite_ext(spr_terminal_iOS_yesno, *SET_SWITCHES[c] ? 1 : 0, x + 5, y + 45, 1, 1, 0,
                        colour, 1);
        // Flips the world's flag at once, not on leaving. The yes/no mark was drawn before this,
        // so it shows the new state from the next draw.
        if (tapped(x, y)) *SET_SWITCHES[c] = !*SET_SWITCHES[c];
    }
    if (backIcon()) menu = MENU_MAIN;
}

void obj_terminal_iOS::drawTravelPage() {
    puts("MENU:\tTRAVEL");
    // The places are asked for taps, but no place is tied to a room.
    for (int i = 0; i < TRAVEL_PLACES; ++i) {
        draw_sprite(spr_terminal_iOS_places, i, gridX(i), gridY(i));
        tapped(gridX(i), gridY(i));
    }
    if (backIcon()) menu = MENU_MAIN;
}

// As the console leaves: the room it stands in is re-entered at entry 9; a
// terminal whose room is no longer current would send the player back there.
void obj_terminal_iOS::leave() {
    // The fields read below must outlive this call. Unlike the console, this destroys itself alone
    // and leaves the computers' activated flags as they are.
    instance_destroy();
    saveData();
    if (targetRoom == room) {
        // Set before the restart, so that the room is entered again at the terminal.
        if (game) game->entryPosition = ENTRY_AT_TERMINAL;
        room_restart();
    } else {
        if (game) {
            // The controller acts on this in its end step; without a controller only the sound and
            // the flag below take effect.
            game->nextRoom = targetRoom;
            game->entryPosition = ENTRY_AT_TERMINAL;
        }
        ss_playsound(_GLOBAL_crack);
    }
    _GLOBAL_COMPUTING = false;
}
