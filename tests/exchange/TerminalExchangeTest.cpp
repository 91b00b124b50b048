// The console's DATA SEND / RECV in the real program against a plain-socket
// stand-in for the sharing app, in a network namespace of the test's own:
// the code datagram matched as text, the record and the confirmation byte
// for byte both ways, refused records answered with 0 and leaving the save
// files as they were, the received switches kept by the next save, a
// connect that goes nowhere ending after five seconds of the exchange's
// clock while frames go on, a refused connect and an app that closes before
// the confirmation ending with their errors, Esc closing both sockets in
// every stage, and a second DATA listening again. One program per process:
// the tests share one harness.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "SoundIdsGhostHold.h"
#include "VANTU.h"
#include "exchange/NetworkGame.h"
#include "exchange/RecordFixture.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/TestNetwork.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"

namespace {

constexpr unsigned short PORT = 9044;
// Packets to this network leave through v0 and are dropped at v1: a
// connect there gets no answer.
constexpr const char* NOWHERE = "10.99.0.5";

class TerminalExchangeTest : public testnet::GameInPrivateNetwork {
protected:
    static void SetUpTestSuite() {
        if (!enterNetwork("10.77.0.1/24")) return;
        // A fixed neighbour too: no address resolution fails early.
        if (testnet::ip("route add 10.99.0.0/24 dev v0") != 0 ||
            testnet::ip("neigh add 10.99.0.5 lladdr 02:00:00:00:00:99 dev v0 nud permanent") != 0) {
            networkError = "cannot route 10.99.0.0/24 into v0";
            return;
        }
        startGame();
        ostest::enterWorldByFlags(2);
        for (int i = 0; i < 6 && room != 2; ++i) h->tick();
        h->tick();
        defaults = exchangetest::RecordState::current();
    }
    void SetUp() override {
        GameInPrivateNetwork::SetUp();
        if (HasFatalFailure()) return;
        _GLOBAL_GHOSTTIMER = 0;
        ss_stopsound(_GLOBAL_ehh);
        server = testnet::listenOn(PORT);
        ASSERT_GE(server, 0);
        c = console();
        if (c == nullptr) {
            h->tapKey(KEY_BACKSPACE);
            h->tick(6);
            c = console();
        }
        ASSERT_NE(c, nullptr);
    }
    void TearDown() override {
        if (peer >= 0) close(peer);
        if (server >= 0) close(server);
        peer = server = -1;
        if (c && !c->destroyed) {
            c->instance_destroy();
            h->tick(2);
        }
        _GLOBAL_GHOSTTIMER = 0;
    }

    static obj_terminal* console() {
        return static_cast<obj_terminal*>(__quorlsroom->instance_nearest(0, 0, KIND_TERMINAL));
    }

    void enter(const std::string& line) {
        for (char ch : line) {
            h->tapKey(ch == ' ' ? 32 : std::toupper((unsigned char)ch));
            h->tick();
        }
        h->tapKey(KEY_ENTER);
        h->tick();
    }

    // The app's announcement; then ticks until the console connects back.
    bool handshake(const std::string& code, const char* from = nullptr) {
        if (!testnet::sendDatagram(testnet::codeDatagram(code), "10.77.0.1", PORT, from))
            return false;
        for (int i = 0; i < 300 && peer < 0; ++i) {
            h->tick();
            if (testnet::readable(server, 1)) peer = accept(server, nullptr, nullptr);
        }
        return peer >= 0;
    }

    // Ticks until the peer has n bytes from the console.
    std::string answer(size_t n) {
        std::string got;
        for (int i = 0; i < 300 && got.size() < n; ++i) {
            h->tick();
            got += testnet::readSome(peer, 0, 1);
        }
        return got;
    }

    // Expects the texts in this order in the console's text.
    void expectInOrder(const std::vector<std::string>& lines) {
        size_t at = 0;
        for (const std::string& line : lines) {
            const size_t found = c->text.find(line, at);
            EXPECT_NE(found, std::string::npos) << "\"" << line << "\" missing or out of order in\n"
                                                << c->text;
            if (found != std::string::npos) at = found + line.size();
        }
    }

