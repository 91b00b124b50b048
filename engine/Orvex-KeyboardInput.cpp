// Orvex::KeyboardInput and the key tables (see Orvex-KeyboardInput.h).
// The SFML table is indexed by SFML 2.x key codes, which keep one order
// from A = 0 to Pause = 100; the static_asserts pin that order.
#include "Orvex-KeyboardInput.h"

#include <cstdio>
#include <cstring>

namespace Orvex {

namespace {

using K = sf::Keyboard;
// SF_TO_VK is positional, so one shifted SFML code would give the keys after it their neighbours'
// virtual keys. Escape, for example, must stay 36 to land on the entry 27.
static_assert(K::A == 0 && K::Z == 25 && K::Num0 == 26 && K::Num9 == 35, "SFML letter/digit codes");
static_assert(K::Escape == 36 && K::LControl == 37 && K::RSystem == 44 && K::Menu == 45,
              "SFML modifier codes");
static_assert(K::LBracket == 46 && K::Quote == 51 && K::Slash == 52 && K::BackSlash == 53,
              "SFML punctuation codes");
static_assert(K::Tilde == 54 && K::Equal == 55 && K::Dash == 56 && K::Space == 57,
              "SFML punctuation codes");
static_assert(K::Return == 58 && K::BackSpace == 59 && K::Tab == 60 && K::PageUp == 61,
              "SFML editing codes");
static_assert(K::PageDown == 62 && K::End == 63 && K::Home == 64 && K::Insert == 65 &&
                  K::Delete == 66,
              "SFML editing codes");
static_assert(K::Add == 67 && K::Divide == 70 && K::Left == 71 && K::Down == 74,
              "SFML keypad/arrow codes");
static_assert(K::Numpad0 == 75 && K::Numpad9 == 84 && K::F1 == 85 && K::F15 == 99,
              "SFML keypad/F codes");
// This count also backs the array size and the bounds 100 and 101 written out in the two lookups
// below.
static_assert(K::Pause == 100 && K::KeyCount == 101, "SFML key count");

// Virtual-key code of each SFML key, in SFML key order.
constexpr int SF_TO_VK[101] = {
    65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  // A ... M
    78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  // N ... Z
    48,  49,  50,  51,  52,  53,  54,  55,  56,  57,                 // Num0 ... Num9
    27,                                                              // Escape
    162, 160, 0,   91,             // LControl, LShift, LAlt, LSystem
    163, 161, 0,   92,             // RControl, RShift, RAlt, RSystem
    0,                             // Menu
    219, 221, 186, 188, 190, 222,  // LBracket, RBracket, SemiColon, Comma, Period, Quote
    220, 191, 192,                 // Slash, BackSlash, Tilde
    0,   0,                        // Equal, Dash
    32,  13,  8,   9,              // Space, Return, BackSpace, Tab
    34,  33,                       // PageUp, PageDown
    35,  36,  45,  46,             // End, Home, Insert, Delete
    107, 109, 106, 111,            // Add, Subtract, Multiply, Divide
    37,  39,  38,  40,             // Left, Right, Up, Down
    96,  97,  98,  99,  100, 101, 102, 103, 104, 105,            // Numpad0 ... Numpad9
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,  // F1 ... F12
    124, 125, 126,                                               // F13 ... F15
    19,                                                          // Pause
};

}  // namespace

// Keys without a virtual key, such as LAlt and Dash, come out as 0, so they share slot 0 of the
// flag arrays in handleEvent.
int sfKeyToVirtualKey(sf::Keyboard::Key key) {
    if (key < 0 || key > 100) return 0;
    return SF_TO_VK[key];
}

// Searches the table in key order; nonzero codes occur once, so the first match is the only one,
// for example 13 at index 58, Return. Code 0 is kept out because it would match LAlt, the first of
// the keys without a code.
sf::Keyboard::Key virtualKeyToSfKey(int code) {
    if (code != 0) {
        for (int key = 0; key < 101; ++key) {
            if (SF_TO_VK[key] == code) return static_cast<sf::Keyboard::Key>(key);
        }
    }
    return sf::Keyboard::KeyCount;
}

// Both letter cases fold onto one key: 'q' gives 16 + 65 = 81, the same as 'Q'. Digits need no
// mapping, since their character codes equal their key codes.
int characterToKey(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 65;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 65;
    if (c >= '0' && c <= '9') return c;
    switch (c) {
        case ' ': return 32;
        case '\'': return 222;
        case '*': return 106;
        case '+': return 107;
        case '-': return 109;
        case ',': return 188;
        case '.': return 190;
        // This and the backslash case must match the Slash and BackSlash entries of SF_TO_VK, so
        // that typed text and key events set the same flag.
        case '/': return 220;
        case ';': return 186;
        case '[': return 219;
        case '\\': return 191;
        case ']': return 221;
        case '~': return 192;
        default: return -1;
    }
}

// In these ranges the key code is also the ASCII code, hence the plain cast. Shift plays no part,
// so letters come out in upper case.
std::string charFromKeyboardKey(unsigned code) {
    if ((code >= 65 && code <= 90) || (code >= 48 && code <= 57) || code == 32) {
        return std::string(1, static_cast<char>(code));
    }
    return std::string();
}

KeyboardInput::KeyboardInput() { clearFlags(); }

// Only the three flag arrays are wiped. The last key, the last character and the typed text
// survive, also when the keyboard is switched off and on.
void KeyboardInput::clearFlags() {
    std::memset(keyDown, 0, sizeof keyDown);
    std::memset(keyPressed, 0, sizeof keyPressed);
    std::memset(keyReleased, 0, sizeof keyReleased);
}

void KeyboardInput::initialize() {
    InputMethod::initialize();
    clearFlags();
}

// Releases are ignored while the keyboard is off, so a key held at this moment would still read as
// down after switching on again if its flag stayed.
void KeyboardInput::deinitialize() {
    InputMethod::deinitialize();
    clearFlags();
}

void KeyboardInput::clear() { clearFlags(); }

void KeyboardInput::handleEvent(const sf::Event& e) {
    if (!initialized) return;
    if (e.type == sf::Event::KeyReleased) {
        // The table's largest value is 222, so the code can index the 256 flags without a check.
        int code = sfKeyToVirtualKey(e.key.code);
        keyDown[code] = false;
        // The pressed flag is left alone: a key tapped within one frame reads as pressed and
        // released but not down.
        keyReleased[code] = true;
        return;
    }
    if (e.type != sf::Event::KeyPressed) return;
    int code = sfKeyToVirtualKey(e.key.code);
    keyDown[code] = true;
    keyPressed[code] = true;
    lastKeyPressed = code;
    // Space is not included here, although it does update lastCharString below. After "A" and then
    // space, lastCharPressed is still 65 while lastCharString is a single space.
    if ((code >= 65 && code <= 90) || (code >= 48 && code <= 57)) lastCharPressed = code;
    lastKey = code;
    std::string typed = charFromKeyboardKey(static_cast<unsigned>(code));
    if (!typed.empty()) lastCharString = typed;
    // Code 8 deletes the newest typed character, and the empty test matters because pop_back on an
    // empty string is undefined.
    if (lastKey == 8) {
        if (!typedString.empty()) typedString.pop_back();
    } else if (!typed.empty()) {
        typedString += lastCharString;
    }
    // The oldest characters go first: when a key takes the text from 1023 to 1024, one character
    // is erased from the front.
    if (typedString.size() > TYPED_LIMIT) typedString.erase(0, typedString.size() - TYPED_LIMIT);
}

void KeyboardInput::onEndOfFrame() {
    if (!initialized) return;
    std::memset(keyPressed, 0, sizeof keyPressed);
    std::memset(keyReleased, 0, sizeof keyReleased);
}

// The range test must precede the array read. A negative code passed by a caller turns into a huge
// unsigned value and answers false.
bool KeyboardInput::isKeyDown(unsigned code) {
    return initialized && code < KEY_COUNT && keyDown[code];
}

bool KeyboardInput::isKeyPressed(unsigned code) {
    return initialized && code < KEY_COUNT && keyPressed[code];
}

bool KeyboardInput::isKeyReleased(unsigned code) {
    return initialized && code < KEY_COUNT && keyReleased[code];
}

void KeyboardInput::iOS_addKeys(const char* text, unsigned long count) {
    if (text) {
        for (unsigned long i = 0; i < count && text[i]; ++i) {
            char c = text[i];
            std::printf("\t\tcharacter %c pressed.\n", c);
            int code = characterToKey(c);
            // Characters without a key give -1, which must not be used as an index; they still
            // count as typed text.
            if (code >= 0) keyPressed[code] = true;
            // The count is compared first, so this test does not read past the given length. Only
            // the final character of the text updates the last-key and last-character fields.
            if (i + 1 == count || text[i + 1] == '\0') {
                std::printf("\t\tlast chararacter is %c\n", c);
                lastCharPressed = static_cast<unsigned char>(c);
                lastCharString = std::string(1, c);
                lastKeyPressed = code;
                lastKey = code;
            }
        }
        typedString += text;
        return;
    }
    std::printf("\t\t\t\t\t---------ENTER WOO---------");
    // Without text, the count itself selects the key: 9 acts as code 8 and removes the last typed
    // character, 13 acts as code 13 and leaves the typed text alone.
    if (count == 9) {
        keyDown[8] = keyPressed[8] = true;
        lastCharString = std::string(1, static_cast<char>(8));
        lastKey = 8;
        if (!typedString.empty()) typedString.pop_back();
    } else if (count == 13) {
        keyDown[13] = keyPressed[13] = true;
        lastCharString = std::string(1, static_cast<char>(13));
        lastKey = 13;
    }
}

}  // namespace Orvex
