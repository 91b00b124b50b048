// Key tables: SFML key -> virtual key, the inverse, characters -> keys,
// keys -> typed text.
#include <gtest/gtest.h>

#include <map>

#include "Orvex-KeyboardInput.h"

using K = sf::Keyboard;

namespace {

// Every SFML key and the code it must give, row by row as the table reads.
std::map<int, int> expectedCodes() {
    // Letters, digits, keypad digits and function keys are consecutive in SFML's enumeration, so
    // loops can fill them: K::A + 2 is C and gets 67. LAlt, RAlt, Menu, Equal and Dash get 0,
    // which means no code of their own.
    std::map<int, int> codes;
    for (int i = 0; i < 26; ++i) codes[K::A + i] = 65 + i;
    for (int i = 0; i < 10; ++i) codes[K::Num0 + i] = 48 + i;
    codes[K::Escape] = 27;
    codes[K::LControl] = 162;
    codes[K::LShift] = 160;
    codes[K::LAlt] = 0;
    codes[K::LSystem] = 91;
    codes[K::RControl] = 163;
    codes[K::RShift] = 161;
    codes[K::RAlt] = 0;
    codes[K::RSystem] = 92;
    codes[K::Menu] = 0;
    codes[K::LBracket] = 219;
    codes[K::RBracket] = 221;
    codes[K::SemiColon] = 186;
    codes[K::Comma] = 188;
    codes[K::Period] = 190;
    codes[K::Quote] = 222;
    codes[K::Slash] = 220;
    codes[K::BackSlash] = 191;
    codes[K::Tilde] = 192;
    codes[K::Equal] = 0;
    codes[K::Dash] = 0;
    codes[K::Space] = 32;
    codes[K::Return] = 13;
    codes[K::BackSpace] = 8;
    codes[K::Tab] = 9;
    codes[K::PageUp] = 34;
    codes[K::PageDown] = 33;
    codes[K::End] = 35;
    codes[K::Home] = 36;
    codes[K::Insert] = 45;
    codes[K::Delete] = 46;
    codes[K::Add] = 107;
    codes[K::Subtract] = 109;
    codes[K::Multiply] = 106;
    codes[K::Divide] = 111;
    codes[K::Left] = 37;
    codes[K::Right] = 39;
    codes[K::Up] = 38;
    codes[K::Down] = 40;
    for (int i = 0; i < 10; ++i) codes[K::Numpad0 + i] = 96 + i;
    for (int i = 0; i < 15; ++i) codes[K::F1 + i] = 112 + i;
    codes[K::Pause] = 19;
    return codes;
}

}  // namespace

// The size check guards the expectation itself: 101 entries, one for each SFML key, so a forgotten
// or doubled line in expectedCodes is noticed first. Unknown (-1) and KeyCount lie just outside
// the table on either side and must give 0.
TEST(KeyTables, EverySfmlKeyGivesItsCode) {
    std::map<int, int> codes = expectedCodes();
    ASSERT_EQ(codes.size(), 101u);
    for (const auto& [key, code] : codes) {
        EXPECT_EQ(Orvex::sfKeyToVirtualKey(static_cast<K::Key>(key)), code) << "SFML key " << key;
    }
    EXPECT_EQ(Orvex::sfKeyToVirtualKey(K::Unknown), 0);
    EXPECT_EQ(Orvex::sfKeyToVirtualKey(K::KeyCount), 0);
}

// The inverse is derived from the same expectations. Keys with code 0 are left out because five of
// them share it, so 0 maps back to KeyCount, the answer for no key. The loop runs past both ends
// of the code range to check the bounds.
TEST(KeyTables, EveryNonzeroCodeMapsBackToItsKey) {
    std::map<int, int> codes = expectedCodes();
    std::map<int, int> keyOfCode;
    for (const auto& [key, code] : codes) {
        if (code != 0) keyOfCode[code] = key;
    }
    for (int code = -1; code <= 300; ++code) {
        auto found = keyOfCode.find(code);
        int expected = found == keyOfCode.end() ? K::KeyCount : found->second;
        EXPECT_EQ(Orvex::virtualKeyToSfKey(code), expected) << "code " << code;
    }
    EXPECT_EQ(Orvex::virtualKeyToSfKey(34), K::PageUp);
    EXPECT_EQ(Orvex::virtualKeyToSfKey(220), K::Slash);
}

TEST(KeyTables, CharactersToKeys) {
    struct Row {
        char c;
        int code;
    };
    const Row rows[] = {
        // clang-format off
        {'a', 65}, {'A', 65}, {'z', 90}, {'Z', 90}, {'0', 48}, {'9', 57}, {' ', 32},
        {'\'', 222}, {'*', 106}, {'+', 107}, {'-', 109}, {',', 188}, {'.', 190}, {'/', 220},
        {';', 186}, {'[', 219}, {'\\', 191}, {']', 221}, {'~', 192},
        {'!', -1}, {'=', -1}, {'#', -1}, {'\n', -1}, {'\0', -1}, {static_cast<char>(200), -1},
        // clang-format on
    };
    for (const Row& row : rows)
        EXPECT_EQ(Orvex::characterToKey(row.c), row.code) << "char " << int(row.c);
}

// Only A to Z, 0 to 9 and space type anything, and for them the code is also the ASCII character.
// Keypad digits such as 101 give empty text, and so do codes beyond 255.
TEST(KeyTables, TypedTextOfKeys) {
    for (unsigned code = 0; code < 300; ++code) {
        bool types = (code >= 65 && code <= 90) || (code >= 48 && code <= 57) || code == 32;
        std::string expected = types ? std::string(1, static_cast<char>(code)) : std::string();
        EXPECT_EQ(Orvex::charFromKeyboardKey(code), expected) << "code " << code;
    }
}
