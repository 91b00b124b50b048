// Orvex sockets. See Orvex-Socket.h. Everything runs on the main thread
// inside the frame, so nothing here may wait: descriptors are non-blocking
// from the moment they exist, and the connect is a walk that pollConnect()
// carries on. Peers are any host on the local network: lengths and texts
// from them are bounded before use.
#include "Orvex-Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <string>

#include "Orvex-Buffer.h"

namespace Orvex {

namespace {

// The system's error text on standard error, after "prefix: " when given.
void systemError(const char* prefix) {
    // Reads errno, so it must run before another call can change it. With errno 0 it still prints
    // a line, the system's text for no error.
    if (prefix)
        std::fprintf(stderr, "%s: %s\n", prefix, std::strerror(errno));
    else
        std::fprintf(stderr, "%s\n", std::strerror(errno));
}

// Adds O_NONBLOCK to the existing flags; if they cannot be read, it starts from 0.
void setNonBlocking(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFL, 0);
    fcntl(descriptor, F_SETFL, (flags < 0 ? 0 : flags) | O_NONBLOCK);
}

// Switches a boolean option on. A failure is only logged, so callers carry on without the option.
void setIntOption(int descriptor, int level, int option, const char* failurePrefix) {
    int one = 1;
    if (setsockopt(descriptor, level, option, &one, sizeof one) == -1) systemError(failurePrefix);
}

void portToText(unsigned port, char (&text)[32]) { std::snprintf(text, sizeof text, "%u", port); }

}  // namespace

