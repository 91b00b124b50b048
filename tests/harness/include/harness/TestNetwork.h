// The network the exchange tests talk on: a network namespace of the test
// process's own (as root), with loopback up and a veth pair v0 / v1 carrying
// addresses and broadcast addresses of the test's choosing. Nothing a test
// sends can reach this machine's real interfaces, and port 9044 is the
// test's alone; once inside, the suite's QUORLS_EXCHANGE_OFFLINE is
// cleared. Plain test sockets (the raw peer) live here too.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace testnet {

// Runs an ip(8) command line inside the namespace; answers its exit status.
inline int ip(const std::string& arguments) {
    const std::string command =
        "PATH=/usr/sbin:/sbin:/usr/bin:/bin ip " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

// Moves this process into a new network namespace with loopback up and the
// veth pair v0 (addressV0, e.g. "10.77.0.1/24") and v1 (addressV1, may be
// empty) up, each with its broadcast address. Answers "" or what failed.
inline std::string enterPrivateNetwork(const std::string& addressV0 = "10.77.0.1/24",
                                       const std::string& addressV1 = "") {
    if (unshare(CLONE_NEWNET) != 0)
        return std::string("cannot make a network namespace (unshare(CLONE_NEWNET): ") +
               std::strerror(errno) +
               "); the exchange tests must run as root and never on the machine's own network";
    if (ip("link set lo up") != 0) return "cannot bring up loopback in the test namespace";
    if (ip("link add v0 type veth peer name v1") != 0)
        return "cannot make the veth pair v0 / v1 in the test namespace";
    if (!addressV0.empty() && ip("addr add " + addressV0 + " brd + dev v0") != 0)
        return "cannot give v0 the address " + addressV0;
    if (!addressV1.empty() && ip("addr add " + addressV1 + " brd + dev v1") != 0)
        return "cannot give v1 the address " + addressV1;
    if (ip("link set v0 up") != 0 || ip("link set v1 up") != 0) return "cannot bring up v0 / v1";
    // In a network of its own the exchange may use the network.
    unsetenv("QUORLS_EXCHANGE_OFFLINE");
    return "";
}

inline uint32_t address(const char* dotted) {
    in_addr a;
    inet_pton(AF_INET, dotted, &a);
    return a.s_addr;
}

inline sockaddr_in endpoint(const char* dotted, unsigned short port) {
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = address(dotted);
    return a;
}

// A plain TCP listener on 0.0.0.0:port (blocking accept with a time limit).
inline int listenOn(unsigned short port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a = endpoint("0.0.0.0", port);
    if (bind(s, (sockaddr*)&a, sizeof a) != 0 || ::listen(s, 4) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// Waits up to ms for the descriptor to become readable.
inline bool readable(int s, int ms) {
    pollfd p = {s, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

// Waits up to ms for one of `events` (POLLRDHUP: the peer's end came;
// POLLERR: a reset) on the descriptor.
inline bool sees(int s, short events, int ms) {
    pollfd p = {s, events, 0};
    return poll(&p, 1, ms) > 0 && (p.revents & events) != 0;
}

// Waits up to ms until at least `bytes` bytes wait unread on the descriptor:
// what a test sends has come, so that a receive that answers nothing has
// seen it.
inline bool bytesWaiting(int s, int bytes, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int waiting = 0;
        if (ioctl(s, FIONREAD, &waiting) == 0 && waiting >= bytes) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        usleep(1000);
    }
}

// This process's other end of the TCP connection on `s` (the engine's
// socket a plain test socket talks to), found by its addresses; -1 if none.
inline int otherEnd(int s) {
    sockaddr_in mine{}, theirs{};
    socklen_t n = sizeof mine, m = sizeof theirs;
    if (getsockname(s, (sockaddr*)&mine, &n) != 0 || getpeername(s, (sockaddr*)&theirs, &m) != 0)
        return -1;
    auto same = [](const sockaddr_in& a, const sockaddr_in& b) {
        return a.sin_family == b.sin_family && a.sin_port == b.sin_port &&
               a.sin_addr.s_addr == b.sin_addr.s_addr;
    };
    for (int fd = 0; fd < 4096; ++fd) {
        sockaddr_in local{}, peer{};
        socklen_t a = sizeof local, b = sizeof peer;
        if (fd == s || getsockname(fd, (sockaddr*)&local, &a) != 0 ||
            getpeername(fd, (sockaddr*)&peer, &b) != 0)
            continue;
        if (same(local, theirs) && same(peer, mine)) return fd;
    }
    return -1;
}

// A plain TCP connection to dotted:port, or -1.
inline int connectTo(const char* dotted, unsigned short port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = endpoint(dotted, port);
    if (::connect(s, (sockaddr*)&a, sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

inline void sendBytes(int s, const std::string& bytes) {
    if (!bytes.empty()) ::send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Whatever arrives within ms, stopping once `want` bytes are in (0: any).
inline std::string readSome(int s, size_t want, int ms) {
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until && (want == 0 || got.size() < want)) {
        if (!readable(s, 10)) continue;
        char chunk[4096];
        const ssize_t k = recv(s, chunk, sizeof chunk, MSG_DONTWAIT);
        if (k <= 0) break;
        got.append(chunk, (size_t)k);
        if (want == 0) break;
    }
    return got;
}

// The peer closed its side: a read answers end of file within ms.
inline bool seesEnd(int s, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        if (!readable(s, 10)) continue;
        char c;
        const ssize_t k = recv(s, &c, 1, MSG_DONTWAIT);
        if (k == 0 || (k < 0 && errno != EAGAIN)) return true;
    }
    return false;
}

// A framed message: 4-byte little-endian length, then the payload.
inline std::string framed(const std::string& payload) {
    const uint32_t n = (uint32_t)payload.size();
    std::string out = {(char)(n & 0xFF), (char)((n >> 8) & 0xFF), (char)((n >> 16) & 0xFF),
                       (char)(n >> 24)};
    return out + payload;
}

// The code datagram: a 4-byte count, then the code.
inline std::string codeDatagram(const std::string& code) { return framed(code); }

// One datagram to dotted:port, from `from` (any address, even one that is
// not this namespace's: IP_TRANSPARENT) or from any address when null.
inline bool sendDatagram(const std::string& bytes, const char* dotted, unsigned short port,
                         const char* from = nullptr) {
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    int one = 1;
    setsockopt(s, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
    if (from) {
        setsockopt(s, SOL_IP, IP_TRANSPARENT, &one, sizeof one);
        sockaddr_in a = endpoint(from, 0);
        if (bind(s, (sockaddr*)&a, sizeof a) != 0) {
            ::close(s);
            return false;
        }
    }
    sockaddr_in to = endpoint(dotted, port);
    const bool ok = sendto(s, bytes.data(), bytes.size(), 0, (sockaddr*)&to, sizeof to) ==
                    (ssize_t)bytes.size();
    ::close(s);
    return ok;
}

// A UDP socket bound to 0.0.0.0:port that reports each datagram's
// destination address too.
struct DatagramCatcher {
    int s = -1;
    explicit DatagramCatcher(unsigned short port) {
        s = socket(AF_INET, SOCK_DGRAM, 0);
        int one = 1;
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        setsockopt(s, IPPROTO_IP, IP_PKTINFO, &one, sizeof one);
        sockaddr_in a = endpoint("0.0.0.0", port);
        if (bind(s, (sockaddr*)&a, sizeof a) != 0) {
            ::close(s);
            s = -1;
        }
    }
    ~DatagramCatcher() {
        if (s >= 0) ::close(s);
    }
    // One datagram within ms: its bytes, source and destination (dotted).
    bool next(std::string& bytes, std::string& source, std::string& destination, int ms) {
        if (s < 0 || !readable(s, ms)) return false;
        char data[65536];
        char control[256];
        sockaddr_in from;
        iovec io = {data, sizeof data};
        msghdr m;
        std::memset(&m, 0, sizeof m);
        m.msg_name = &from;
        m.msg_namelen = sizeof from;
        m.msg_iov = &io;
        m.msg_iovlen = 1;
        m.msg_control = control;
        m.msg_controllen = sizeof control;
        const ssize_t k = recvmsg(s, &m, MSG_DONTWAIT);
        if (k < 0) return false;
        bytes.assign(data, (size_t)k);
        char text[INET_ADDRSTRLEN];
        source = inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        destination.clear();
        for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c))
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO)
                destination =
                    inet_ntop(AF_INET, &((in_pktinfo*)CMSG_DATA(c))->ipi_addr, text, sizeof text);
        return true;
    }
    void drain() {
        std::string a, b, c;
        while (next(a, b, c, 0)) {
        }
    }
};

inline std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace testnet
