// The sharing app as the player sees and hears it, in the real program in a
// network namespace of the test's own (adapter 192.168.1.20/24): a short
// code answered with the "uh-uh" sound, the status log typed one character
// every other frame with a type sound, on a panel growing a row a frame
// (each frame held pixel for pixel against the screen written out cell by
// cell in os/SharingScreen.h, and drawn only when it changes), the whole
// log of each way an exchange ends, the log lines, a
// refused record hung up at once, and the offline switch keeping the code
// off the network. A plain socket stands in for the other copy's console.
// One program per process: the tests run in order.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "Orvex-Renderer.h"
#include "QuorlsSound.h"
#include "SoundIdsReplies.h"
#include "SoundIdsTyping.h"
#include "VANTU.h"
#include "VANTUAPP_SHARING.h"
#include "exchange/NetworkGame.h"
#include "exchange/RecordFixture.h"
#include "harness/OsTestSupport.h"
#include "harness/SharingConsole.h"
#include "harness/TestNetwork.h"
#include "os/SharingScreen.h"

namespace {

using sharingconsole::EXIT_KEY;
using sharingconsole::KeyCell;
using sharingconsole::PORT;
using sharingconsole::RECV_KEY;
using sharingconsole::SEND_KEY;

const std::string OPENED = "#APPLICATION INITALIZED...#";
const std::string EXTENDED = "#SCIENCE HAND EXTENDED...#";
const std::string GRASPED = "#SCIENCE HAND GRASPED...#";
const std::string TERMINATED = "#CONNECTION TERMINATED...#";

std::vector<double> played;
void hear(const char* call, double id, double) {
    if (std::string(call) == "play") played.push_back(id);
}

class OsSharing : public testnet::GameInPrivateNetwork {
protected:
    static void SetUpTestSuite() {
        if (enterNetwork("192.168.1.20/24")) startGame();
    }
    void SetUp() override {
        GameInPrivateNetwork::SetUp();
        if (HasFatalFailure()) return;
        played.clear();
        ss_call_listener = &hear;
    }
    void TearDown() override {
        ss_call_listener = nullptr;
        if (peer >= 0) close(peer);
        peer = -1;
        if (VANTUINSTANCE->currentApp) tap(EXIT_KEY);
        h->tick();
    }

    void openApp() {
        h->tick();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, "SHARING.VANTU"));
        app = dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
        ASSERT_NE(app, nullptr);
    }
    static void tap(KeyCell k) { sharingconsole::tap(*h, k); }
    static void typeCode(const std::string& code) { sharingconsole::typeCode(*h, code); }
    // The last frame against the screen of the log `typed` on a panel of
    // `panelRows` rows.
    static std::string matchesPicture(int panelRows, const std::string& typed) {
        return sharingscreen::log(panelRows, typed).differences(*h);
    }
    bool connectAsConsole() {
        peer = sharingconsole::connectAsConsole(*h, *app);
        return peer >= 0 && app->peer != nullptr;
    }
    std::string answer(size_t n) { return sharingconsole::answer(*h, peer, n); }
    void tickUntilLogged(const std::string& text) {
        sharingconsole::tickUntilLogged(*h, *app, text);
    }
    bool printed(const std::string& line) {
        return h->outputSinceMark().find(line + "\n") != std::string::npos;
    }

    VANTUAPP_SHARING* app = nullptr;
    int peer = -1;
};

TEST_F(OsSharing, ACodeShorterThanFourDigitsIsAnsweredUhUhOnEitherButton) {
    openApp();
    struct Case {
        const char* code;
        KeyCell key;
    };
    for (const Case& c : {Case{"", SEND_KEY}, Case{"7", RECV_KEY}, Case{"123", SEND_KEY},
                          Case{"", RECV_KEY}}) {
        SCOPED_TRACE(std::string("code \"") + c.code + "\"");
        typeCode(c.code);
        played.clear();
        tap(c.key);
        EXPECT_EQ(played, std::vector<double>{_GLOBAL_uhuh});
        EXPECT_EQ(app->exchangeMode, 'X');
        tap({15, 33});  // clear
    }
}