// Answers n or -1, never a partial count. A full send buffer (EAGAIN) also gives -1, because
// waiting would stall the frame; some bytes may have gone out by then. MSG_NOSIGNAL turns a write
// to a closed connection into an error instead of a process-ending SIGPIPE.
int sendall(int descriptor, char* bytes, int n) {
    int sent = 0;
    while (sent < n) {
        const ssize_t k =
            ::send(descriptor, bytes + sent, (size_t)(n - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (k < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        sent += (int)k;
    }
    return n;
}

// Answers n when all bytes came, fewer when the peer closed first, and -1 on an error. On a
// non-blocking descriptor, having no data yet counts as an error too.
int recvall(int descriptor, char* bytes, int n) {
    int got = 0;
    while (got < n) {
        const ssize_t k = ::recv(descriptor, bytes + got, (size_t)(n - got), 0);
        if (k < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (k == 0) return got;
        got += (int)k;
    }
    return n;
}

// ---- TCPSocket ----

TCPSocket::TCPSocket() {
    std::memset(&hints, 0, sizeof hints);
    std::memset(&peerAddress, 0, sizeof peerAddress);
}

// Wraps a descriptor from TCPListener::accept and takes ownership of it. The accepted mark makes
// connect() refuse this object for good, as close() does not clear it.
TCPSocket::TCPSocket(int descriptorIn, sockaddr address, int length) : TCPSocket() {
    accepted = true;
    madeConnection = true;
    peerAddress = address;
    peerAddressLength = length;
    descriptor = descriptorIn;
}

// walkList is set only while a connect walk is under way; finishWalk frees it otherwise.
TCPSocket::~TCPSocket() {
    if (walkList) freeaddrinfo(walkList);
    if (descriptor >= 0) ::close(descriptor);
}

// Starts the walk over the host's addresses and returns without a result. The caller keeps calling
// pollConnect() and reads the outcome from connected(); giveUpConnect() ends a walk that takes too
// long.
void TCPSocket::connect(const char* host, unsigned port) {
    puts("hello???");
    if (accepted) {
        puts("ACCEPTED");
        return;
    }
    if (port >= 65536) {
        puts("MY PORT'S TOO BIG");
        return;
    }
    // A socket is connected again only after close(); drop anything left.
    if (walking) giveUpConnect();
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
    // State of the previous connection is cleared, including a half-received message in the
    // framer, which would otherwise be joined to the new stream.
    madeConnection = false;
    peerClosed = false;
    receiveError = false;
    framer.reset();

    // systemError prints whatever errno holds, so an old error must not show up in the lines
    // below.
    errno = 0;
    puts("STARTING TO DO THE CONNECT THING");
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    char portText[32];
    portToText(port, portText);
    printf("address: %s ... port: %s\n", host ? host : "", portText);
    systemError(nullptr);

    walkList = nullptr;
    const int status = getaddrinfo(host, portText, &hints, &walkList);
    if (status != 0) {
        systemError(nullptr);
        walkList = nullptr;
    }
    puts(status != 0 ? "-----" : "\tsuccess");
    systemError(nullptr);

    // Set before tryAddresses, which may finish the walk in the same call and clear the flag. If
    // the lookup failed, the list is null and the walk ends at once with step 0 and no connection.
    walking = true;
    attemptPending = false;
    walkEntry = walkList;
    walkStep = 0;
    tryAddresses();
}

// Starts connects on the addresses left until one is in progress or the
// walk has ended.
void TCPSocket::tryAddresses() {
    while (walkEntry) {
        walkStep += 1;
        const int s = socket(walkEntry->ai_family, walkEntry->ai_socktype, walkEntry->ai_protocol);
        if (s == -1) {
            systemError("server: socket");
            walkEntry = walkEntry->ai_next;
            continue;
        }
        // Only the socket made last is kept.
        if (descriptor >= 0) ::close(descriptor);
        descriptor = s;
        setNonBlocking(s);
        // A non-blocking connect can still complete at once, in which case there is nothing to
        // poll for.
        if (::connect(s, walkEntry->ai_addr, walkEntry->ai_addrlen) == 0) {
            attemptSucceeded();
            return;
        }
        // In both cases the kernel carries on connecting in the background. walkEntry stays on
        // this address until pollConnect() knows the result.
        if (errno == EINPROGRESS || errno == EINTR) {
            attemptPending = true;
            return;
        }
        attemptFailed(errno);
    }
    finishWalk();
}

// Logs the error and moves on to the next address. Without that step, tryAddresses would try the
// same one forever.
void TCPSocket::attemptFailed(int error) {
    attemptPending = false;
    printf("TCPSocket::connect tried on socket %i, but we got error #%i\n", descriptor, error);
    // printf may have changed errno, so it is put back for systemError.
    errno = error;
    systemError(nullptr);
    walkEntry = walkEntry->ai_next;
}

// Marks the connection as made, then ends the walk, so the remaining addresses are not tried.
void TCPSocket::attemptSucceeded() {
    attemptPending = false;
    madeConnection = true;
    printf("TCPSocket::connect SUCCESS on socket %i!!! ... returned %i\n", descriptor, 0);
    setIntOption(descriptor, SOL_SOCKET, SO_REUSEADDR, "setsockopt");
    finishWalk();
}

// Checks the pending attempt without waiting; meant to be called repeatedly. Example with two
// addresses: the first is refused, so attemptFailed moves on and tryAddresses starts step 2; a
// later call finds that one connected and finishWalk logs step 2.
void TCPSocket::pollConnect() {
    if (!walking || !attemptPending) return;
    pollfd p = {descriptor, POLLOUT, 0};
    if (poll(&p, 1, 0) <= 0) return;
    int error = 0;
    socklen_t length = sizeof error;
    // Writability only says that the attempt has ended. Whether it worked is in SO_ERROR, where 0
    // means connected.
    if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length) == -1) error = errno;
    if (error == 0) {
        attemptSucceeded();
        return;
    }
    attemptFailed(error);
    tryAddresses();
}

// Ends a walk early and reports a pending attempt as timed out. The descriptor stays open but
// madeConnection stays false, so connected() answers false. Does nothing when no walk is under
// way.
void TCPSocket::giveUpConnect() {
    if (!walking) return;
    if (attemptPending) {
        attemptPending = false;
        printf("TCPSocket::connect tried on socket %i, but we got error #%i\n", descriptor,
               ETIMEDOUT);
        errno = ETIMEDOUT;
        systemError(nullptr);
    }
    finishWalk();
}

// Common end of a walk, reached on success, failure and giving up alike. The step line is printed
// in each case; the outcome is in madeConnection.
void TCPSocket::finishWalk() {
    walking = false;
    if (walkList) freeaddrinfo(walkList);
    walkList = nullptr;
    // walkEntry pointed into the list just freed.
    walkEntry = nullptr;
    printf("walk successful on %ith step\n", walkStep);
    if (descriptor >= 0) {
        // Turns off the delay that gathers small writes, so short messages leave at once.
        setIntOption(descriptor, IPPROTO_TCP, TCP_NODELAY, nullptr);
        setNonBlocking(descriptor);
    }
    systemError(nullptr);
    char peek[5];
    // MSG_PEEK leaves early bytes in the queue for receive(). The value is only logged; -1 is
    // normal when nothing has arrived yet.
    const int early =
        descriptor >= 0 ? (int)recv(descriptor, peek, sizeof peek, MSG_PEEK | MSG_DONTWAIT) : -1;
    printf("RECV RIGHT AFTER CONNECTION RETURNS: %i\n", early);
}

// A peek of 0 means the peer has closed and nothing is left to read. Unread bytes give 1 or 2, and
// a quiet connection gives -1; both count as connected.
bool TCPSocket::connected() {
    if (descriptor < 0 || walking || !madeConnection || peerClosed) return false;
    errno = 0;
    char peek[2];
    return recv(descriptor, peek, sizeof peek, MSG_PEEK | MSG_DONTWAIT) != 0;
}

// Writes a four-byte length, lowest byte first, then the payload. A length of 300 (0x12C) goes out
// as 2C 01 00 00. A null message is sent as length 0 with no payload.
bool TCPSocket::send(Buffer* message) {
    const unsigned n = message ? message->getlength() : 0;
    char length[4] = {(char)(n & 0xFF), (char)((n >> 8) & 0xFF), (char)((n >> 16) & 0xFF),
                      (char)(n >> 24)};
    if (descriptor < 0 || sendall(descriptor, length, 4) != 4) {
        printf("error occurred while sending length. Only sent %i bytes\n", -1);
        return false;
    }
    if (n == 0) return true;
    const int sent = sendall(descriptor, message->getbytes(), (int)n);
    if (sent < (int)n) {
        printf("error occurred while sending data. Only sent %i bytes\n", sent);
        return false;
    }
    return true;
}

// Gives at most one message per call, or null when none is complete. The framer keeps partial
// input between calls, so a message may arrive over many frames. The caller owns the returned
// Buffer.
Buffer* TCPSocket::receive() {
    if (descriptor < 0 || walking || peerClosed || receiveError) return nullptr;
    while (framer.state() == MessageFramer::State::Incomplete) {
        char chunk[4096];
        // Reads no more than the framer asks for, and at most one chunk at a time.
        const size_t want = framer.wanted() < sizeof chunk ? framer.wanted() : sizeof chunk;
        const ssize_t k = recv(descriptor, chunk, want, MSG_DONTWAIT);
        if (k == 0) {
            // The peer's close is remembered, so later calls answer null at once; connect() clears
            // it. A message cut off halfway is dropped.
            peerClosed = true;
            framer.reset();
            return nullptr;
        }
        if (k < 0) {
            // Having nothing to read, or an interrupted call, is no failure: the partial message
            // stays for the next call. Other errors stop reading until close() or connect().
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                systemError("TCPSocket::receive");
                receiveError = true;
                framer.reset();
            }
            return nullptr;
        }
        framer.feed(chunk, (size_t)k);
    }
    if (framer.state() == MessageFramer::State::Oversized) {
        // The length is logged before close(), which resets the framer.
        printf(
            "TCPSocket::receive: message of %u bytes is over the limit of %u; closing the "
            "connection\n",
            framer.announcedLength(), MessageFramer::MAX_MESSAGE);
        close();
        return nullptr;
    }
    const std::string payload = framer.take();
    Buffer* buffer = new Buffer();
    buffer->setbytes(payload.data(), (unsigned)payload.size());
    return buffer;
}

// The walk is ended first, because finishWalk still sets options on the descriptor and peeks at
// it. Calling this on a closed socket is harmless, and connect() may be used afterwards unless the
// socket was accepted.
void TCPSocket::close() {
    giveUpConnect();
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
    madeConnection = false;
    receiveError = false;
    framer.reset();
}

// Looks up the machine's own host name, prints its addresses and answers the first as text, or
// null. The text lives in inet_ntoa's static buffer: do not free it, and copy it before the next
// inet_ntoa call.
const char* TCPSocket::getipaddress() {
    char name[256] = {0};
    // The array starts zeroed and its last byte is held back, so the name is terminated even when
    // cut short.
    gethostname(name, sizeof name - 1);
    hostent* he = gethostbyname(name);
    if (he == nullptr) {
        herror("gethostbyname");
        return nullptr;
    }
    printf("Official name is: %s\n", he->h_name);
    printf("    IP addresses: ");
    for (char** alias = he->h_aliases; alias && *alias; ++alias) printf("alias: %s\n", *alias);
    const char* first = nullptr;
    for (char** a = he->h_addr_list; a && *a; ++a) {
        const char* text = inet_ntoa(*(in_addr*)*a);
        printf("%s ", text);
        if (!first) first = text;
    }
    printf("\n");
    if (!first || he->h_addrtype != AF_INET) return nullptr;
    // Each inet_ntoa call in the loop overwrote the same buffer, so first now shows the last
    // address printed. Formatting entry 0 again restores it.
    return inet_ntoa(*(in_addr*)he->h_addr_list[0]);
}

// ---- TCPListener ----

TCPListener::~TCPListener() { close(); }

// Binds the first address that works and starts listening. There is no result: failures are only
// logged, and accept() then yields null.
void TCPListener::listen(unsigned port) {
    if (port > 65535) return;
    errno = 0;
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    // With a null host, AI_PASSIVE gives the wildcard address, so connections are taken on every
    // local IPv4 interface.
    hints.ai_flags = AI_PASSIVE;
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    char portText[32];
    portToText(port, portText);
    puts("getaddrinfo");
    addrinfo* list = nullptr;
    if (getaddrinfo(nullptr, portText, &hints, &list) != 0) {
        systemError(nullptr);
        puts("-----");
        list = nullptr;
    } else {
        puts("\tsuccess");
    }

    puts("listen:");
    int step = 0;
    for (addrinfo* p = list; p; p = p->ai_next) {
        step += 1;
        const int s = socket(p->ai_family, p->ai_socktype, p->ai_protocol);
        if (s == -1) {
            systemError("server: socket");
            continue;
        }
        int one = 1;
        // Set before bind, so that the port can be taken again while old connections on it are
        // still in TIME_WAIT. A failure here ends the whole process.
        if (setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) == -1) {
            systemError("setsockopt");
            puts("FRIGGLE NIPS");
            exit(1);
        }
        if (bind(s, p->ai_addr, p->ai_addrlen) == 0) {
            descriptor = s;
            break;
        }
        ::close(s);
        systemError("server: bind");
    }
    if (list) freeaddrinfo(list);
    printf("walk successful on %ith step\n", step);
    puts("fcntl");
    if (descriptor >= 0) setNonBlocking(descriptor);
    systemError(nullptr);
    puts("-----");
    // Also reached when no address could be bound; the failure is then logged here.
    if (::listen(descriptor, 10) == -1) {
        puts("listening failed:");
        systemError(nullptr);
    }
    printf("listenSocket = %i\n", descriptor);
}

