// Orvex::MouseInput (see Orvex-MouseInput.h). The position is polled from the
// window the source answers; without one it stays as it was.
#include "Orvex-MouseInput.h"

#include <cstdio>
#include <cstring>

#include "platform/LinuxWindow.h"

namespace Orvex {

namespace {
// One source serves all MouseInput objects; update() asks it again on each call, so a changed
// window is picked up.
MouseInput::WindowSource windowSource = nullptr;
}  // namespace

void MouseInput::setWindowSource(WindowSource source) { windowSource = source; }

// The button arrays have no initializers of their own and would otherwise start with indeterminate
// values.
MouseInput::MouseInput() { clearFlags(); }

void MouseInput::clearFlags() {
    std::memset(buttonDown, 0, sizeof buttonDown);
    std::memset(buttonPressed, 0, sizeof buttonPressed);
    std::memset(buttonReleased, 0, sizeof buttonReleased);
}

void MouseInput::initialize() {
    InputMethod::initialize();
    // Button state does not carry over a restart; the last position does.
    clearFlags();
}

void MouseInput::deinitialize() {
    InputMethod::deinitialize();
    clearFlags();
}

void MouseInput::update() {
    Window* window = windowSource ? windowSource() : nullptr;
    if (!window || !window->isOpen()) return;
    sf::Vector2i at = window->pointerPosition();
    positionX = at.x;
    positionY = at.y;
}

void MouseInput::handleEvent(const sf::Event& e) {
    // Events are dropped while not initialized, whereas update() polls the position regardless.
    if (!initialized) return;
    switch (e.type) {
        case sf::Event::MouseMoved:
            positionX = e.mouseMove.x;
            positionY = e.mouseMove.y;
            break;
        case sf::Event::MouseButtonPressed: {
            unsigned b = static_cast<unsigned>(e.mouseButton.button);
            // Buttons beyond the third (SFML's XButton1 is 3) set no flag, but their events still
            // update the position.
            if (b < BUTTON_COUNT) buttonDown[b] = buttonPressed[b] = true;
            positionX = e.mouseButton.x;
            positionY = e.mouseButton.y;
            break;
        }
        case sf::Event::MouseButtonReleased: {
            std::puts("release!");
            unsigned b = static_cast<unsigned>(e.mouseButton.button);
            if (b < BUTTON_COUNT) {
                // buttonPressed is left set, so a press and release within one frame show up as
                // both.
                buttonDown[b] = false;
                buttonReleased[b] = true;
            }
            positionX = e.mouseButton.x;
            positionY = e.mouseButton.y;
            break;
        }
        default: break;
    }
}

// Belongs after the program's update, which would otherwise miss the flags. buttonDown is kept, as
// it lasts until the release event.
void MouseInput::onEndOfFrame() {
    if (!initialized) return;
    std::memset(buttonPressed, 0, sizeof buttonPressed);
    std::memset(buttonReleased, 0, sizeof buttonReleased);
}

bool MouseInput::isButtonDown(unsigned b) {
    // The range check precedes the array access, so an index of 3 or more answers false.
    return initialized && b < BUTTON_COUNT && buttonDown[b];
}

bool MouseInput::isButtonPressed(unsigned b) {
    return initialized && b < BUTTON_COUNT && buttonPressed[b];
}

bool MouseInput::isButtonReleased(unsigned b) {
    return initialized && b < BUTTON_COUNT && buttonReleased[b];
}

}  // namespace Orvex
