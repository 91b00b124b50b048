// The engine's sockets against plain test sockets, in a network namespace
// of the test's own: the framing decoder on bytes alone, the bytes of a
// message on the wire both ways (split over polls, two in one packet, empty,
// oversized), connected() and the connect's log lines in their order, the
// listener's accepted sockets, no SIGPIPE, datagrams with their sender's
// text, and the adapter and broadcast addresses of a /24, a /16 and a
// loopback alias.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "Orvex-Buffer.h"
#include "Orvex-MessageFramer.h"
#include "Orvex-Socket.h"
#include "harness/TestNetwork.h"

namespace {

// Drives the engine's TCP, UDP and framing code from one side while plain sockets in the same
// process play the other, and compares bytes, return values and printed lines. Since both ends
// live in one thread, the engine's calls must not block: tests poll them in bounded loops, and
// often wait on the engine's own descriptor until bytes or a close have arrived before calling
// receive(). A null answer then says something about the engine and not about timing. The Sockets
// tests share one network and this port, so each closes its listener when done; the others need no
// network or make their own.
constexpr unsigned short PORT = 9044;

class Sockets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        networkError = testnet::enterPrivateNetwork("10.77.0.1/24", "10.77.0.2/24");
    }
    void SetUp() override { ASSERT_EQ(networkError, "") << "no private test network"; }

    // An engine socket connected to a plain listener; `peer` is the plain side.
    std::unique_ptr<Orvex::TCPSocket> connectedPair(int& peer) {
        // The listener has to exist before the connect, or the connect would be refused.
        const int server = testnet::listenOn(PORT);
        EXPECT_GE(server, 0);
        auto socket = std::make_unique<Orvex::TCPSocket>();
        socket->connect("127.0.0.1", PORT);
        // The connect is non-blocking and completes in pollConnect(). The rounds are bounded so
        // that a connect that hangs cannot hang the suite.
        for (int i = 0; i < 1000 && socket->connecting(); ++i) {
            testnet::readable(server, 5);
            socket->pollConnect();
        }
        peer = accept(server, nullptr, nullptr);
        // Closing the listener frees the port for the next test and leaves the accepted connection
        // open.
        close(server);
        return socket;
    }

    static std::string networkError;
};
std::string Sockets::networkError;

std::string payloadOf(Orvex::Buffer* b) {
    // An empty buffer may have no bytes at all, and a string must not be made from a null pointer.
    // The explicit length keeps zero bytes inside the payload.
    return std::string(b->getbytes() ? b->getbytes() : "", b->getlength());
}

// Polls until a message comes (5 s at the most).
Orvex::Buffer* receiveSoon(Orvex::TCPSocket& s) {
    for (int i = 0; i < 2500; ++i) {
        // The caller owns the buffer, which is why the tests wrap the answer in a unique_ptr.
        if (Orvex::Buffer* b = s.receive()) return b;
        usleep(2000);
    }
    return nullptr;
}

// n bytes that differ from their neighbours all along.
std::string varied(size_t n) {
    std::string t(n, '\0');
    // Steps of 7 alone would repeat every 256 bytes. The i / 251 term breaks that: byte 0 is 0,
    // while byte 256 is 1792 + 1 = 1793, which is 1 modulo 256. Data shifted by 256 bytes is
    // therefore noticed.
    for (size_t i = 0; i < n; ++i) t[i] = char(i * 7 + i / 251);
    return t;
}