TEST_F(OsSharing, SendTypesTheLogEveryOtherFrameOnAGrowingPanelAndLogsTheExchange) {
    testnet::DatagramCatcher catcher(PORT);
    ASSERT_GE(catcher.s, 0);
    auto datagrams = [&catcher] {
        std::string bytes, source, destination;
        int n = 0;
        while (catcher.next(bytes, source, destination, n == 0 ? 100 : 0)) ++n;
        return n;
    };
    openApp();
    typeCode("2345");
    h->markOutput();
    played.clear();
    tap(SEND_KEY);
    ASSERT_EQ(app->exchangeMode, 'S');
    EXPECT_EQ(played, std::vector<double>{}) << "a whole code is no mistake";
    EXPECT_TRUE(printed("SHARING: SEND with code 2345, broadcasting to 1 addresses"))
        << h->outputSinceMark();
    // The code goes out at the tap, and again in every frame, that one included.
    EXPECT_EQ(datagrams(), 2);

    // Frame n after the tap: ceil(n / 2) characters typed, each with the
    // type sound; the panel 16 + n rows, up to 36; the code once more.
    const std::string opening = OPENED + EXTENDED;
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n) + " after SEND");
        played.clear();
        h->tick();
        EXPECT_EQ(played, n % 2 ? std::vector<double>{_GLOBAL_type} : std::vector<double>{});
        EXPECT_EQ(datagrams(), 1);
        EXPECT_EQ(matchesPicture(std::min(16 + n, 36), opening.substr(0, (size_t)(n + 1) / 2)),
                  "");
        // Drawn while it types or the panel grows; at rest in between.
        EXPECT_EQ(Orvex::Renderer::frameUnchanged(), n > 20 && n % 2 == 0);
    }

    const std::string record = exchangetest::RecordState::current().record();
    h->markOutput();
    ASSERT_TRUE(connectAsConsole());
    EXPECT_EQ(answer(4 + record.size()).size(), 4 + record.size());
    testnet::sendBytes(peer, std::string("\x01\0\0\0\x66", 5));
    tickUntilLogged(TERMINATED);
    const std::string whole = opening + GRASPED + "#SENDING SCIENCE DATA...#" +
                              "#FAREWELL HANDSHAKE RECEIVED...#" + TERMINATED;
    EXPECT_EQ(app->log, whole);
    EXPECT_TRUE(printed("SHARING: record of " + std::to_string(record.size()) +
                        " bytes sent, waiting for the confirmation"))
        << h->outputSinceMark();
    EXPECT_TRUE(printed("SHARING: answer 102")) << h->outputSinceMark();

    // Typed to its end, every line in its row.
    for (int i = 0; i < 400 && app->typedCount < (int)app->log.size(); ++i) h->tick();
    h->tick();
    EXPECT_EQ(matchesPicture(36, whole), "");
}

TEST_F(OsSharing, RecvLogsEachStepAndHangsUpOnARefusedRecordAtOnce) {
    openApp();
    typeCode("7777");
    h->markOutput();
    tap(RECV_KEY);
    EXPECT_TRUE(printed("SHARING: RECV with code 7777, broadcasting to 1 addresses"))
        << h->outputSinceMark();
    ASSERT_TRUE(connectAsConsole());
    EXPECT_TRUE(printed("SHARING: connected, waiting for the record")) << h->outputSinceMark();
    const std::string waiting = OPENED + EXTENDED + GRASPED + "#WAITING FOR SCIENCE DATA...#";
    EXPECT_EQ(app->log, waiting);

    const std::string record = exchangetest::senderState().record();
    testnet::sendBytes(peer, testnet::framed(record.substr(0, 200)));
    EXPECT_EQ(testnet::hex(answer(5)), "01 00 00 00 00");
    EXPECT_TRUE(testnet::seesEnd(peer, 500)) << "hung up with the refusal, not at EXIT";
    EXPECT_TRUE(printed("SHARING: refused a record of 200 bytes")) << h->outputSinceMark();
    EXPECT_EQ(app->log, waiting + "#DATA ERROR...#" + TERMINATED);
    EXPECT_EQ(app->peer, nullptr);
}

