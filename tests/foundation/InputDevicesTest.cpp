// Keyboard, mouse, platform devices and the input manager, driven by
// SFML events as the shell hands them over.
#include <gtest/gtest.h>

#include <array>

#include "Orvex-InputManager.h"

using K = sf::Keyboard;

namespace {

// sf::Event does not initialise its members, so the type, the code and the four modifier flags are
// filled in here; otherwise the keyboard could read leftover values.
sf::Event keyEvent(K::Key key, bool pressed) {
    sf::Event e;
    e.type = pressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    e.key.code = key;
    e.key.alt = e.key.control = e.key.system = false;
    e.key.shift = false;
    return e;
}

// The button is a plain number so that tests can name SFML's indexes directly, up to 4 for the
// second extra button. The position travels in the same event, which lets a click move the mouse
// state too.
sf::Event buttonEvent(int button, bool pressed, int x, int y) {
    sf::Event e;
    e.type = pressed ? sf::Event::MouseButtonPressed : sf::Event::MouseButtonReleased;
    e.mouseButton.button = static_cast<sf::Mouse::Button>(button);
    e.mouseButton.x = x;
    e.mouseButton.y = y;
    return e;
}

// googletest builds a new fixture for each test, so key flags and typed text do not carry over
// from one to the next. The press and release helpers send a single event and do not end the
// frame; tests that need a frame border call onEndOfFrame themselves.
struct EnabledKeyboard : ::testing::Test {
    Orvex::KeyboardInput keyboard;
    void SetUp() override { keyboard.initialize(); }
    void press(K::Key key) { keyboard.handleEvent(keyEvent(key, true)); }
    void release(K::Key key) { keyboard.handleEvent(keyEvent(key, false)); }
};

}  // namespace

// Pressed and released are marks that last until onEndOfFrame, while down is the present state. A
// tap shorter than a frame therefore ends with down false, yet a program that polls once per frame
// still sees that it happened.
TEST_F(EnabledKeyboard, PressAndReleaseInOneFrameKeepBothFlagsForThatFrame) {
    press(K::A);
    release(K::A);
    EXPECT_TRUE(keyboard.isKeyPressed(65));
    EXPECT_TRUE(keyboard.isKeyReleased(65));
    EXPECT_FALSE(keyboard.isKeyDown(65));
    keyboard.onEndOfFrame();
    EXPECT_FALSE(keyboard.isKeyPressed(65));
    EXPECT_FALSE(keyboard.isKeyReleased(65));
}

// The end of a frame clears the pressed mark but must leave down alone, or a held key would seem
// to be let go after one frame. 37 is the virtual code of the left arrow.
TEST_F(EnabledKeyboard, HeldKeyStaysDownAcrossFrames) {
    press(K::Left);
    keyboard.onEndOfFrame();
    EXPECT_TRUE(keyboard.isKeyDown(37));
    EXPECT_FALSE(keyboard.isKeyPressed(37));
    release(K::Left);
    EXPECT_FALSE(keyboard.isKeyDown(37));
    EXPECT_TRUE(keyboard.isKeyReleased(37));
}

// PageUp gives 34 and PageDown 33, Slash gives 220 and BackSlash 191. The five keys in the loop
// share code 0, so the flags cannot tell them apart. None of these keys adds to the typed text.
TEST_F(EnabledKeyboard, SwappedPairsAndCodeZeroKeys) {
    press(K::PageUp);
    press(K::PageDown);
    press(K::Slash);
    press(K::BackSlash);
    EXPECT_TRUE(keyboard.isKeyDown(34) && keyboard.isKeyDown(33));
    EXPECT_TRUE(keyboard.isKeyDown(220) && keyboard.isKeyDown(191));
    for (K::Key key : {K::Equal, K::Dash, K::LAlt, K::RAlt, K::Menu}) {
        press(key);
        EXPECT_TRUE(keyboard.isKeyDown(0));
        EXPECT_EQ(keyboard.getLastKeyPressed(), 0);
    }
    EXPECT_EQ(keyboard.gmkeyboard_string(), "");
}

// Each step continues from the text of the one before. Shift changes nothing: B and 1 are typed as
// B and 1 with it held. BackSpace shortens the text but leaves the last character a space, and
// Return, keypad 5 and comma change only the last key.
TEST_F(EnabledKeyboard, TypedTextAndLastCharacter) {
    struct Step {
        K::Key key;
        bool shift;
        const char* typed;
        const char* lastChar;
        int lastKey;
    };
    const Step steps[] = {
        // clang-format off
        {K::A, false, "A", "A", 65},
        {K::B, true, "AB", "B", 66},
        {K::Num1, true, "AB1", "1", 49},
        {K::Space, false, "AB1 ", " ", 32},
        {K::BackSpace, false, "AB1", " ", 8},
        {K::Return, false, "AB1", " ", 13},
        {K::Numpad5, false, "AB1", " ", 101},
        {K::Comma, false, "AB1", " ", 188},
        // clang-format on
    };
    for (const Step& step : steps) {
        sf::Event e = keyEvent(step.key, true);
        e.key.shift = step.shift;
        keyboard.handleEvent(e);
        EXPECT_EQ(keyboard.gmkeyboard_string(), step.typed);
        EXPECT_EQ(keyboard.gmkeyboard_lastchar(), step.lastChar);
        EXPECT_EQ(keyboard.gmkeyboard_lastkey(), step.lastKey);
    }
    // The space was typed after the 1 and counts for gmkeyboard_lastchar, but not here: the answer
    // is still 49, the code of Num1, after five later keys.
    EXPECT_EQ(keyboard.getLastCharPressed(), 49);
}