TEST(MessageFramer, DeliversWholeMessagesFromAnySplitAndRefusesOversizedLengths) {
    // `chunks` are fed one after another as separate reads would be, and `messages` is what must
    // come out, in order. `oversized` says whether the decoder must end up refusing the stream.
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<std::string> messages;
        bool oversized;
    };
    const std::string two = testnet::framed("ab") + testnet::framed("cde");
    // Lengths are four bytes, lowest first: 00 00 10 00 is 0x100000 = 1048576, the limit itself,
    // and 01 00 10 00 is one more. Read that way, 00 00 00 03 is 3 << 24 = 50331648 and is
    // refused. In the 259 case the first chunk brings 100 payload bytes and the second the other
    // 159 and one byte of a next length, which must yield no message.
    const std::vector<Case> cases = {
        // clang-format off
        {"one piece", {testnet::framed("hello")}, {"hello"}, false},
        {"byte by byte", {"\x02", std::string(1, '\0'), std::string(1, '\0'), std::string(1, '\0'), "x", "y"}, {"xy"}, false},
        {"length then payload later", {std::string("\x03\0\0\0", 4), "", "a", "bc"}, {"abc"}, false},
        {"two in one piece", {two}, {"ab", "cde"}, false},
        {"empty message", {std::string(4, '\0')}, {""}, false},
        {"exactly the limit", {std::string("\x00\x00\x10\x00", 4)}, {}, false},
        {"one over the limit", {std::string("\x01\x00\x10\x00", 4) + "zz"}, {}, true},
        {"far over the limit", {std::string("\xff\xff\xff\xff", 4)}, {}, true},
        // Each byte of the length on its own, the payload's bytes all
        // different and a message after it: a length misread by a byte (or
        // big-endian) would part the stream elsewhere.
        {"256: byte 1 alone", {std::string("\0\x01\0\0", 4) + varied(256) + testnet::framed("next")}, {varied(256), "next"}, false},
        {"65536: byte 2 alone", {std::string("\0\0\x01\0", 4) + varied(65536) + testnet::framed("next")}, {varied(65536), "next"}, false},
        {"2^24: byte 3 alone", {std::string("\0\0\0\x01", 4) + testnet::framed("")}, {}, true},
        {"3 big-endian", {std::string("\0\0\0\x03", 4) + "abc"}, {}, true},
        {"259, the payload split", {std::string("\x03\x01\0\0", 4) + varied(100), varied(259).substr(100) + "\x01"}, {varied(259)}, false},
        {"the limit itself, then a message", {std::string("\0\0\x10\0", 4) + varied(1 << 20) + testnet::framed("z")}, {varied(1 << 20), "z"}, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        Orvex::MessageFramer framer;
        std::vector<std::string> got;
        bool oversized = false;
        for (const std::string& chunk : c.chunks) {
            size_t at = 0;
            // The second condition matters when a chunk's last byte completes a message: nothing
            // is left to feed, yet the message has still to be taken.
            while (at < chunk.size() || (framer.state() == Orvex::MessageFramer::State::Complete)) {
                // A finished message is taken before more is fed, so one chunk with two messages
                // yields both in order.
                if (framer.state() == Orvex::MessageFramer::State::Complete) {
                    got.push_back(framer.take());
                    continue;
                }
                if (framer.state() == Orvex::MessageFramer::State::Oversized) {
                    oversized = true;
                    break;
                }
                // feed() answers how many bytes it took, which may be fewer than offered; the rest
                // is offered again on the next round.
                at += framer.feed(chunk.data() + at, chunk.size() - at);
            }
        }
        // A bad length that ends its chunk leaves the loop before the check inside has seen it, as
        // four ff bytes do.
        if (framer.state() == Orvex::MessageFramer::State::Oversized) oversized = true;
        EXPECT_EQ(got, c.messages) << c.name;
        EXPECT_EQ(oversized, c.oversized) << c.name;
    }
}

TEST_F(Sockets, MessagesGoOnTheWireAsLengthThenPayload) {
    int peer = -1;
    auto socket = connectedPair(peer);
    ASSERT_GE(peer, 0);
    EXPECT_TRUE(socket->connected());
    Orvex::Buffer message;
    message.setmode(Orvex::Buffer::WRITE);
    message.writestring("1234");
    EXPECT_TRUE(socket->send(&message));
    // The outer length 8 covers the payload, which is the string's own length 4 in four bytes and
    // then its four characters.
    EXPECT_EQ(testnet::hex(testnet::readSome(peer, 12, 1000)),
              "08 00 00 00 04 00 00 00 31 32 33 34");
    Orvex::Buffer empty;
    EXPECT_TRUE(socket->send(&empty));
    // An empty message is still a message: its length of zero goes out with nothing behind it.
    EXPECT_EQ(testnet::hex(testnet::readSome(peer, 4, 1000)), "00 00 00 00");
    close(peer);
}

