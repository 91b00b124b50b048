// The sharing app in the real program, in a network namespace of the
// test's own whose adapter is 192.168.1.20/24: the keypad and the large
// digits, the growing panel and the typed log, the code datagram to the
// adapter's broadcast address, SEND's record and the confirmation byte for
// byte, RECV refusing a truncated or padded record with 0 and leaving the
// save files alone, a silent peer, and EXIT closing every socket. A plain
// socket stands in for the other copy's console. One program per process.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "SavedState.h"
#include "VANTU.h"
#include "VANTUAPP_SHARING.h"
#include "exchange/NetworkGame.h"
#include "exchange/RecordFixture.h"
#include "harness/Harness.h"
#include "harness/OsTestSupport.h"
#include "harness/SharingConsole.h"
#include "harness/TestNetwork.h"
#include "os/SharingScreen.h"

namespace {

using sharingconsole::CLEAR_KEY;
using sharingconsole::EXIT_KEY;
using sharingconsole::KeyCell;
using sharingconsole::PORT;
using sharingconsole::RECV_KEY;
using sharingconsole::SEND_KEY;

// Each case opens the app on the desktop, taps its keys, plays the other copy through a plain
// socket and then compares the app's fields and log, the bytes on the wire and the two save files.
// SetUpTestSuite starts one game that all the cases share, SetUp opens the app afresh, and
// TearDown closes the socket and taps EXIT. State therefore carries over from case to case: one
// that applies a foreign record has to put the old state back and save it. `app` holds good until
// EXIT, so a loop that exits has to open the app and look it up again. Things move when the game
// is ticked, which the shared helpers do while they wait.
class SharingAppTest : public testnet::GameInPrivateNetwork {
protected:
    static void SetUpTestSuite() {
        // Without a network the game is not started and `h` stays null; the base SetUp then fails
        // each test with the network's error.
        if (enterNetwork("192.168.1.20/24")) startGame();
    }
    void SetUp() override {
        GameInPrivateNetwork::SetUp();
        // A fatal ASSERT in the base SetUp returns from that function alone, so without this check
        // the next line would use a null `h`.
        if (HasFatalFailure()) return;
        h->tick();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, "SHARING.VANTU"));
        app = dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
        ASSERT_NE(app, nullptr);
    }
    void TearDown() override {
        if (peer >= 0) close(peer);
        peer = -1;
        // Tapped while an app is open, as a test may have left by EXIT already and the tap would
        // then land on the desktop.
        if (VANTUINSTANCE->currentApp) tap(EXIT_KEY);
        h->tick();
    }

    static void tap(KeyCell k) { sharingconsole::tap(*h, k); }
    static void typeCode(const std::string& code) { sharingconsole::typeCode(*h, code); }
    bool connectAsConsole() {
        peer = sharingconsole::connectAsConsole(*h, *app);
        // Both ends must be there: our socket connected, and the app holding the connection it
        // accepted.
        return peer >= 0 && app->peer != nullptr;
    }
    std::string answer(size_t n) { return sharingconsole::answer(*h, peer, n); }
    void tickUntilLogged(const std::string& text) {
        // An EXPECT, so that a missing line prints the whole log and the test still runs on to its
        // clean-up.
        EXPECT_TRUE(sharingconsole::tickUntilLogged(*h, *app, text)) << app->log;
    }
    // Both save files in one string, so one comparison before and after shows a change in either.
    std::string saves() { return cartridge() + progress(); }

    // Belongs to the game, not to the test.
    VANTUAPP_SHARING* app = nullptr;
    int peer = -1;
};

TEST_F(SharingAppTest, KeypadKeepsTheLastFourDigitsAndAShortCodeStartsNothing) {
    // The screen comparison reads what a frame has drawn, hence a tick before it here and again
    // after the typing.
    h->tick();
    EXPECT_EQ(sharingscreen::keypad("").differences(*h), "") << "as opened";
    // Five digits typed: the last four stand in large digits at columns -1,
    // 7, 15 and 23 (rows 4 to 13).
    typeCode("12345");
    EXPECT_EQ(app->code, "2345");
    h->tick();
    EXPECT_EQ(sharingscreen::keypad("2345").differences(*h), "");
    tap(CLEAR_KEY);
    EXPECT_EQ(app->code, "");
    typeCode("123");
    tap(RECV_KEY);
    EXPECT_EQ(app->exchangeMode, 'X') << "three digits are not a code";
    EXPECT_EQ(app->listener, nullptr);
}