// Deleting from empty text is harmless and still records key 8. The text holds at most 1023
// characters and drops the oldest to make room, so after 1024 letters the first A is gone and the
// rest equals expected.substr(1).
TEST_F(EnabledKeyboard, BackspaceOnEmptyTextAndTheTypedTextCap) {
    press(K::BackSpace);
    EXPECT_EQ(keyboard.gmkeyboard_string(), "");
    EXPECT_EQ(keyboard.gmkeyboard_lastkey(), 8);

    std::string expected;
    for (int i = 0; i < 1024; ++i) {
        K::Key key = static_cast<K::Key>(K::A + i % 26);
        press(key);
        release(key);
        expected += static_cast<char>('A' + i % 26);
    }
    EXPECT_EQ(keyboard.gmkeyboard_string().size(), 1023u);
    EXPECT_EQ(keyboard.gmkeyboard_string(), expected.substr(1));
}

// Disabling clears the key flags and sets getLastKeyPressed back to -1, but the gmkeyboard values
// survive: the last key stays 81 and the text stays Q. The W sent afterwards leaves no trace in
// either group.
TEST(Keyboard, DisabledKeyboardIgnoresEventsButKeepsItsText) {
    Orvex::KeyboardInput keyboard;
    keyboard.initialize();
    keyboard.handleEvent(keyEvent(K::Q, true));
    keyboard.deinitialize();
    keyboard.handleEvent(keyEvent(K::W, true));
    EXPECT_FALSE(keyboard.isKeyDown(87));
    EXPECT_FALSE(keyboard.isKeyDown(81));  // flags cleared by disabling
    EXPECT_EQ(keyboard.getLastKeyPressed(), -1);
    EXPECT_EQ(keyboard.gmkeyboard_lastkey(), 81);
    EXPECT_EQ(keyboard.gmkeyboard_string(), "Q");
    keyboard.onEndOfFrame();
}

// An unknown key is stored under code 0 like the other keys without a code. Valid codes end at
// 255, and the query is unsigned, so a caller's -1 arrives as 0xFFFFFFFF and must be refused
// instead of used as an index.
TEST(Keyboard, CodesOutOfRangeAnswerFalse) {
    Orvex::KeyboardInput keyboard;
    keyboard.initialize();
    keyboard.handleEvent(keyEvent(K::Unknown, true));
    EXPECT_TRUE(keyboard.isKeyDown(0));
    for (unsigned code : {256u, 300u, 0xFFFFFFFFu}) EXPECT_FALSE(keyboard.isKeyDown(code));
}

// The count is only an upper limit; reading ends at the terminating zero. Letters set the pressed
// flag of their key (h gives 72) but not down, and the text keeps its lower case, unlike text
// typed through key events. The exclamation mark has no key, hence last key -1.
TEST(Keyboard, TouchKeyboardEntryStopsAtTheEndOfItsText) {
    Orvex::KeyboardInput keyboard;
    keyboard.initialize();
    keyboard.iOS_addKeys("hi!", 100);  // count larger than the text
    EXPECT_TRUE(keyboard.isKeyPressed(72));
    EXPECT_TRUE(keyboard.isKeyPressed(73));
    EXPECT_FALSE(keyboard.isKeyDown(72));
    EXPECT_EQ(keyboard.gmkeyboard_string(), "hi!");
    EXPECT_EQ(keyboard.gmkeyboard_lastchar(), "!");
    EXPECT_EQ(keyboard.gmkeyboard_lastkey(), -1);
    // Null text stands for a backspace: one character goes, whatever the count says, and the last
    // key becomes 8.
    keyboard.iOS_addKeys(nullptr, 9);
    EXPECT_EQ(keyboard.gmkeyboard_string(), "hi");
    EXPECT_EQ(keyboard.gmkeyboard_lastkey(), 8);
}