TEST_F(Sockets, ReceiveDeliversOneWholeMessagePerCallWhateverThePackets) {
    int peer = -1;
    auto socket = connectedPair(peer);
    ASSERT_GE(peer, 0);
    EXPECT_EQ(socket->receive(), nullptr) << "nothing waiting";
    // A null from receive() can mean that nothing is there yet or that the peer has gone;
    // connected() is what tells the two apart.
    EXPECT_TRUE(socket->connected()) << "quiet is not closed";
    const int engineEnd = testnet::otherEnd(peer);
    ASSERT_GE(engineEnd, 0);

    // Split over polls: the length, then the payload in two parts, each
    // there to be read before the receive.
    testnet::sendBytes(peer, std::string("\x05\0\0\0", 4));
    // Without this wait the null below could just mean that the bytes had not arrived, and the
    // split would go untested.
    ASSERT_TRUE(testnet::bytesWaiting(engineEnd, 4, 5000));
    EXPECT_EQ(socket->receive(), nullptr);
    testnet::sendBytes(peer, "ab");
    // Two bytes, not six: the previous receive() has already taken the four of the length out of
    // the socket.
    ASSERT_TRUE(testnet::bytesWaiting(engineEnd, 2, 5000));
    EXPECT_EQ(socket->receive(), nullptr);
    testnet::sendBytes(peer, "cde");
    std::unique_ptr<Orvex::Buffer> split(receiveSoon(*socket));
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(payloadOf(split.get()), "abcde");
    // The buffer comes ready to be read from its beginning, without a setmode() by the caller.
    EXPECT_EQ(split->getmode(), Orvex::Buffer::READ);
    EXPECT_EQ(split->getcursor(), 0u);

    // Two messages and an empty one in one packet: three calls.
    testnet::sendBytes(peer, testnet::framed("one") + testnet::framed("two") + testnet::framed(""));
    std::unique_ptr<Orvex::Buffer> first(receiveSoon(*socket));
    // Called once each, without polling: all three messages were sent together, so what the first
    // call did not deliver must be there for these.
    std::unique_ptr<Orvex::Buffer> second(socket->receive());
    std::unique_ptr<Orvex::Buffer> third(socket->receive());
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(payloadOf(first.get()), "one");
    EXPECT_EQ(payloadOf(second.get()), "two");
    // Length zero in a real buffer, which is how an empty message differs from the null for no
    // message.
    EXPECT_EQ(third->getlength(), 0u);
    EXPECT_EQ(socket->receive(), nullptr);

    // The peer closes: null at once, connected() false.
    testnet::sendBytes(peer, std::string("\x09\0\0\0", 4) + "part");
    close(peer);
    // POLLRDHUP reports that the peer has closed its side. After it a single receive() must notice
    // the end, with no further polling.
    ASSERT_TRUE(testnet::sees(engineEnd, POLLRDHUP, 5000));
    EXPECT_EQ(socket->receive(), nullptr);
    EXPECT_FALSE(socket->connected());
}

TEST_F(Sockets, AnOversizedLengthClosesTheConnectionWithOneLine) {
    int peer = -1;
    auto socket = connectedPair(peer);
    ASSERT_GE(peer, 0);
    // The bytes 01 00 10 00 are 0x100001 = 1048577, one over the limit; the same number must
    // appear in the printed line.
    testnet::sendBytes(peer, std::string("\x01\x00\x10\x00", 4) + "payload");
    // Four bytes of length and seven of payload, all there before the one receive() whose output
    // is captured.
    ASSERT_TRUE(testnet::bytesWaiting(testnet::otherEnd(peer), 11, 5000));
    testing::internal::CaptureStdout();
    Orvex::Buffer* none = socket->receive();
    // The engine's lines may still sit in stdio's buffer; flushed later, they would miss the
    // capture.
    fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("1048577"), std::string::npos) << out;
    EXPECT_FALSE(socket->isOpen());
    EXPECT_FALSE(socket->connected());
    EXPECT_TRUE(testnet::seesEnd(peer, 1000));
    close(peer);
}