TEST_F(SharingAppTest, SendBroadcastsTheCodeGrowsThePanelAndSendsTheRecord) {
    // Bound before SEND is tapped, so that the first datagram is not missed.
    testnet::DatagramCatcher catcher(PORT);
    ASSERT_GE(catcher.s, 0);
    typeCode("2345");
    h->markOutput();
    tap(SEND_KEY);
    ASSERT_EQ(app->exchangeMode, 'S');
    EXPECT_EQ(app->panelHeight, 17);
    std::string bytes, source, destination;
    ASSERT_TRUE(catcher.next(bytes, source, destination, 1000));
    // A string as the buffer writes it: its length 4 in four bytes, lowest first, then the ASCII
    // digits 2345.
    EXPECT_EQ(testnet::hex(bytes), "04 00 00 00 32 33 34 35");
    EXPECT_EQ(destination, "192.168.1.255");
    EXPECT_EQ(source, "192.168.1.20");

    // The panel grows one row a frame to 36; the log types one character every other frame.
    h->tick(18);
    EXPECT_EQ(app->panelHeight, 35);
    h->tick();
    EXPECT_EQ(app->panelHeight, 36) << "19 frames after SEND";
    h->tick(5);
    EXPECT_EQ(app->panelHeight, 36);
    EXPECT_EQ(app->lines[0], "") << "row 1 stays empty";
    EXPECT_FALSE(app->lines[1].empty());
    // rfind from position 0 answers 0 when the typed part is a beginning of the full line. How far
    // the typing has come is left open.
    EXPECT_EQ(std::string("APPLICATION INITALIZED...").rfind(app->lines[1], 0), 0u)
        << app->lines[1];
    // Datagrams of the earlier frames would satisfy the next check, so they are thrown away and a
    // single tick has to produce a new one.
    catcher.drain();
    h->tick();
    EXPECT_TRUE(catcher.next(bytes, source, destination, 200)) << "the code goes out every frame";

    // The game's own writer on the state as it stands gives the bytes SEND ought to send; record()
    // leaves that state as it was.
    const std::string expected = exchangetest::RecordState::current().record();
    ASSERT_TRUE(connectAsConsole());
    EXPECT_EQ(app->listener, nullptr) << "one connection, then the listener is gone";
    EXPECT_TRUE(app->senders.empty()) << "the senders close on the connection";
    const std::string sent = answer(4 + expected.size());
    // 0x157 = 343, the record's length, so the whole message is 4 + 343 = 347 bytes. Other tests
    // here read that number directly, and a change to the record's size must change them too.
    EXPECT_EQ(testnet::hex(sent.substr(0, 4)), "57 01 00 00");
    EXPECT_EQ(sent.substr(4), expected);
    // One message of length 1 whose byte 0x66 is the confirmation. The explicit 5 is needed
    // because a string made from the bare literal would stop at its first zero.
    testnet::sendBytes(peer, std::string("\x01\0\0\0\x66", 5));
    tickUntilLogged("#FAREWELL HANDSHAKE RECEIVED...##CONNECTION TERMINATED...#");
    EXPECT_EQ(app->peer, nullptr);
    EXPECT_TRUE(testnet::seesEnd(peer, 1000));
}

TEST_F(SharingAppTest, AnAnswerOtherThanTheConfirmationIsAHandshakeError) {
    typeCode("2345");
    tap(SEND_KEY);
    ASSERT_TRUE(connectAsConsole());
    answer(347);
    // Well framed but with 0x05 for its one byte, so the answer's value is what gets refused and
    // not its framing.
    testnet::sendBytes(peer, std::string("\x01\0\0\0\x05", 5));
    tickUntilLogged("#HANDSHAKE ERROR...##CONNECTION TERMINATED...#");
    EXPECT_EQ(app->log.find("FAREWELL"), std::string::npos);
}

