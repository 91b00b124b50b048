// obj_terminal_iOS: a terminal worked by touch through pages of 60 x 60
// icons (main, SET with seven world switches, TRAVEL with eighteen places).
// Nothing in the game constructs it; it has the console's kind (56) and
// depth -10, so a room holding one draws only it. The desktop's touch device
// never reports a tap, so there it stays on its main page.
// Depends on Entity, the touch device, the sprites, Game and the saved state.
#pragma once

#include <cstdint>

#include "Entity.h"

class obj_terminal_iOS : public Entity {
public:
    static constexpr int32_t MENU_MAIN = 0;
    static constexpr int32_t MENU_SET = 1;
    static constexpr int32_t MENU_TRAVEL = 2;

    explicit obj_terminal_iOS(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
    void ev_destroy() override {}

    int32_t menu = MENU_MAIN;
    int32_t targetRoom = 0;  // the room it was created in
    int32_t stepCount = 0;   // taps count only above 5

private:
    // A 60 x 60 icon's colour: darkened while touched.
    unsigned iconColour(int x, int y);
    // A tap on the icon at (x, y) that counts (after the fifth step).
    bool tapped(int x, int y);
    // Draws the icon; true for a tap that counts.
    bool icon(Orvex::Sprite* sprite, int frame, int x, int y);
    bool backIcon();
    void drawMainPage();
    void drawSetPage();
    void drawTravelPage();
    void leave();
};
