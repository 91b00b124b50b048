// Orvex::InputManager: owns the six input devices, switches each on or off
// and updates the enabled ones once per frame (after the shell has handed
// them the frame's window events). The devices live for the whole run.
#pragma once

#include <array>

#include "Orvex-DummyInput.h"
#include "Orvex-KeyboardInput.h"
#include "Orvex-MouseInput.h"

namespace Orvex {

class Program;

class InputManager {
public:
    explicit InputManager(Program* owner) : program(owner) {}
    ~InputManager();

    Program* getProgram() { return program; }

    void initialize();
    void deinitialize();
    void update();
    // The devices update() updates, each while it takes updates, in this
    // order; the iCade is never among them. Null before initialize.
    std::array<InputMethod*, 5> updateOrder() const {
        return {keyboard, xbox360, mouse, touch, accelerometer};
    }

    // Hands a key event to the keyboard and a mouse event to the mouse, each
    // only while it takes updates; any other event is left to the shell.
    void handleWindowEvent(const sf::Event& e);
    // Ends the frame of the keyboard and the mouse, each while it takes updates.
    void endFrame();

    void setReceiveKeyboardUpdates(bool on);
    void setReceiveXbox360Updates(bool on);
    void setReceiveMouseUpdates(bool on);
    void setReceiveTouchUpdates(bool on);
    void setReceiveAccelerometerUpdates(bool on);
    void setReceiveiCadeUpdates(bool on);

    bool getReceiveKeyboardUpdates();
    bool getReceiveXbox360Updates();
    bool getReceiveMouseUpdates();
    bool getReceiveTouchUpdates();
    bool getReceiveAccelerometerUpdates();
    bool getReceiveiCadeUpdates();

    KeyboardInput* getKeyboardState() { return keyboard; }
    Xbox360Input* getXbox360State() { return xbox360; }
    TouchInput* getTouchState() { return touch; }
    AccelerometerInput* getAccelerometerState() { return accelerometer; }
    MouseInput* getMouseState() { return mouse; }
    iCadeInput* getiCadeState() { return iCade; }

private:
    Program* program;
    KeyboardInput* keyboard = nullptr;
    Xbox360Input* xbox360 = nullptr;
    TouchInput* touch = nullptr;
    AccelerometerInput* accelerometer = nullptr;
    MouseInput* mouse = nullptr;
    iCadeInput* iCade = nullptr;
};

}  // namespace Orvex