TEST_F(Sockets, ConnectLogsItsStepsInOrderWhenItCompletesOrFails) {
    struct Case {
        const char* name;
        bool listening;
        std::vector<std::string> inOrder;
        bool connected;
    };
    // The fragments need only follow one another, with other text allowed between them. The -1 in
    // the first case is a non-blocking read that finds nothing waiting; the refused case leaves
    // the value open.
    const std::vector<Case> cases = {
        {"completes",
         true,
         {"hello???", "STARTING TO DO THE CONNECT THING", "address: 127.0.0.1 ... port: 9044",
          "\tsuccess", "TCPSocket::connect SUCCESS on socket", "walk successful on 1th step",
          "RECV RIGHT AFTER CONNECTION RETURNS: -1"},
         true},
        {"refused",
         false,
         {"hello???", "STARTING TO DO THE CONNECT THING", "\tsuccess",
          "TCPSocket::connect tried on socket", "walk successful on 1th step",
          "RECV RIGHT AFTER CONNECTION RETURNS: "},
         false},
    };
    for (const Case& c : cases) {
        // With no listener on the port, a connect to loopback is refused.
        const int server = c.listening ? testnet::listenOn(PORT) : -1;
        Orvex::TCPSocket socket;
        // The capture spans the connect and the polling, because the lines about the outcome come
        // when the connect completes.
        testing::internal::CaptureStdout();
        socket.connect("127.0.0.1", PORT);
        for (int i = 0; i < 5000 && socket.connecting(); ++i) {
            usleep(1000);
            socket.pollConnect();
        }
        fflush(stdout);
        const std::string out = testing::internal::GetCapturedStdout();
        size_t at = 0;
        for (const std::string& line : c.inOrder) {
            // Each search starts behind the previous find, so a line printed too early counts as
            // missing. After a miss the position stays put, and the later lines can still be
            // found.
            const size_t found = out.find(line, at);
            EXPECT_NE(found, std::string::npos)
                << c.name << ": \"" << line << "\" missing or out of order in\n"
                << out;
            if (found != std::string::npos) at = found + line.size();
        }
        EXPECT_EQ(socket.connected(), c.connected) << c.name;
        Orvex::Buffer one;
        one.setmode(Orvex::Buffer::WRITE);
        one.writeuint8(1);
        // send() has to fail on a refused socket and succeed on a connected one.
        EXPECT_EQ(socket.send(&one), c.connected) << c.name;
        if (server >= 0) close(server);
    }

    Orvex::TCPSocket never;
    EXPECT_FALSE(never.connected()) << "a socket that never connected";
    EXPECT_EQ(never.receive(), nullptr);
    testing::internal::CaptureStdout();
    // One above 65535, the largest port. connect() must take a wider type than the port's own 16
    // bits, in which 65536 would become 0.
    never.connect("127.0.0.1", 65536);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello???\nMY PORT'S TOO BIG\n");
}

TEST_F(Sockets, ListenerAcceptsNonBlockingSocketsAndASendToAClosedPeerDoesNotKill) {
    Orvex::TCPListener listener;
    // A stale error is planted so that the "Success" expected below proves that listen() does not
    // print an earlier call's errno.
    errno = EACCES;  // left over from an earlier call
    testing::internal::CaptureStderr();
    listener.listen(PORT);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Success\n")
        << "the listen's error line, with none of its own calls failed";
    testing::internal::CaptureStdout();
    EXPECT_EQ(listener.accept(), nullptr);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "nothing waiting: no line";

    const int client = testnet::connectTo("127.0.0.1", PORT);
    ASSERT_GE(client, 0);
    std::unique_ptr<Orvex::TCPSocket> accepted;
    for (int i = 0; i < 5000 && !accepted; ++i) {
        // accept() answers null until the connection is there. The caller owns the socket it
        // returns.
        accepted.reset(listener.accept());
        usleep(1000);
    }
    ASSERT_NE(accepted, nullptr);
    listener.close();
    // An accepted socket counts as connected at once, without connect() or pollConnect(), and
    // outlives its listener.
    EXPECT_TRUE(accepted->connected());
    testing::internal::CaptureStdout();
    accepted->connect("127.0.0.1", PORT);
    fflush(stdout);
    // An accepted socket refuses to connect again: it prints the greeting and this one line, with
    // none of the steps of a real connect.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello???\nACCEPTED\n");
    EXPECT_EQ(accepted->receive(), nullptr) << "non-blocking: returns at once";

    // The peer goes away with a reset; sends fail instead of raising SIGPIPE.
    const int engineEnd = testnet::otherEnd(client);
    ASSERT_GE(engineEnd, 0);
    // The zero linger time turns the close below into a reset.
    linger hard = {1, 0};
    setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    close(client);
    // Until the reset has arrived the engine's sends could still succeed, so it is waited for.
    ASSERT_TRUE(testnet::sees(engineEnd, POLLERR, 5000));
    Orvex::Buffer big;
    big.setmode(Orvex::Buffer::WRITE);
    big.writestring(std::string(1000, 'x'));
    bool anyFailed = false;
    // The assignment does not short-circuit, so all three sends run. On Linux the first after a
    // reset reports the reset, and the later ones would raise SIGPIPE if the engine did not
    // suppress it, ending the whole test process.
    for (int i = 0; i < 3; ++i) anyFailed |= !accepted->send(&big);
    EXPECT_TRUE(anyFailed);
}

