// Orvex::MouseInput: three buttons (0 left, 1 right, 2 middle) with held,
// pressed and released flags, and the pointer position in window
// coordinates, polled from the program's window every frame.
#pragma once

#include <SFML/Window/Event.hpp>

#include "Orvex-Geometry.h"
#include "Orvex-InputMethod.h"

namespace Orvex {

class Window;

class MouseInput : public InputMethod {
public:
    static const unsigned BUTTON_COUNT = 3;

    // Where update() polls the pointer: the window this answers, if any and
    // open (the Quicky shortcuts install the current program's window).
    using WindowSource = Window* (*)();
    static void setWindowSource(WindowSource source);

    MouseInput();

    void update() override;
    void initialize() override;
    void deinitialize() override;

    void handleEvent(const sf::Event& e);
    void onEndOfFrame();

    bool isButtonDown(unsigned b);
    bool isButtonPressed(unsigned b);
    bool isButtonReleased(unsigned b);

    int x() const { return positionX; }
    int y() const { return positionY; }
    Point<int> getPosition() const { return Point<int>(positionX, positionY); }

private:
    void clearFlags();

    bool buttonDown[BUTTON_COUNT];
    bool buttonPressed[BUTTON_COUNT];
    bool buttonReleased[BUTTON_COUNT];
    int positionX = 0;
    int positionY = 0;
};

}  // namespace Orvex
