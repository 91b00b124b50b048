// The spare terminal variants in a room without a window: both take the
// console's kind and depth, the stub freezes Game, and the touch terminal,
// asked by the desktop's touch device (which never answers yes), stays on
// its main page however long it runs.
#include <gtest/gtest.h>

#include "Orvex-DummyInput.h"
#include "Orvex-Quicky.h"
#include "obj_terminal_VORN.h"
#include "obj_terminal_iOS.h"
#include "runtime/room_test_support.h"

namespace {

TEST(SpareTerminals, BothAreConsoleKindAtDepthMinusTen) {
    roomtest::RoomFixture f;
    room = 17;
    auto* touch =
        static_cast<obj_terminal_iOS*>(instance_create(0, 0, new obj_terminal_iOS(f.scene)));
    auto* stub = instance_create(0, 0, new obj_terminal_VORN(f.scene));
    for (Entity* e : {static_cast<Entity*>(touch), stub}) {
        EXPECT_EQ(e->kind, KIND_TERMINAL);
        EXPECT_EQ(e->depth, -10);
    }
    EXPECT_EQ(f.scene->instance_number(KIND_TERMINAL), 2);
    EXPECT_EQ(game->frozen, 1);  // the stub's create event
    EXPECT_EQ(touch->menu, obj_terminal_iOS::MENU_MAIN);
    EXPECT_EQ(touch->targetRoom, 17);
    EXPECT_EQ(touch->stepCount, 0);
}

TEST(SpareTerminals, TheDesktopsTouchDeviceLeavesTheTouchTerminalOnItsMainPage) {
    roomtest::RoomFixture f;
    Orvex::TouchInput desktop;
    Orvex::TouchInput* before = Orvex::__quickyTouch;
    Orvex::__quickyTouch = &desktop;
    auto* t = static_cast<obj_terminal_iOS*>(instance_create(0, 0, new obj_terminal_iOS(f.scene)));
    _GLOBAL_COMPUTING = true;
    for (int i = 0; i < 60; ++i) {
        t->ev_step();
        t->ev_draw();
    }
    EXPECT_EQ(t->stepCount, 60);
    EXPECT_EQ(t->menu, obj_terminal_iOS::MENU_MAIN);
    EXPECT_FALSE(t->destroyed);
    EXPECT_TRUE(_GLOBAL_COMPUTING);
    Orvex::__quickyTouch = before;
    _GLOBAL_COMPUTING = false;
}

}  // namespace
