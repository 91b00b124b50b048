// Orvex::MessageFramer: the receiving half of the TCP message framing (a
// 4-byte little-endian length, then that many payload bytes), over bytes
// only, so it can be driven without a socket. The socket asks how many bytes
// the current message still wants, reads at most that many and feeds them;
// a complete message is taken out whole. A length above MAX_MESSAGE is never
// allocated for: the framer stops at the length and reports it oversized.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvex {

class MessageFramer {
public:
    // A save record is a few hundred bytes; 1 MiB leaves room for very long
    // names and switch texts and bounds what a peer can make us hold.
    static constexpr uint32_t MAX_MESSAGE = 1u << 20;

    enum class State { Incomplete, Complete, Oversized };

    // Bytes that still belong to the current message (0 once complete or oversized).
    size_t wanted() const;

    // Takes up to n bytes, never past the end of the current message; answers
    // how many it took.
    size_t feed(const char* bytes, size_t n);

    State state() const { return current; }
    // The announced payload length (valid once the 4 length bytes are in).
    uint32_t announcedLength() const { return length; }

    // Hands out the complete payload and starts afresh with the next message.
    std::string take();

    // Drops whatever has arrived of the current message.
    void reset();

private:
    unsigned char header[4] = {0, 0, 0, 0};
    size_t headerHave = 0;
    uint32_t length = 0;
    std::string payload;
    State current = State::Incomplete;
};

}  // namespace Orvex