// Takes one waiting connection, or answers null at once when there is none. The caller owns the
// returned socket.
TCPSocket* TCPListener::accept() {
    sockaddr_storage address;
    socklen_t length = sizeof address;
    const int s = ::accept(descriptor, (sockaddr*)&address, &length);
    if (s == -1) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // An empty queue is the normal case, so its errno is cleared to keep it out of later
            // systemError lines.
            errno = 0;
            return nullptr;
        }
        printf("oh shit error #%i\n", errno);
        systemError(nullptr);
        return nullptr;
    }
    // Linux does not carry the listener's non-blocking mode over.
    setNonBlocking(s);
    puts("yay new socket");
    sockaddr peer;
    // A plain sockaddr is large enough here, because listen() asks for IPv4 addresses only.
    std::memcpy(&peer, &address, sizeof peer);
    return new TCPSocket(s, peer, (int)length);
}

void TCPListener::close() {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

// ---- UDPSender ----

UDPSender::~UDPSender() { close(); }

// Resolves the target and opens the first socket that can be made for it. The address list is kept
// until close(), because send() reads the destination from entry, which points into it. Reopening
// is allowed: the previous socket and list are released first.
bool UDPSender::open(const char* hostIn, unsigned short port) {
    close();
    std::snprintf(host, sizeof host, "%s", hostIn ? hostIn : "");
    portToText(port, portText);
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    printf("  IP: \"%s\"\n", host);
    printf("PORT: \"%s\"\n", portText);
    status = getaddrinfo(host, portText, &hints, &list);
    if (status != 0) {
        std::fprintf(stderr, "getaddrinfo: %s\n", gai_strerror(status));
        list = nullptr;
        return false;
    }
    for (entry = list; entry; entry = entry->ai_next) {
        descriptor = socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (descriptor == -1) {
            systemError("talker: socket");
            continue;
        }
        setIntOption(descriptor, SOL_SOCKET, SO_REUSEADDR, "setsockopt (SO_REUSEADDR)");
        // Without this option the system refuses to send to a broadcast address.
        setIntOption(descriptor, SOL_SOCKET, SO_BROADCAST, "setsockopt (SO_BROADCAST)");
        break;
    }
    if (entry == nullptr) {
        puts("talker: failed to bind socket");
        freeaddrinfo(list);
        list = nullptr;
        return false;
    }
    setNonBlocking(descriptor);
    return true;
}

// One call is one datagram, sent whole or not at all. It does not wait or retry, so a full send
// buffer gives false. Empty messages are refused.
bool UDPSender::send(Buffer* message) {
    if (descriptor < 0 || entry == nullptr || message == nullptr || message->getlength() == 0)
        return false;
    const ssize_t k = sendto(descriptor, message->getbytes(), message->getlength(),
                             MSG_NOSIGNAL | MSG_DONTWAIT, entry->ai_addr, entry->ai_addrlen);
    return k == (ssize_t)message->getlength();
}

void UDPSender::close() {
    if (list) freeaddrinfo(list);
    list = nullptr;
    entry = nullptr;
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

// ---- UDPReceiver ----

UDPReceiver::~UDPReceiver() { close(); }

// Binds a datagram socket to the port on all IPv4 interfaces. Unlike UDPSender::open, it frees the
// address list before returning, since receiving needs only the descriptor.
bool UDPReceiver::open(unsigned short port) {
    close();
    portToText(port, portText);
    std::memset(&hints, 0, sizeof hints);
    hints.ai_flags = AI_PASSIVE;
    // IPv4 only: the sender's address is connected back to over IPv4.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    status = getaddrinfo(nullptr, portText, &hints, &list);
    if (status != 0) {
        list = nullptr;
        return false;
    }
    for (entry = list; entry; entry = entry->ai_next) {
        const int s = socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
        if (s == -1) continue;
        if (bind(s, entry->ai_addr, entry->ai_addrlen) == -1) {
            ::close(s);
            continue;
        }
        descriptor = s;
        break;
    }
    if (descriptor >= 0)
        setIntOption(descriptor, SOL_SOCKET, SO_REUSEADDR, "setsockopt (SO_REUSEADDR)");
    freeaddrinfo(list);
    list = nullptr;
    entry = nullptr;
    if (descriptor < 0) return false;
    setNonBlocking(descriptor);
    return true;
}

// Takes one datagram without waiting, or answers null; an empty datagram also gives null.
// senderText may be null, otherwise it must hold SENDER_TEXT_SIZE bytes. The caller owns the
// Buffer.
Buffer* UDPReceiver::receive(char* senderText) {
    if (descriptor < 0) return nullptr;
    // Large enough for the biggest UDP payload over IPv4 (65507 bytes), so nothing is cut off.
    // Being static it stays off the stack but is shared by all receivers, which relies on the
    // single thread.
    static char datagram[65535];
    // recvfrom overwrites the length with the size it stored, so it is set anew for each call.
    socklen_t length = sizeof lastSender;
    const ssize_t k = recvfrom(descriptor, datagram, sizeof datagram, MSG_DONTWAIT,
                               (sockaddr*)&lastSender, &length);
    if (k <= 0) return nullptr;
    lastSenderLength = (int)length;
    Buffer* buffer = new Buffer();
    buffer->setbytes(datagram, (unsigned)k);
    puts("------------------------ZOOF GABBER!------------------------");
    if (senderText) {
        senderText[0] = '\0';
        if (lastSender.ss_family == AF_INET)
            inet_ntop(AF_INET, &((sockaddr_in*)&lastSender)->sin_addr, senderText,
                      SENDER_TEXT_SIZE);
        printf("listener: got packet from %s\n", senderText);
    }
    return buffer;
}

void UDPReceiver::close() {
    if (list) freeaddrinfo(list);
    list = nullptr;
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

// ---- Socket helpers ----

namespace Socket {

// Prints the lowest byte first, which suits a network-order address on a little-endian machine:
// 0x04030201 gives the octets 1, 2, 3, 4. Sixteen bytes hold the longest text, 15 characters and
// the terminator. The caller frees it with delete[].
char* uintToIP(unsigned address) {
    char* text = new char[16];
    std::snprintf(text, 16, "%u.%u.%u.%u", address & 0xFF, (address >> 8) & 0xFF,
                  (address >> 16) & 0xFF, (address >> 24) & 0xFF);
    return text;
}

namespace {

// Each IPv4 interface address but 127.0.0.1, in the system's order.
template <class Visit>
void eachAdapterAddress(Visit visit) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == -1) return;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // Interfaces can be listed without an address, so the pointer is tested before the family
        // is read.
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET) continue;
        const uint32_t address = ((sockaddr_in*)a->ifa_addr)->sin_addr.s_addr;
        // s_addr is in network byte order, so the constant is converted before comparing.
        if (address == htonl(INADDR_LOOPBACK)) continue;
        visit(*a, address);
    }
    freeifaddrs(list);
}

}  // namespace

