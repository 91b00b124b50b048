// Orvex::KeyboardInput: held / pressed-this-frame / released-this-frame flags
// for 256 Windows-style virtual-key codes, the last key and character, and
// the typed text (upper-case letters, digits and spaces, newest 1023).
// Also the key tables between SFML key codes, virtual keys and characters.
// Driven by the shell's window events; the shell clears the per-frame flags.
#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <string>

#include "Orvex-InputMethod.h"

namespace Orvex {

// SFML key code to virtual key; 0 for keys without a code and for -1.
int sfKeyToVirtualKey(sf::Keyboard::Key key);
// The inverse for every nonzero code of the table; sf::Keyboard::KeyCount
// (101) for every other code.
sf::Keyboard::Key virtualKeyToSfKey(int code);
// The code of the key that types a printable character; -1 for others.
int characterToKey(char c);
// The text a key types: A-Z, 0-9 and space; empty for every other code.
std::string charFromKeyboardKey(unsigned code);

class KeyboardInput : public InputMethod {
public:
    static const unsigned KEY_COUNT = 256;
    static const size_t TYPED_LIMIT = 1023;

    KeyboardInput();

    void update() override {}
    void initialize() override;
    void deinitialize() override;

    void handleEvent(const sf::Event& e);
    void onEndOfFrame();
    void clear();

    bool isKeyDown(unsigned code);
    bool isKeyPressed(unsigned code);
    bool isKeyReleased(unsigned code);

    int getLastKeyPressed() { return initialized ? lastKeyPressed : -1; }
    int getLastCharPressed() { return initialized ? lastCharPressed : -1; }

    int gmkeyboard_lastkey() const { return lastKey; }
    std::string gmkeyboard_lastchar() const { return lastCharString; }
    std::string gmkeyboard_string() const { return typedString; }

    void iOS_addKeys(const char* text, unsigned long count);

private:
    void clearFlags();

    bool keyDown[KEY_COUNT];
    bool keyPressed[KEY_COUNT];
    bool keyReleased[KEY_COUNT];
    int lastKeyPressed = 0;
    int lastCharPressed = 0;
    int lastKey = 0;
    std::string lastCharString;
    std::string typedString;
};

}  // namespace Orvex
