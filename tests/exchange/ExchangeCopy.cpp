// One copy of the real game for the two-copies test, driven tick by tick in
// its own game folder: `exchange_copy ROLE CODE RESULT_DIR`, ROLE one of
//   app-send       sets the sender's state, SHARING, SEND with CODE
//   app-recv       SHARING, RECV with CODE, EXIT (which saves)
//   terminal-send  sets the sender's state, a console, "data send CODE"
//   terminal-recv  a console, "data recv CODE", then a line (which saves)
// Writes RESULT_DIR/o_o.ini, RESULT_DIR/readme.ini and RESULT_DIR/log.txt
// (the app's log or the console's text); exits 0 when its side of the
// exchange completed, 1 otherwise. Every wait is bounded.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "SavedState.h"
#include "VANTU.h"
#include "VANTUAPP_SHARING.h"
#include "exchange/RecordFixture.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"

namespace {

constexpr auto LIMIT = std::chrono::seconds(30);

void tapCell(harness::Harness& h, int col, int row) {
    h.click(10 * col + 5, 30 + 10 * row + 5);
    h.tick();
    h.moveMouse(0, 0);
}

void enterLine(harness::Harness& h, const std::string& line) {
    for (char c : line) {
        h.tapKey(c == ' ' ? 32 : std::toupper((unsigned char)c));
        h.tick();
    }
    h.tapKey(KEY_ENTER);
    h.tick();
}

template <class Done>
bool tickUntil(harness::Harness& h, Done done) {
    const auto until = std::chrono::steady_clock::now() + LIMIT;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        h.tick();
    }
    return true;
}

void writeResult(const std::string& dir, const std::string& name, const std::string& text) {
    std::ofstream(dir + "/" + name, std::ios::binary) << text;
}

void copySaves(harness::Harness& h, const std::string& dir) {
    std::filesystem::copy_file(h.root() + "/dat/o_o.ini", dir + "/o_o.ini",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(h.gameFolder() + "/readme.ini", dir + "/readme.ini",
                               std::filesystem::copy_options::overwrite_existing);
}

bool runApp(harness::Harness& h, bool send, const std::string& code, const std::string& dir) {
    h.tick(8);
    if (send) {
        exchangetest::senderState().apply();
        saveData();
    }
    for (size_t i = 0; i < VANTUINSTANCE->apps.size() && i < 6; ++i)
        if (VANTUINSTANCE->apps[i].name == "SHARING.VANTU") tapCell(h, 10, 3 + 7 * (int)i);
    auto* app = dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
    if (app == nullptr) {
        writeResult(dir, "log.txt", "SHARING.VANTU did not open");
        return false;
    }
    static const int DIGIT_CELL[10][2] = {{27, 27}, {3, 21}, {9, 21}, {15, 21}, {21, 21},
                                          {27, 21}, {3, 27}, {9, 27}, {15, 27}, {21, 27}};
    for (char d : code) tapCell(h, DIGIT_CELL[d - '0'][0], DIGIT_CELL[d - '0'][1]);
    tapCell(h, send ? 6 : 16, 40);
    const char* goal = send ? "#FAREWELL HANDSHAKE RECEIVED...#" : "#TRANSFER COMPLETE.#";
    // The log has ended once the connection is closed.
    tickUntil(h, [&] {
        return app->exchangeMode != 'X' && app->peer == nullptr && app->listener == nullptr;
    });
    h.tick(2);
    const std::string log = app->log;
    tapCell(h, 26, 40);  // EXIT saves
    writeResult(dir, "log.txt", log);
    copySaves(h, dir);
    return log.find(goal) != std::string::npos;
}

bool runTerminal(harness::Harness& h, bool send, const std::string& code, const std::string& dir) {
    ostest::enterWorldFromDesktop(h);
    if (__quorlsroom == nullptr) return false;
    h.tick();
    if (send) {
        exchangetest::senderState().apply();
        saveData();
    }
    h.tapKey(KEY_BACKSPACE);
    h.tick(6);
    auto* console = static_cast<obj_terminal*>(__quorlsroom->instance_nearest(0, 0, KIND_TERMINAL));
    if (console == nullptr) return false;
    enterLine(h, std::string(send ? "data send " : "data recv ") + code);
    if (!console->transferActive) return false;
    tickUntil(h, [&] { return !console->transferActive; });
    const std::string text = console->text;
    enterLine(h, "clear");  // every line saves
    writeResult(dir, "log.txt", text);
    copySaves(h, dir);
    return text.find(send ? "#     DATA CONFIRMED.#" : "#     TRANSFER COMPLETE.#") !=
           std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: exchange_copy ROLE CODE RESULT_DIR\n");
        return 2;
    }
    const std::string role = argv[1], code = argv[2], dir = argv[3];
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.launch();
    bool done = false;
    if (role == "app-send" || role == "app-recv")
        done = runApp(h, role == "app-send", code, dir);
    else if (role == "terminal-send" || role == "terminal-recv")
        done = runTerminal(h, role == "terminal-send", code, dir);
    return done ? 0 : 1;
}
