// Logical inputs: key slots across frames, slot 0 (any key), ranges and the
// 64-slot limit. The keyboard is reached through the Quicky shortcut, as in
// the game.
#include <gtest/gtest.h>

#include "Orvex-KeyboardInput.h"
#include "Orvex-Quicky.h"
#include "SuperInput.h"

using K = sf::Keyboard;

namespace {

// The slot table is global, so each test starts from init with one key slot added, which makes two
// slots with slot 0. Tests feed events straight to the keyboard device, without a window.
struct LogicalInputs : ::testing::Test {
    Orvex::KeyboardInput keyboard;
    int left = 0;

    void SetUp() override {
        keyboard.initialize();
        Orvex::__quickyKeyboard = &keyboard;
        super_input::init();
        left = super_input::addKey(37);
    }
    // The global shortcut points at a member of this fixture, so it is reset before the fixture is
    // destroyed and the pointer would dangle.
    void TearDown() override { Orvex::__quickyKeyboard = nullptr; }

    void key(K::Key k, bool pressed) {
        sf::Event e;
        e.type = pressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
        e.key.code = k;
        keyboard.handleEvent(e);
    }
    // One frame as the shell and the program run it: events, update, then
    // the end-of-frame clearing (after the caller's checks).
    void endFrame() { keyboard.onEndOfFrame(); }
};

}  // namespace

TEST_F(LogicalInputs, FirstAddKeyReturnsSlotOne) {
    EXPECT_EQ(left, 1);
    EXPECT_EQ(super_input::addKey(39), 2);
}

TEST_F(LogicalInputs, PressedHeldReleasedAcrossFrames) {
    // down and up are the events sent before the update; check, pressed and released are what the
    // left slot must answer after it.
    struct Frame {
        bool down;
        bool up;
        bool check;
        bool pressed;
        bool released;
    };
    // Pressed and released each hold for one frame, on the change. The idle rows at both ends show
    // that no edge is reported without an event.
    const Frame frames[] = {
        // clang-format off
        {false, false, false, false, false},
        {true, false, true, true, false},    // goes down
        {false, false, true, false, false},  // held
        {false, true, false, false, true},   // goes up
        {false, false, false, false, false},
        // clang-format on
    };
    int n = 0;
    for (const Frame& f : frames) {
        if (f.down) key(K::Left, true);
        if (f.up) key(K::Left, false);
        super_input::update();
        EXPECT_EQ(super_input::check(left), f.check) << "frame " << n;
        EXPECT_EQ(super_input::check_pressed(left), f.pressed) << "frame " << n;
        EXPECT_EQ(super_input::check_released(left), f.released) << "frame " << n;
        endFrame();
        ++n;
    }
}

// A key slot compares the held state from one update to the next, so a press and release between
// two updates leaves no trace. Slot 0 still reports both edges, until the end-of-frame clearing.
TEST_F(LogicalInputs, TapBetweenUpdatesIsSeenOnlyBySlotZero) {
    super_input::update();
    key(K::Left, true);
    key(K::Left, false);
    super_input::update();
    EXPECT_FALSE(super_input::check(left));
    EXPECT_FALSE(super_input::check_pressed(left));
    EXPECT_FALSE(super_input::check_released(left));
    EXPECT_FALSE(super_input::check(0));
    EXPECT_TRUE(super_input::check_pressed(0));
    EXPECT_TRUE(super_input::check_released(0));
    endFrame();
    EXPECT_FALSE(super_input::check_pressed(0));
}

TEST_F(LogicalInputs, SlotZeroSeesEveryHeldKeyIncludingCodeZero) {
    // There is no update call in this test: slot 0's held answer follows the keyboard as soon as
    // an event is handled.
    EXPECT_FALSE(super_input::check(0));
    key(K::LAlt, true);
    EXPECT_TRUE(super_input::check(0));
    key(K::LAlt, false);
    EXPECT_FALSE(super_input::check(0));
}

TEST_F(LogicalInputs, IdsOutOfRangeAnswerFalse) {
    // Slot 0, the left slot and these six fill ids 0 to 7, so 8 is the first unused id. 63 lies
    // inside the 64-slot table but past the count, and 64 is the first id beyond the table.
    for (int i = 0; i < 6; ++i) super_input::addKey(40);  // count 8
    key(K::Left, true);
    super_input::update();
    for (int id : {8, 9, 63, 64, 1000, -1}) {
        EXPECT_FALSE(super_input::check(id)) << id;
        EXPECT_FALSE(super_input::check_pressed(id)) << id;
        EXPECT_FALSE(super_input::get_active(id)) << id;
        EXPECT_EQ(super_input::get_input(id), nullptr) << id;
        super_input::set_active(id, true);
        super_input::modify_touch(id, Orvex::Rectangle<int>(1, 2, 3, 4));
    }
    // The setters above were called with bad ids, so the left slot must still hold its own key
    // code.
    ASSERT_NE(super_input::get_input(left), nullptr);
    EXPECT_EQ(super_input::get_input(left)->key, 37u);
}

TEST_F(LogicalInputs, DeactivatedSlotReadsReleasedThenNotHeld) {
    key(K::Left, true);
    super_input::update();
    endFrame();
    // The key is still down here. The next update treats the inactive slot as not held, which
    // gives one released edge although no key-up event came.
    super_input::set_active(left, false);
    super_input::update();
    EXPECT_FALSE(super_input::check(left));
    EXPECT_TRUE(super_input::check_released(left));
    // No end-of-frame call comes between these updates, so it is the update itself that ends the
    // released edge.
    super_input::update();
    EXPECT_FALSE(super_input::check_released(left));
}

TEST_F(LogicalInputs, SixtyFifthSlotIsRefused) {
    // Ids 0 and 1 are taken, so 62 more keys fill ids 2 to 63. Key and touch slots share the one
    // table, so both kinds of add then return -1 and the count stays at 64.
    for (int id = 2; id < 64; ++id) ASSERT_EQ(super_input::addKey(65), id);
    EXPECT_EQ(super_input::addKey(66), -1);
    EXPECT_EQ(super_input::addTouch(Orvex::Rectangle<int>(0, 0, 10, 10)), -1);
    EXPECT_EQ(super_input::__super_input_count, 64);
    super_input::update();  // still within the table
    EXPECT_FALSE(super_input::check(64));
}

TEST_F(LogicalInputs, TouchSlotsNeverFireOnTheDesktop) {
    // The rectangle covers the whole 320 by 480 window, so a missed area can't be the reason the
    // slot stays silent.
    int touch = super_input::addTouch(Orvex::Rectangle<int>(0, 0, 320, 480));
    super_input::update();
    EXPECT_FALSE(super_input::check(touch));
    EXPECT_EQ(super_input::get_input(touch)->type, 2);
    super_input::SIclear();
}
