// The input devices of touch and pad platforms: touch screen, accelerometer,
// Xbox 360 pad and iCade. They exist so that code written for those
// platforms links and runs; on the desktop they report that nothing happened.
#pragma once

#include "Orvex-Geometry.h"
#include "Orvex-InputMethod.h"

namespace Orvex {

class InputManager;

// The queries are virtual with fixed negative answers, so a derived class can supply real touches
// while callers keep using this type.
class TouchInput : public InputMethod {
public:
    static const int SWIPE_LEFT = 0;
    static const int SWIPE_UP = 1;
    static const int SWIPE_RIGHT = 2;
    static const int SWIPE_DOWN = 3;

    TouchInput() {}
    // Keeps the pointer without owning it; nothing here deletes the manager.
    explicit TouchInput(InputManager* owner) : manager(owner) {}

    void update() override {}
    virtual void onEndOfFrame() {}
    virtual void clearTouches() {}
    virtual bool swiped(int) { return false; }
    virtual bool doubleTapped() { return false; }
    virtual bool doubleTapped(int, int, int, int) { return false; }
    virtual bool doubleTappedArea(int, int, int, int) { return false; }
    virtual bool tapped() { return false; }
    virtual bool tapped(int, int, int, int) { return false; }
    virtual bool tappedArea(int, int, int, int) { return false; }
    virtual bool touched() { return false; }
    virtual bool touched(int, int, int, int) { return false; }
    virtual bool touchedArea(int, int, int, int) { return false; }
    virtual int rawtouchCount() { return 0; }
    // The answer is the origin for any index, so callers should go by rawtouchCount() and not take
    // (0, 0) for a touch.
    virtual Point<int> rawtouchLocation(unsigned) { return Point<int>(0, 0); }

    // Null when the object was made with the default constructor.
    InputManager* getManager() { return manager; }

private:
    InputManager* manager = nullptr;
};

class AccelerometerInput : public InputMethod {
public:
    void update() override {}
    virtual void onEndOfFrame() {}
    virtual double X() { return 0.0; }
    virtual double Y() { return 0.0; }
    virtual double Z() { return 0.0; }
};

class Xbox360Input : public InputMethod {
public:
    // All the names share the value 0, so they cannot serve as separate case labels in one switch.
    // The button queries below ignore their arguments, so the equal values do not change an
    // answer.
    static const int DPAD_UP = 0, DPAD_DOWN = 0, DPAD_LEFT = 0, DPAD_RIGHT = 0, START = 0, BACK = 0,
                     LEFT = 0, RIGHT = 0, A = 0, B = 0, X = 0, Y = 0;

    void update() override {}
    virtual void onEndOfFrame() {}
    virtual bool isConnected(int) { return false; }
    virtual Point<float> getLeftThumb(int) { return Point<float>(0, 0); }
    virtual Point<float> getRightThumb(int) { return Point<float>(0, 0); }
    virtual double getLeftTrigger(int) { return 0.0; }
    virtual double getRightTrigger(int) { return 0.0; }
    virtual bool isButtonPressed(int, int) { return false; }
    virtual bool isButtonReleased(int, int) { return false; }
    virtual bool isButtonDown(int, int) { return false; }
};

// Never reports itself enabled: initialize and deinitialize only clear flags.
class iCadeInput : public InputMethod {
public:
    static const unsigned BUTTON_COUNT = 12;

    // The flag arrays have no initialisers, so they must be cleared before the first query reads
    // them.
    iCadeInput() { clearFlags(); }

    void update() override {}
    void initialize() override { clearFlags(); }
    void deinitialize() override { clearFlags(); }
    // Clears pressed and released, which last one frame, but leaves down as it is.
    virtual void onEndOfFrame();

    // The bound is BUTTON_COUNT, not the array size: indices 0 to 11 are looked up, and 12 or more
    // answer false.
    bool isDown(unsigned char b) const { return b < BUTTON_COUNT && down[b]; }
    bool isPressed(unsigned char b) const { return b < BUTTON_COUNT && pressed[b]; }
    bool isReleased(unsigned char b) const { return b < BUTTON_COUNT && released[b]; }
    // Ignores its arguments. Since the flags are private and otherwise only cleared, isDown,
    // isPressed and isReleased answer false throughout.
    void ios_add(const char*, unsigned) {}

private:
    void clearFlags();

    bool down[13];
    bool pressed[13];
    bool released[13];
};

}  // namespace Orvex
