// Orvex sockets: TCP connections carrying whole messages (a 4-byte
// little-endian length, then the payload; see Orvex-MessageFramer.h), a TCP
// listener, and UDP datagram senders and receivers, all over BSD sockets and
// polled once per frame without waiting. Even the connect does not wait: it
// is started by connect() and carried on by pollConnect(). Every step logs on
// standard output; system errors go to standard error with their text.
// Depends on Orvex::Buffer.
#pragma once

#include <netdb.h>
#include <sys/socket.h>

#include <cstdint>
#include <vector>

#include "Orvex-MessageFramer.h"

namespace Orvex {

class Buffer;

// Sends all n bytes (answers n) or answers -1 at the first error; a send
// that would have to wait counts as an error. Never raises SIGPIPE.
int sendall(int descriptor, char* bytes, int n);
// Receives n bytes (answers n), -1 at the first error, or the count so far
// when the peer has closed the connection.
int recvall(int descriptor, char* bytes, int n);

class TCPSocket {
public:
    TCPSocket();
    // An accepted connection on `descriptor` with its peer address.
    TCPSocket(int descriptor, sockaddr address, int length);
    ~TCPSocket();
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;

    // Starts connecting to host (IPv4) on port without waiting; the walk over
    // the resolved addresses goes on in pollConnect(). Logs every step.
    void connect(const char* host, unsigned port);
    // The connect is still under way.
    bool connecting() const { return walking; }
    // Carries a connect on as far as it can go without waiting.
    void pollConnect();
    // Ends a connect that is still under way as failed (timed out).
    void giveUpConnect();

    // True while the connection is up and the peer has not closed it; false
    // for a socket that never connected or is still connecting.
    bool connected();
    // Sends one message; true when all of it went out.
    bool send(Buffer* message);
    // The next complete message (new buffer, READ mode, owned by the caller)
    // or null; never waits. A message announced longer than
    // MessageFramer::MAX_MESSAGE closes the connection.
    Buffer* receive();
    // A receive failed with a system error (the peer reset the connection):
    // nothing more will come, though connected() may still answer true.
    bool receiveFailed() const { return receiveError; }
    // Closes the descriptor (a connect under way is given up first).
    void close();
    // The descriptor is open.
    bool isOpen() const { return descriptor >= 0; }

    // The first IPv4 address of this machine's host name, or null. Logs the
    // names and addresses found.
    const char* getipaddress();

private:
    void tryAddresses();
    void attemptFailed(int error);
    void attemptSucceeded();
    void finishWalk();

    addrinfo hints;
    bool accepted = false;
    sockaddr peerAddress;
    int peerAddressLength = 0;
    int descriptor = -1;

    bool walking = false;         // a connect is under way
    bool attemptPending = false;  // the current address's connect is in progress
    bool madeConnection = false;  // a connect succeeded (or the socket was accepted)
    bool peerClosed = false;
    bool receiveError = false;  // a receive failed other than for want of data
    addrinfo* walkList = nullptr;
    addrinfo* walkEntry = nullptr;
    int walkStep = 0;
    MessageFramer framer;
};

class TCPListener {
public:
    ~TCPListener();
    // A non-blocking listening socket on every local IPv4 address.
    void listen(unsigned port);
    // A new accepted connection (owned by the caller) or null; never waits.
    TCPSocket* accept();
    void close();

private:
    int descriptor = -1;
};

class UDPSender {
public:
    ~UDPSender();
    // Resolves host and port and opens a non-blocking socket that may broadcast.
    bool open(const char* host, unsigned short port);
    // One datagram of the buffer's bytes; false when it failed or the buffer is empty.
    bool send(Buffer* message);
    void close();
    bool isOpen() const { return descriptor >= 0; }

private:
    char host[32] = {0};
    char portText[32] = {0};
    addrinfo hints;
    addrinfo* list = nullptr;
    addrinfo* entry = nullptr;
    int status = 0;
    int descriptor = -1;
};

class UDPReceiver {
public:
    // Room the sender's address text needs in receive().
    static constexpr int SENDER_TEXT_SIZE = 46;

    ~UDPReceiver();
    // Binds a non-blocking IPv4 datagram socket to the port on all addresses.
    bool open(unsigned short port);
    // The next waiting datagram (new buffer, owned by the caller) or null.
    // When senderText is given (SENDER_TEXT_SIZE bytes), the sender's dotted
    // address is written into it.
    Buffer* receive(char* senderText);
    void close();
    bool isOpen() const { return descriptor >= 0; }

private:
    char portText[32] = {0};
    addrinfo hints;
    addrinfo* list = nullptr;
    addrinfo* entry = nullptr;
    int status = 0;
    sockaddr_storage lastSender;
    int lastSenderLength = 0;
    int descriptor = -1;
};

namespace Socket {

// New 16-byte dotted text of an IPv4 address held in network order (the
// first number in the lowest byte); the caller deletes it with delete[].
char* uintToIP(unsigned address);
// The IPv4 address of every interface, in the system's order, except 127.0.0.1.
std::vector<uint32_t> getAdapterIPs();
// One broadcast address per address of getAdapterIPs, same order: the
// interface's own broadcast address where the system reports one, else the
// address with its last number set to 255.
std::vector<uint32_t> getAdapterBroadcasts();

}  // namespace Socket

}  // namespace Orvex