TEST_F(Sockets, DatagramsCarryTheirBytesAndTheSendersDottedAddress) {
    Orvex::UDPReceiver receiver;
    // Opened before anything is sent, since a datagram to a port with no receiver is lost.
    ASSERT_TRUE(receiver.open(PORT));
    char sender[Orvex::UDPReceiver::SENDER_TEXT_SIZE];
    EXPECT_EQ(receiver.receive(sender), nullptr);

    Orvex::UDPSender out;
    ASSERT_TRUE(out.open("127.0.0.1", PORT));
    Orvex::Buffer empty;
    EXPECT_FALSE(out.send(&empty)) << "an empty buffer sends nothing";
    Orvex::Buffer code;
    code.setmode(Orvex::Buffer::WRITE);
    code.writestring("0042");
    EXPECT_TRUE(out.send(&code));
    ASSERT_TRUE(testnet::sendDatagram("from v1", "10.77.0.1", PORT, "10.77.0.2"));

    std::unique_ptr<Orvex::Buffer> got;
    for (int i = 0; i < 5000 && !got; ++i, usleep(1000)) got.reset(receiver.receive(sender));
    ASSERT_NE(got, nullptr);
    // The first datagram was written with writestring() and carries its own length, so
    // readstring() undoes it. The second is bare text and is compared as a payload.
    EXPECT_EQ(got->readstring(), "0042");
    EXPECT_STREQ(sender, "127.0.0.1");
    // The loop below runs while `got` is empty; still holding the first datagram, it would end
    // before receiving.
    got.reset();
    for (int i = 0; i < 5000 && !got; ++i, usleep(1000)) got.reset(receiver.receive(sender));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(payloadOf(got.get()), "from v1");
    EXPECT_STREQ(sender, "10.77.0.2");
    out.close();
    receiver.close();
}

TEST(SendAllRecvAll, WholeCountsOrWhatCameBeforeTheClose) {
    int pair[2];
    // A connected pair inside the process, so this test needs neither the network nor a port.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    char out[6] = "hello";
    EXPECT_EQ(Orvex::sendall(pair[0], out, 5), 5);
    // Zeroed and longer than the text, so the five bytes received are followed by a terminator for
    // the comparison.
    char in[8] = {0};
    EXPECT_EQ(Orvex::recvall(pair[1], in, 5), 5);
    EXPECT_STREQ(in, "hello");
    EXPECT_EQ(Orvex::sendall(pair[0], out, 3), 3);
    close(pair[0]);
    // Three bytes, then the end of the stream: the short count is the answer, not an error.
    EXPECT_EQ(Orvex::recvall(pair[1], in, 5), 3) << "the peer closed after three";
    EXPECT_EQ(Orvex::sendall(pair[1], out, 5), -1) << "no SIGPIPE, an error";
    close(pair[1]);
    // A descriptor that is not open gives -1, unlike a close, which gives the count so far.
    EXPECT_EQ(Orvex::recvall(-1, in, 1), -1);
}

TEST(SocketAddresses, DottedTextRunsFromTheLowestByte) {
    // The first number is in the lowest byte: 192, then 168 << 8, 1 << 16 and 255 << 24. The
    // unsigned suffix keeps that last shift within range. The text is a new array that the caller
    // must free.
    std::unique_ptr<char[]> text(Orvex::Socket::uintToIP(192u | 168u << 8 | 1u << 16 | 255u << 24));
    EXPECT_STREQ(text.get(), "192.168.1.255");
}