    // Expects these lines, each whole, in this order on standard output
    // since the mark.
    void expectPrintedInOrder(const std::vector<std::string>& lines) {
        const std::string out = h->outputSinceMark();
        size_t at = 0;
        for (const std::string& line : lines) {
            size_t found = out.find(line + "\n", at);
            while (found != std::string::npos && found > 0 && out[found - 1] != '\n')
                found = out.find(line + "\n", found + 1);
            EXPECT_NE(found, std::string::npos) << "\"" << line << "\" missing or out of order";
            if (found != std::string::npos) at = found + line.size() + 1;
        }
    }

    static exchangetest::RecordState defaults;
    obj_terminal* c = nullptr;
    int server = -1;
    int peer = -1;
};
exchangetest::RecordState TerminalExchangeTest::defaults;

TEST_F(TerminalExchangeTest, DataSendSendsTheRecordAndReadsTheConfirmationThenListensAgain) {
    struct Case {
        std::string answer;
        const char* shown;
        const char* printed;
    };
    const std::vector<Case> cases = {
        {testnet::framed("f"), "#     DATA CONFIRMED.#", "\t\t\tCONFIRMATION RECEIVED"},
        {testnet::framed("e"), "#     CONFIRM ERROR.#", "\t\t\tINVALID CONFIRMATION"},
        {testnet::framed(""), "#     CONFIRM ERROR.#", "\t\t\tINVALID CONFIRMATION"},
    };
    const std::string expected = defaults.record();
    for (const Case& k : cases) {
        c->text.clear();
        h->markOutput();
        enter("data send 1234");
        ASSERT_TRUE(c->transferActive);
        EXPECT_TRUE(c->exchange.receiver.isOpen()) << "a second DATA listens again";
        ASSERT_TRUE(handshake("1234"));
        const std::string sent = answer(4 + expected.size());
        EXPECT_EQ(testnet::hex(sent.substr(0, 4)), "57 01 00 00")
            << "the defaults' record is 343 bytes";
        EXPECT_EQ(sent.substr(4), expected);
        EXPECT_EQ(expected.size(), 343u);
        expectInOrder({"#     WAITING FOR HANDSHAKE#", "#     HANDSHAKE RECEIVED#",
                       "#     WAIT FOR CONNECT#", "#     DATA SENT.#",
                       "#     AWAITING CONFIRMATION...#"});
        testnet::sendBytes(peer, k.answer);
        for (int i = 0; i < 100 && c->transferActive; ++i) h->tick();
        EXPECT_FALSE(c->transferActive);
        expectInOrder({"#     AWAITING CONFIRMATION...#", k.shown, "#     TERMINATE.#"});
        expectPrintedInOrder({"\tCODE RECEIVED", "\tWAIT FOR CONNECTION",
                              "\t\tCONNECTION ESTABLISHED", "\t\tSEND DATA",
                              "\t\tWAIT FOR CONFIRMATION", k.printed, "\t\t\tEND"});
        EXPECT_TRUE(testnet::seesEnd(peer, 1000)) << "the socket is closed";
        close(peer);
        peer = -1;
    }
}

TEST_F(TerminalExchangeTest, DataRecvAppliesAWholeRecordConfirmsAndTheNextSaveKeepsIt) {
    const exchangetest::RecordState sender = exchangetest::senderState();
    h->markOutput();
    enter("data recv 1234");
    ASSERT_TRUE(c->transferActive);
    // Other codes, and the right digits without the zero count, change nothing.
    testnet::sendDatagram(testnet::codeDatagram("0000"), "10.77.0.1", PORT);
    testnet::sendDatagram(testnet::codeDatagram("123"), "10.77.0.1", PORT);
    testnet::sendDatagram("1234", "10.77.0.1", PORT);
    h->tick(6);
    EXPECT_FALSE(c->handshakeReceived);
    ASSERT_TRUE(handshake("1234"));
    expectInOrder(
        {"#     WAITING FOR HANDSHAKE#", "#     HANDSHAKE RECEIVED#", "#     WAITING FOR DATA#"});

    // The record split over two polls.
    const std::string message = testnet::framed(sender.record());
    testnet::sendBytes(peer, message.substr(0, 100));
    h->tick(3);
    EXPECT_TRUE(c->waitingForData);
    testnet::sendBytes(peer, message.substr(100));
    EXPECT_EQ(testnet::hex(answer(5)), "01 00 00 00 66");
    EXPECT_FALSE(c->transferActive);
    expectInOrder({"#     WAITING FOR DATA#", "#     DATA RECEIVED.#",
                   "#     SENDING CONFIRMATION...#", "#     TRANSFER COMPLETE.#"});
    expectPrintedInOrder({"\tCODE RECEIVED", "\tWAIT FOR CONNECTION", "\t\tCONNECTION ESTABLISHED",
                          "\t\tRECEIVE DATA", "\t\tSEND CONFIRMATION", "\t\tEND"});
    EXPECT_TRUE(_GLOBAL_bombs) << "the received switches are in the booleans";
    EXPECT_FALSE(_GLOBAL_waterfalls);

    enter("clear");  // every line saves
    const std::string cart = cartridge(), numbers = progress();
    for (const std::string& line : sender.cartridgeLines())
        EXPECT_NE(cart.find(line), std::string::npos) << line;
    for (const std::string& line : sender.progressLines())
        EXPECT_NE(numbers.find(line), std::string::npos) << line;
    defaults.apply();
    enter("clear");
}

TEST_F(TerminalExchangeTest, ARefusedRecordIsAnsweredWithZeroAndChangesNoSave) {
    const std::string record = exchangetest::senderState().record();
    struct Case {
        const char* name;
        std::string message;
        std::string answer;
        const char* shown;
        std::vector<std::string> printed;  // after the record's arrival
    };
    const std::vector<std::string> refused = {"\t\tCONNECTION ESTABLISHED", "\t\tRECEIVE DATA",
                                              "\t\tINVALID DATA", "\t\tEND", "\t\tRECORD REFUSED"};
    // The sender's name given one byte more than a record may carry.
    std::string longName = record;
    const std::string name = exchangetest::senderState().name;
    const size_t at = longName.find(name);
    const std::string over(SAVE_RECORD_MAX_STRING + 1, 'N');
    longName.replace(at - 4, 4 + name.size(), std::string("\x41\0\0\0", 4) + over);
    const std::vector<Case> cases = {
        // clang-format off
        {"truncated", testnet::framed(record.substr(0, record.size() - 3)), "01 00 00 00 00", "#     DATA ERROR.#", refused},
        {"name over the bound", testnet::framed(longName), "01 00 00 00 00", "#     DATA ERROR.#", refused},
        {"padded", testnet::framed(record + "x"), "01 00 00 00 00", "#     DATA ERROR.#", refused},
        {"empty", testnet::framed(""), "01 00 00 00 00", "#     DATA ERROR.#", refused},
        {"oversized length", std::string("\x01\x00\x10\x00", 4) + record, "", "#     CONNECTION LOST.#", {"\t\tCONNECTION LOST"}},
        // clang-format on
    };
    enter("clear");
    const std::string cartBefore = cartridge(), numbersBefore = progress();
    for (const Case& k : cases) {
        c->text.clear();
        enter("data recv 4321");
        ASSERT_TRUE(handshake("4321")) << k.name;
        h->markOutput();
        testnet::sendBytes(peer, k.message);
        if (!k.answer.empty()) {
            EXPECT_EQ(testnet::hex(answer(5)), k.answer) << k.name;
        }
        for (int i = 0; i < 100 && c->transferActive; ++i) h->tick();
        EXPECT_FALSE(c->transferActive) << k.name;
        expectInOrder({"#     WAITING FOR DATA#", k.shown, "#     TERMINATE.#"});
        {
            SCOPED_TRACE(k.name);
            expectPrintedInOrder(k.printed);
        }
        EXPECT_EQ(c->text.find("DATA RECEIVED"), std::string::npos) << k.name;
        EXPECT_TRUE(testnet::seesEnd(peer, 1000)) << k.name;
        close(peer);
        peer = -1;
        enter("clear");
        EXPECT_EQ(cartridge(), cartBefore) << k.name;
        EXPECT_EQ(progress(), numbersBefore) << k.name;
    }
}

// An app that resets the connection (its copy crashed) while the console
// waits for the record or for the confirmation ends the transfer as a
// close does, and leaves the saves alone.
TEST_F(TerminalExchangeTest, APeerThatResetsMidTransferEndsItWithConnectionLost) {
    const std::string message = testnet::framed(exchangetest::senderState().record());
    enter("clear");
    const std::string cartBefore = cartridge(), numbersBefore = progress();
    for (const char* command : {"data recv 8642", "data send 8642"}) {
        c->text.clear();
        enter(command);
        ASSERT_TRUE(handshake("8642")) << command;
        if (command[5] == 'r')
            testnet::sendBytes(peer, message.substr(0, message.size() / 2));
        else
            EXPECT_EQ(answer(4 + defaults.record().size()).size(), 4 + defaults.record().size())
                << command;
        h->tick(2);
        linger abort = {1, 0};
        setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        close(peer);
        peer = -1;
        for (int i = 0; i < 100 && c->transferActive; ++i) h->tick();
        EXPECT_FALSE(c->transferActive) << command;
        expectInOrder({"#     CONNECTION LOST.#", "#     TERMINATE.#"});
        EXPECT_FALSE(c->exchange.socket.isOpen()) << command;
        enter("clear");
        EXPECT_EQ(cartridge(), cartBefore) << command;
        EXPECT_EQ(progress(), numbersBefore) << command;
    }
}

// The exchange's clock in the tests below: it moves only when a test moves it.
std::chrono::steady_clock::time_point clockReading;
std::chrono::steady_clock::time_point testClock() { return clockReading; }

TEST_F(TerminalExchangeTest, AConnectThatGoesNowhereEndsAfterFiveSecondsWhileFramesGoOn) {
    c->exchange.now = &testClock;
    enter("data recv 5555");
    ASSERT_TRUE(testnet::sendDatagram(testnet::codeDatagram("5555"), "10.77.0.1", PORT, NOWHERE));
    for (int i = 0; i < 30 && !c->handshakeReceived; ++i) h->tick();
    ASSERT_TRUE(c->handshakeReceived);
    EXPECT_TRUE(c->exchange.socket.connecting());

    // Every frame is 100 ms on the exchange's clock: the game steps on
    // through 4.9 s of waiting, and the frame that reaches 5 s gives up.
    const int stepsBefore = _GLOBAL_steps;
    int frames = 0;
    while (c->transferActive && frames < 100) {
        clockReading += std::chrono::milliseconds(100);
        h->tick();
        ++frames;
        if (frames == 49) {
            EXPECT_TRUE(c->transferActive) << "still waiting at 4.9 s";
            EXPECT_TRUE(c->exchange.socket.connecting());
        }
    }
    EXPECT_EQ(frames, 50) << "gives up at 5 s";
    EXPECT_EQ(_GLOBAL_steps - stepsBefore, 50) << "the frames go on while it waits";
    EXPECT_FALSE(c->transferActive);
    expectInOrder({"#     HANDSHAKE RECEIVED#", "#     WAITING FOR DATA#", "#     CONNECT ERROR.#",
                   "#     TERMINATE.#"});
    EXPECT_FALSE(c->exchange.socket.isOpen());

    // A blackhole route refuses the connect at once: the same end, at once.
    ASSERT_EQ(testnet::ip("route add blackhole 10.98.0.0/24"), 0);
    c->text.clear();
    enter("data send 5555");
    ASSERT_TRUE(
        testnet::sendDatagram(testnet::codeDatagram("5555"), "10.77.0.1", PORT, "10.98.0.5"));
    for (int i = 0; i < 30 && c->transferActive; ++i) h->tick();
    EXPECT_FALSE(c->transferActive);
    expectInOrder({"#     WAIT FOR CONNECT#", "#     CONNECT ERROR.#", "#     TERMINATE.#"});
    EXPECT_EQ(c->text.find("DATA SENT"), std::string::npos);
}

// Nothing listens where the code came from: the connect is refused, and
// both directions end at once (the clock standing still) with a connect error.
TEST_F(TerminalExchangeTest, ARefusedConnectEndsAtOnceWithAConnectError) {
    close(server);
    server = -1;
    for (const char* command : {"data send 6666", "data recv 6666"}) {
        SCOPED_TRACE(command);
        c = console();
        ASSERT_NE(c, nullptr);
        c->exchange.now = &testClock;
        c->text.clear();
        enter(command);
        ASSERT_TRUE(testnet::sendDatagram(testnet::codeDatagram("6666"), "10.77.0.1", PORT));
        for (int i = 0; i < 30 && c->transferActive; ++i) h->tick();
        EXPECT_FALSE(c->transferActive);
        expectInOrder({"#     HANDSHAKE RECEIVED#", "#     CONNECT ERROR.#", "#     TERMINATE.#"});
        EXPECT_EQ(c->text.find("DATA SENT"), std::string::npos);
        EXPECT_EQ(c->text.find("DATA RECEIVED"), std::string::npos);
        EXPECT_FALSE(c->exchange.socket.isOpen());
    }
}

// A sharing app that goes away after the record, before its confirmation:
// the connection is lost, and nothing is confirmed.
TEST_F(TerminalExchangeTest, AnAppThatClosesBeforeTheConfirmationIsALostConnection) {
    enter("data send 4321");
    ASSERT_TRUE(handshake("4321"));
    EXPECT_EQ(answer(347).size(), 347u);
    close(peer);
    peer = -1;
    for (int i = 0; i < 100 && c->transferActive; ++i) h->tick();
    EXPECT_FALSE(c->transferActive);
    expectInOrder(
        {"#     AWAITING CONFIRMATION...#", "#     CONNECTION LOST.#", "#     TERMINATE.#"});
    EXPECT_EQ(c->text.find("CONFIRMED"), std::string::npos);
    EXPECT_FALSE(c->exchange.socket.isOpen());
}

TEST_F(TerminalExchangeTest, EscInEveryStageClosesBothSockets) {
    struct Stage {
        const char* name;
        const char* command;
        bool handshake;
        const char* from;
        size_t readFirst;  // bytes the stand-in reads before Esc
    };
    const std::vector<Stage> stages = {
        {"listening", "data recv 1111", false, nullptr, 0},
        {"connecting", "data recv 1111", true, NOWHERE, 0},
        {"waiting for data from a silent peer", "data recv 1111", true, nullptr, 0},
        {"waiting for the confirmation", "data send 1111", true, nullptr, 347},
    };
    for (const Stage& s : stages) {
        c = console();
        if (c == nullptr) {
            h->tapKey(KEY_BACKSPACE);
            h->tick(6);
            c = console();
        }
        ASSERT_NE(c, nullptr) << s.name;
        enter(s.command);
        ASSERT_TRUE(c->transferActive) << s.name;
        if (s.handshake && s.from) {
            testnet::sendDatagram(testnet::codeDatagram("1111"), "10.77.0.1", PORT, s.from);
            for (int i = 0; i < 30 && !c->handshakeReceived; ++i) h->tick();
            EXPECT_TRUE(c->exchange.socket.connecting()) << s.name;
        } else if (s.handshake) {
            ASSERT_TRUE(handshake("1111")) << s.name;
            if (s.readFirst) {
                EXPECT_EQ(answer(s.readFirst).size(), s.readFirst) << s.name;
            }
            h->tick(30);
            EXPECT_TRUE(c->transferActive) << s.name << ": no time limit while connected";
        }
        EXPECT_TRUE(c->exchange.receiver.isOpen() || c->exchange.socket.isOpen()) << s.name;
        h->tapKey(KEY_ESC);
        h->tick();
        EXPECT_FALSE(c->transferActive) << s.name;
        EXPECT_TRUE(c->closing) << s.name;
        EXPECT_FALSE(c->exchange.receiver.isOpen()) << s.name;
        EXPECT_FALSE(c->exchange.socket.isOpen()) << s.name;
        if (peer >= 0) {
            EXPECT_TRUE(testnet::seesEnd(peer, 1000)) << s.name;
            close(peer);
            peer = -1;
        }
        c->instance_destroy();
        h->tick(2);
        c = nullptr;
    }
}

}  // namespace