// A console that goes away before the record (RECV) or before its
// confirmation (SEND) is a lost connection, not a success.
TEST_F(SharingAppTest, APeerThatClosesFirstIsALostConnection) {
    struct Case {
        const char* name;
        const KeyCell* key;
        size_t readFirst;  // bytes the stand-in reads before it closes
    };
    const std::vector<Case> cases = {{"before the record", &RECV_KEY, 0},
                                     {"before the confirmation", &SEND_KEY, 347}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // SetUp opened the app for the first case; the EXIT that ends each round closes it, so
        // later rounds open it again.
        if (!VANTUINSTANCE->currentApp) {
            ASSERT_TRUE(ostest::tapDesktopEntry(*h, "SHARING.VANTU"));
            app = dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
            ASSERT_NE(app, nullptr);
        }
        typeCode("8642");
        tap(*k.key);
        ASSERT_TRUE(connectAsConsole());
        // The app's record is read to its last byte before the close. Closing a TCP socket with
        // unread bytes sends a reset on Linux, which is a different ending with a test of its own.
        EXPECT_EQ(answer(k.readFirst).size(), k.readFirst);
        close(peer);
        peer = -1;
        tickUntilLogged("#CONNECTION LOST...#");
        EXPECT_EQ(app->peer, nullptr);
        EXPECT_EQ(app->log.find("TRANSFER COMPLETE"), std::string::npos);
        EXPECT_EQ(app->log.find("FAREWELL"), std::string::npos);
        tap(EXIT_KEY);
        h->tick();
    }
}

TEST_F(SharingAppTest, RecvRefusesARecordThatIsNotWholeWithZeroAndSavesNothingOfIt) {
    const std::string record = exchangetest::senderState().record();
    struct Case {
        const char* name;
        std::string record;
    };
    // 200 of the 343 bytes, then 345. framed() gives each the length it really has, so the message
    // arrives whole and the record's size is what must be refused.
    const std::vector<Case> cases = {{"truncated", record.substr(0, 200)},
                                     {"padded", record + std::string(2, '\0')}};
    for (const Case& k : cases) {
        if (!VANTUINSTANCE->currentApp) {
            ASSERT_TRUE(ostest::tapDesktopEntry(*h, "SHARING.VANTU"));
            app = dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
        }
        // EXIT writes the files from the state in memory. Saving first makes files and memory
        // agree, so any later difference comes from the exchange.
        saveData();
        const std::string before = saves();
        const std::string name = _GLOBAL_PlayerName;
        typeCode("7777");
        tap(RECV_KEY);
        ASSERT_TRUE(connectAsConsole()) << k.name;
        testnet::sendBytes(peer, testnet::framed(k.record));
        // A message of one byte, 0, where an accepted record is answered with 0x66.
        EXPECT_EQ(testnet::hex(answer(5)), "01 00 00 00 00") << k.name;
        tickUntilLogged("#DATA ERROR...#");
        EXPECT_EQ(app->log.find("TRANSFER COMPLETE"), std::string::npos) << k.name;
        EXPECT_EQ(_GLOBAL_PlayerName, name) << k.name;
        close(peer);
        peer = -1;
        tap(EXIT_KEY);  // the close saves
        EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
        EXPECT_EQ(saves(), before) << k.name;
        h->tick();
    }
}

TEST_F(SharingAppTest, RecvAppliesAWholeRecordAndExitSavesIt) {
    // Taken before the exchange, since the record received overwrites the state that the rest of
    // the suite runs on.
    const exchangetest::RecordState kept = exchangetest::RecordState::current();
    const exchangetest::RecordState sender = exchangetest::senderState();
    typeCode("7777");
    tap(RECV_KEY);
    ASSERT_TRUE(connectAsConsole());
    const std::string message = testnet::framed(sender.record());
    // The first ten bytes are the length and six bytes of the record. The two ticks let the app
    // meet the unfinished message before the rest comes.
    testnet::sendBytes(peer, message.substr(0, 10));
    h->tick(2);
    testnet::sendBytes(peer, message.substr(10));
    EXPECT_EQ(testnet::hex(answer(5)), "01 00 00 00 66");
    tickUntilLogged("#DATA RECEIVED.##SENDING CONFIRMATION...##TRANSFER COMPLETE.#");
    tap(EXIT_KEY);
    const std::string cart = file(h->root() + "/dat/o_o.ini"),
                      numbers = file(h->gameFolder() + "/readme.ini");
    for (const std::string& line : sender.cartridgeLines())
        EXPECT_NE(cart.find(line), std::string::npos) << line;
    for (const std::string& line : sender.progressLines())
        EXPECT_NE(numbers.find(line), std::string::npos) << line;
    // Puts back both the memory and the files, or later tests would start from the sender's state.
    kept.apply();
    saveData();
}