// Events before initialize are dropped. Afterwards moves and button events both update the
// position, and the button flags follow the keyboard's rule: pressed and released last until
// onEndOfFrame, down until the release.
TEST(Mouse, ButtonsPositionAndRange) {
    Orvex::MouseInput mouse;
    mouse.handleEvent(buttonEvent(0, true, 5, 6));
    EXPECT_FALSE(mouse.isButtonDown(0));  // disabled
    mouse.initialize();
    sf::Event move;
    move.type = sf::Event::MouseMoved;
    move.mouseMove.x = 40;
    move.mouseMove.y = 50;
    mouse.handleEvent(move);
    EXPECT_EQ(mouse.x(), 40);
    EXPECT_EQ(mouse.y(), 50);
    mouse.handleEvent(buttonEvent(1, true, 7, 8));
    EXPECT_TRUE(mouse.isButtonDown(1));
    EXPECT_TRUE(mouse.isButtonPressed(1));
    EXPECT_EQ(mouse.getPosition().x, 7);
    mouse.handleEvent(buttonEvent(1, false, 9, 10));
    EXPECT_FALSE(mouse.isButtonDown(1));
    EXPECT_TRUE(mouse.isButtonReleased(1));
    mouse.handleEvent(buttonEvent(4, true, 11, 12));  // no flags for button 4, position taken
    EXPECT_EQ(mouse.x(), 11);
    EXPECT_FALSE(mouse.isButtonDown(3));
    EXPECT_FALSE(mouse.isButtonDown(4));
    mouse.onEndOfFrame();
    EXPECT_FALSE(mouse.isButtonPressed(1));
    EXPECT_FALSE(mouse.isButtonReleased(1));
    mouse.update();  // no program cached: position kept
    EXPECT_EQ(mouse.x(), 11);
}

// Before initialize the devices do not exist, so the getters answer false and a setter is lost,
// not remembered for later. After it the keyboard can be switched on by its setter, while the
// iCade stays off even when asked. After deinitialize the device pointers are null again.
TEST(InputManager, OnlyTheMouseIsEnabledAfterInitialize) {
    Orvex::InputManager manager(nullptr);
    for (Orvex::InputMethod* device : manager.updateOrder()) EXPECT_EQ(device, nullptr);
    manager.update();  // no devices yet
    manager.setReceiveKeyboardUpdates(true);
    EXPECT_FALSE(manager.getReceiveKeyboardUpdates());
    manager.initialize();
    EXPECT_FALSE(manager.getReceiveKeyboardUpdates());
    EXPECT_FALSE(manager.getReceiveXbox360Updates());
    EXPECT_TRUE(manager.getReceiveMouseUpdates());
    EXPECT_FALSE(manager.getReceiveTouchUpdates());
    EXPECT_FALSE(manager.getReceiveAccelerometerUpdates());
    EXPECT_FALSE(manager.getReceiveiCadeUpdates());
    manager.setReceiveKeyboardUpdates(true);
    manager.setReceiveiCadeUpdates(true);
    EXPECT_TRUE(manager.getReceiveKeyboardUpdates());
    EXPECT_FALSE(manager.getReceiveiCadeUpdates());
    EXPECT_EQ(manager.getTouchState()->getManager(), &manager);
    manager.deinitialize();
    EXPECT_EQ(manager.getKeyboardState(), nullptr);
    EXPECT_FALSE(manager.getReceiveMouseUpdates());
}

// The keyboard, the pad, the mouse, the touch screen and the accelerometer
// are updated in that order; the iCade never is.
TEST(InputManager, UpdatesTheDevicesInOrderAndNeverTheICade) {
    Orvex::InputManager manager(nullptr);
    manager.initialize();
    // The comparison is by address, so two devices that swap places in the update order fail the
    // test even though both are still updated.
    const std::array<Orvex::InputMethod*, 5> expected = {
        manager.getKeyboardState(), manager.getXbox360State(), manager.getMouseState(),
        manager.getTouchState(), manager.getAccelerometerState()};
    EXPECT_EQ(manager.updateOrder(), expected);
    for (Orvex::InputMethod* device : manager.updateOrder()) {
        EXPECT_NE(device, nullptr);
        EXPECT_NE(device, manager.getiCadeState());
    }
}

// These devices have no input behind them here and give neutral answers, also for arguments that
// match nothing: touch 3 has the location 0 although there are no touches. Initializing the iCade
// leaves it uninitialized.
TEST(PlatformDevices, ReportThatNothingHappened) {
    Orvex::TouchInput touch;
    Orvex::AccelerometerInput accel;
    Orvex::Xbox360Input pad;
    Orvex::iCadeInput cade;
    EXPECT_FALSE(touch.touchedArea(0, 0, 320, 480));
    EXPECT_FALSE(touch.swiped(Orvex::TouchInput::SWIPE_UP));
    EXPECT_EQ(touch.rawtouchCount(), 0);
    EXPECT_EQ(touch.rawtouchLocation(3).x, 0);
    EXPECT_EQ(accel.X() + accel.Y() + accel.Z(), 0.0);
    EXPECT_FALSE(pad.isConnected(0));
    EXPECT_FALSE(pad.isButtonDown(0, Orvex::Xbox360Input::A));
    cade.initialize();
    EXPECT_FALSE(cade.isInitialized());
    EXPECT_FALSE(cade.isDown(0));
    EXPECT_FALSE(cade.isDown(12));
}
