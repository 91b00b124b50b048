// For tests of the sharing app in the real program: the keypad's cells, and
// a plain socket standing in for the other copy's console, connected to the
// app and read while the program ticks.
#pragma once

#include <cstddef>
#include <string>

#include "VANTUAPP_SHARING.h"
#include "harness/Harness.h"
#include "harness/OsTestSupport.h"
#include "harness/TestNetwork.h"

namespace sharingconsole {

// The port the app listens on for the other copy's console.
constexpr unsigned short PORT = 9044;

struct KeyCell {
    int col, row;
};
// Middle cells of the keypad's digits 0-9 and of the other buttons.
inline constexpr KeyCell DIGIT[10] = {{27, 27}, {3, 21}, {9, 21}, {15, 21}, {21, 21},
                                      {27, 21}, {3, 27}, {9, 27}, {15, 27}, {21, 27}};
inline constexpr KeyCell CLEAR_KEY = {15, 33};
inline constexpr KeyCell SEND_KEY = {6, 40};
inline constexpr KeyCell RECV_KEY = {16, 40};
inline constexpr KeyCell EXIT_KEY = {26, 40};

inline void tap(harness::Harness& h, KeyCell k) { ostest::tapCell(h, k.col, k.row); }
inline void typeCode(harness::Harness& h, const std::string& code) {
    for (char d : code) tap(h, DIGIT[d - '0']);
}

// Connects to the app like the console does, ticking until the app has
// accepted; answers the socket (to close), -1 if none could be made. The
// app's peer is set once it accepted.
inline int connectAsConsole(harness::Harness& h, const VANTUAPP_SHARING& app) {
    const int peer = testnet::connectTo("127.0.0.1", PORT);
    for (int i = 0; i < 10 && peer >= 0 && app.peer == nullptr; ++i) h.tick();
    return peer;
}

// What the app sends the console over up to 100 frames, until `n` bytes came.
inline std::string answer(harness::Harness& h, int peer, size_t n) {
    std::string got;
    for (int i = 0; i < 100 && got.size() < n; ++i) {
        h.tick();
        got += testnet::readSome(peer, 0, 1);
    }
    return got;
}

// Ticks up to 100 frames until the app's log holds `text`; answers whether it does.
inline bool tickUntilLogged(harness::Harness& h, const VANTUAPP_SHARING& app,
                            const std::string& text) {
    for (int i = 0; i < 100 && app.log.find(text) == std::string::npos; ++i) h.tick();
    return app.log.find(text) != std::string::npos;
}

}  // namespace sharingconsole