// Its own namespace: the addresses are this test's alone.
TEST(SocketAddresses, AdaptersAndTheirBroadcastAddresses) {
    ASSERT_EQ(testnet::enterPrivateNetwork("", ""), "");
    EXPECT_TRUE(Orvex::Socket::getAdapterIPs().empty()) << "only loopback";

    // `brd +` has the ip tool set the broadcast address that follows from the prefix. The last two
    // addresses are added without it, to test what stands in when none is reported.
    ASSERT_EQ(testnet::ip("addr add 192.168.1.20/24 brd + dev v0"), 0);
    ASSERT_EQ(testnet::ip("addr add 10.78.3.4/16 brd + dev v1"), 0);
    ASSERT_EQ(testnet::ip("addr add 127.0.0.2/8 dev lo"), 0);
    ASSERT_EQ(testnet::ip("addr add 10.79.1.2/24 dev v0"), 0);
    const std::vector<uint32_t> ips = Orvex::Socket::getAdapterIPs();
    const std::vector<uint32_t> broadcasts = Orvex::Socket::getAdapterBroadcasts();
    // The two lists are read side by side, the broadcast at i belonging to the address at i, so
    // their sizes must agree.
    ASSERT_EQ(ips.size(), broadcasts.size());
    std::map<std::string, std::string> broadcastOf;
    for (size_t i = 0; i < ips.size(); ++i) {
        std::unique_ptr<char[]> a(Orvex::Socket::uintToIP(ips[i]));
        std::unique_ptr<char[]> b(Orvex::Socket::uintToIP(broadcasts[i]));
        broadcastOf[a.get()] = b.get();
    }
    const std::map<std::string, std::string> expected = {
        {"192.168.1.20", "192.168.1.255"},  // a /24
        {"10.78.3.4", "10.78.255.255"},     // a /16: 10.78.3.255 is a host there
        {"127.0.0.2", "127.0.0.255"},       // loopback reports none
        {"10.79.1.2", "10.79.1.255"},       // added without one
    };
    EXPECT_EQ(broadcastOf, expected);
}

}  // namespace

namespace {

// Ends a plain socket with a reset instead of a close.
void resetClose(int s) {
    // Lingering on, for zero seconds: close() then drops the connection with a reset.
    linger abort = {1, 0};
    setsockopt(s, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(s);
}

}  // namespace

// A reset used to look like a quiet connection to the transfers: receive
// answered null and connected() true, so they waited for ever.
TEST_F(Sockets, AResetMidMessageEndsReceivingAndConnectedKeepsItsAnswer) {
    int peer = -1;
    auto socket = connectedPair(peer);
    ASSERT_GE(peer, 0);
    EXPECT_FALSE(socket->receiveFailed());
    const int engineEnd = testnet::otherEnd(peer);
    ASSERT_GE(engineEnd, 0);
    testnet::sendBytes(peer, std::string("\x09\0\0\0", 4) + "part");
    // All eight bytes are in before the receive, so its null means an unfinished message and not
    // an empty socket.
    ASSERT_TRUE(testnet::bytesWaiting(engineEnd, 8, 5000));
    EXPECT_EQ(socket->receive(), nullptr);
    EXPECT_FALSE(socket->receiveFailed()) << "half a message is only waiting";
    resetClose(peer);
    // POLLERR shows that the reset has reached the engine's side; an earlier receive() would
    // merely find nothing waiting.
    ASSERT_TRUE(testnet::sees(engineEnd, POLLERR, 5000));
    EXPECT_EQ(socket->receive(), nullptr);
    EXPECT_TRUE(socket->receiveFailed());
    EXPECT_FALSE(socket->connected()) << "the reset reads as the end once reported";
    // The system reports a reset once and afterwards shows a plain end of stream. The second
    // receive() checks that receiveFailed() still remembers the reset.
    EXPECT_EQ(socket->receive(), nullptr);
    EXPECT_TRUE(socket->receiveFailed());
    socket->close();
    EXPECT_FALSE(socket->receiveFailed()) << "a closed socket starts afresh";
}