std::vector<uint32_t> getAdapterIPs() {
    std::vector<uint32_t> addresses;
    eachAdapterAddress([&](const ifaddrs&, uint32_t address) { addresses.push_back(address); });
    return addresses;
}

// Uses the same walk as getAdapterIPs, so entry i here belongs to entry i there as long as the
// interfaces do not change between the two calls.
std::vector<uint32_t> getAdapterBroadcasts() {
    std::vector<uint32_t> addresses;
    eachAdapterAddress([&](const ifaddrs& a, uint32_t address) {
        uint32_t broadcast = 0;
        // The flag is tested first, because on a point-to-point interface the same field holds the
        // peer's address.
        if ((a.ifa_flags & IFF_BROADCAST) && a.ifa_broadaddr &&
            a.ifa_broadaddr->sa_family == AF_INET)
            broadcast = ((sockaddr_in*)a.ifa_broadaddr)->sin_addr.s_addr;
        // An address given without one comes back as 0.0.0.0 or as the address
        // itself: neither is a broadcast address, the interface reports none.
        const bool reported = broadcast != 0 && broadcast != address;
        // The fallback sets the last octet to 255, as for a 24-bit network mask on a little-endian
        // machine: 0x0500000A (octets 10, 0, 0, 5) becomes 0xFF00000A (10, 0, 0, 255).
        addresses.push_back(reported ? broadcast : (address | 0xFF000000u));
    });
    return addresses;
}

}  // namespace Socket

}  // namespace Orvex