// A console that resets the connection mid-transfer (its copy crashed)
// ends the transfer as a close does; nothing of a half record is kept.
TEST_F(SharingAppTest, APeerThatResetsMidTransferEndsItWithConnectionLost) {
    const std::string message = testnet::framed(exchangetest::senderState().record());
    for (const KeyCell mode : {RECV_KEY, SEND_KEY}) {
        // The two keys are told apart by their column alone, which holds as long as they do not
        // share one.
        const char* name = mode.col == RECV_KEY.col ? "recv" : "send";
        if (!VANTUINSTANCE->currentApp) {
            ASSERT_TRUE(ostest::tapDesktopEntry(*h, "SHARING.VANTU"));
            app = dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
        }
        saveData();
        const std::string before = saves();
        const std::string playerName = _GLOBAL_PlayerName;
        typeCode("2468");
        tap(mode);
        ASSERT_TRUE(connectAsConsole()) << name;
        if (mode.col == RECV_KEY.col) {
            // Half of 347 is 173: the length and 169 bytes of the record, so the app is waiting
            // inside a message when the reset comes.
            testnet::sendBytes(peer, message.substr(0, message.size() / 2));
        } else {
            EXPECT_GE(answer(4).size(), 4u) << name << ": the app's record comes first";
        }
        h->tick(2);
        // Linger on with a time of zero makes close() send a reset instead of the ordinary end of
        // the stream.
        linger abort = {1, 0};
        setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        close(peer);
        peer = -1;
        tickUntilLogged("#CONNECTION LOST...#");
        EXPECT_EQ(app->peer, nullptr) << name;
        // The sum checks both waits at once: after the loss neither may be left standing.
        EXPECT_EQ(app->awaitingData + app->awaitingConfirmation, 0) << name;
        EXPECT_EQ(_GLOBAL_PlayerName, playerName) << name;
        tap(EXIT_KEY);
        EXPECT_EQ(saves(), before) << name;
        h->tick();
    }
}

TEST_F(SharingAppTest, ASilentPeerKeepsItWaitingAndExitClosesEverySocket) {
    testnet::DatagramCatcher catcher(PORT);
    typeCode("1357");
    tap(RECV_KEY);
    h->tick(3);
    tap(EXIT_KEY);
    // Datagrams sent before EXIT may still be queued. They are dropped, so one caught after the
    // next three frames would come from a sender still open.
    catcher.drain();
    h->tick(3);
    std::string bytes, source, destination;
    EXPECT_FALSE(catcher.next(bytes, source, destination, 100)) << "no code after EXIT";
    EXPECT_LT(testnet::connectTo("127.0.0.1", PORT), 0) << "the listener is closed";

    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "SHARING.VANTU"));
    // EXIT ended the earlier launch, so the pointer has to be taken again from the new one.
    app = dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->code, "") << "a new launch starts from idle";
    typeCode("1357");
    tap(RECV_KEY);
    ASSERT_TRUE(connectAsConsole());
    h->tick(60);
    EXPECT_EQ(app->awaitingData, 1) << "no time limit";
    // TearDown finds no open app after this and merely closes the peer, whose end has been seen by
    // then.
    tap(EXIT_KEY);
    EXPECT_TRUE(testnet::seesEnd(peer, 1000));
}

TEST_F(SharingAppTest, AFullLogStartsAgainWithCommandBufferFull) {
    typeCode("2468");
    tap(SEND_KEY);
    std::string many;
    // Seventeen short lines, 51 characters, put straight into the log to fill it without waiting
    // for an exchange to write that much.
    for (int i = 0; i < 17; ++i) many += "#L#";
    app->log += many + "#REST#";
    bool seen = false;
    // At one character every other frame, 400 frames type about 200 characters, well beyond the
    // lines added here.
    for (int i = 0; i < 400 && !seen; ++i) {
        h->tick();
        if (app->log.rfind("#COMMAND BUFFER FULL#", 0) == 0) {
            seen = true;
            // The notice is 21 characters long with its two marks. It counts as typed already when
            // it appears, so typing goes on with the rest behind it.
            EXPECT_EQ(app->typedCount, 21);
        }
    }
    EXPECT_TRUE(seen) << app->log;
    EXPECT_NE(app->log.find("REST"), std::string::npos) << "the untyped rest follows";
}

}  // namespace