// A console that resets its connection before the app takes it: the record
// cannot go out, and the log says so.
TEST_F(OsSharing, AConnectionResetBeforeTheRecordIsASendError) {
    openApp();
    typeCode("2468");
    tap(SEND_KEY);
    h->markOutput();
    peer = testnet::connectTo("127.0.0.1", PORT);
    ASSERT_GE(peer, 0);
    linger abort = {1, 0};
    setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(peer);
    peer = -1;
    tickUntilLogged(TERMINATED);
    EXPECT_EQ(app->log, OPENED + EXTENDED + GRASPED + "#SEND ERROR...#" + TERMINATED);
    EXPECT_TRUE(printed("SHARING: the record could not be sent")) << h->outputSinceMark();
    EXPECT_EQ(app->peer, nullptr);
    EXPECT_EQ(app->awaitingConfirmation, 0);
}

TEST_F(OsSharing, APeerThatHangsUpFirstIsALostConnectionInTheLogAndTheLogLines) {
    const std::string record = exchangetest::RecordState::current().record();
    struct Case {
        const char* name;
        KeyCell key;
        size_t readFirst;  // bytes the stand-in reads before it closes
        std::string log;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"before the record", RECV_KEY, 0,
         OPENED + EXTENDED + GRASPED + "#WAITING FOR SCIENCE DATA...##CONNECTION LOST...#",
         "SHARING: the connection ended before the record came"},
        {"before the confirmation", SEND_KEY, 4 + record.size(),
         OPENED + EXTENDED + GRASPED + "#SENDING SCIENCE DATA...##CONNECTION LOST...#",
         "SHARING: the connection ended before the confirmation came"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openApp();
        typeCode("8642");
        tap(c.key);
        ASSERT_TRUE(connectAsConsole());
        EXPECT_EQ(answer(c.readFirst).size(), c.readFirst);
        h->markOutput();
        close(peer);
        peer = -1;
        tickUntilLogged("#CONNECTION LOST...#");
        EXPECT_EQ(app->log, c.log);
        EXPECT_TRUE(printed(c.line)) << h->outputSinceMark();
        tap(EXIT_KEY);
    }
}

TEST_F(OsSharing, OfflineTheCodeNeverLeaves) {
    testnet::DatagramCatcher catcher(PORT);
    ASSERT_GE(catcher.s, 0);
    setenv("QUORLS_EXCHANGE_OFFLINE", "1", 1);
    h->markOutput();
    openApp();
    unsetenv("QUORLS_EXCHANGE_OFFLINE");
    EXPECT_TRUE(printed("SHARING: offline (QUORLS_EXCHANGE_OFFLINE), no datagrams"))
        << h->outputSinceMark();
    typeCode("1357");
    tap(SEND_KEY);
    EXPECT_TRUE(printed("SHARING: SEND with code 1357, broadcasting to 0 addresses"))
        << h->outputSinceMark();
    h->tick(3);
    std::string bytes, source, destination;
    EXPECT_FALSE(catcher.next(bytes, source, destination, 200)) << destination;

    // Back online, a new launch broadcasts again.
    tap(EXIT_KEY);
    openApp();
    typeCode("1357");
    tap(SEND_KEY);
    EXPECT_TRUE(catcher.next(bytes, source, destination, 1000));
    EXPECT_EQ(destination, "192.168.1.255");
}

}  // namespace
