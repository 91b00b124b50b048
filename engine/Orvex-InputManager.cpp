// Orvex::InputManager (see Orvex-InputManager.h). Every switch is a no-op
// while its device does not exist (before initialize or after deinitialize).
#include "Orvex-InputManager.h"

#include <cstdio>

namespace Orvex {

namespace {

// Switching works on a device that already exists and never creates or deletes one, so pointers
// handed out by the get...State() methods stay valid across switches. Turning on a device that is
// already on runs its initialize() again, which for the keyboard drops the held keys.
void enable(InputMethod* device, bool on) {
    if (!device) return;
    if (on) {
        device->initialize();
    } else {
        device->deinitialize();
    }
}

bool enabled(InputMethod* device) { return device && device->isInitialized(); }

// The pointer is taken by reference and nulled, so a second deinitialize() finds nothing to do and
// a later initialize() creates the device anew.
template <class Device>
void destroy(Device*& device) {
    if (!device) return;
    device->deinitialize();
    delete device;
    device = nullptr;
}

}  // namespace

// Deleting null does nothing, so this also works after deinitialize(), which leaves the six
// pointers null.
InputManager::~InputManager() {
    delete keyboard;
    delete xbox360;
    delete touch;
    delete accelerometer;
    delete mouse;
    delete iCade;
}

// Each device is tested on its own, so a repeated call keeps existing devices with their on or off
// state and creates just the missing ones. The mouse alone starts switched on.
void InputManager::initialize() {
    if (!keyboard) {
        keyboard = new KeyboardInput();
        setReceiveKeyboardUpdates(false);
    }
    if (!xbox360) {
        xbox360 = new Xbox360Input();
        setReceiveXbox360Updates(false);
    }
    if (!mouse) {
        mouse = new MouseInput();
        setReceiveMouseUpdates(true);
    }
    if (!touch) {
        touch = new TouchInput(this);
        setReceiveTouchUpdates(false);
    }
    if (!accelerometer) {
        accelerometer = new AccelerometerInput();
        setReceiveAccelerometerUpdates(false);
    }
    if (!iCade) {
        iCade = new iCadeInput();
        iCade->deinitialize();
    }
}

void InputManager::deinitialize() {
    // The log lines must come before destroy(), which nulls the pointer they test.
    if (keyboard) std::printf("BINGO! %i\n", 0);
    destroy(keyboard);
    if (xbox360) std::printf("BONGO! %i\n", 0);
    destroy(xbox360);
    destroy(mouse);
    destroy(touch);
    destroy(accelerometer);
    destroy(iCade);
}

void InputManager::update() {
    // The on/off state is read when a device's turn comes, so one that an earlier device's update
    // switched off is skipped in the same frame.
    for (InputMethod* device : updateOrder())
        if (enabled(device)) device->update();
}

void InputManager::setReceiveKeyboardUpdates(bool on) {
    std::printf("BINGO! %i\n", on ? 1 : 0);
    enable(keyboard, on);
}

void InputManager::setReceiveXbox360Updates(bool on) {
    std::printf("BONGO! %i\n", on ? 1 : 0);
    enable(xbox360, on);
}

void InputManager::setReceiveMouseUpdates(bool on) { enable(mouse, on); }
void InputManager::setReceiveTouchUpdates(bool on) { enable(touch, on); }
void InputManager::setReceiveAccelerometerUpdates(bool on) { enable(accelerometer, on); }
void InputManager::setReceiveiCadeUpdates(bool on) { enable(iCade, on); }

void InputManager::handleWindowEvent(const sf::Event& e) {
    switch (e.type) {
        case sf::Event::KeyPressed:
        case sf::Event::KeyReleased:
            if (enabled(keyboard)) keyboard->handleEvent(e);
            break;
        case sf::Event::MouseButtonPressed:
        case sf::Event::MouseButtonReleased:
        case sf::Event::MouseMoved:
            if (enabled(mouse)) mouse->handleEvent(e);
            break;
        default: break;
    }
}

// Belongs after the program's update: the keyboard's pressed and released flags are wiped here,
// and code that asks later in the frame would miss them.
void InputManager::endFrame() {
    if (enabled(keyboard)) keyboard->onEndOfFrame();
    if (enabled(mouse)) mouse->onEndOfFrame();
}

bool InputManager::getReceiveKeyboardUpdates() { return enabled(keyboard); }
bool InputManager::getReceiveXbox360Updates() { return enabled(xbox360); }
bool InputManager::getReceiveMouseUpdates() { return enabled(mouse); }
bool InputManager::getReceiveTouchUpdates() { return enabled(touch); }
bool InputManager::getReceiveAccelerometerUpdates() { return enabled(accelerometer); }
bool InputManager::getReceiveiCadeUpdates() { return enabled(iCade); }

}  // namespace Orvex
