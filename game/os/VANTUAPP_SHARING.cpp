// The sharing app. See VANTUAPP_SHARING.h. The peer is any host on the
// local network: it is accepted without a check (the other copy's console
// speaks no more than the framing), but what it sends is bounded by the
// socket and the record reader, and a refused record is answered with 0.
#include "VANTUAPP_SHARING.h"

#include <cstdio>
#include <cstdlib>

#include "GM.h"
#include "Orvex-Socket.h"
#include "QuorlsSound.h"
#include "SaveRecord.h"
#include "SoundIdsReplies.h"
#include "SoundIdsTyping.h"
#include "VANTU_API.h"
#include "VANTU_BigNumber.h"
#include "VANTU_Exchange.h"

namespace {

// The panel's rows while idle and once grown over the keypad.
constexpr int PANEL_IDLE = 17;
constexpr int PANEL_FULL = 36;
// More log lines than this and the log starts afresh.
constexpr int MAX_LOG_LINES = 33;
const char* const BUFFER_FULL_TEXT = "#COMMAND BUFFER FULL#";

struct Key {
    int col, row;
    char digit;
};
const Key KEYPAD[10] = {{1, 19, '1'}, {7, 19, '2'}, {13, 19, '3'}, {19, 19, '4'}, {25, 19, '5'},
                        {1, 25, '6'}, {7, 25, '7'}, {13, 25, '8'}, {19, 25, '9'}, {25, 25, '0'}};

// Sends one message; answers whether it went out.
bool sendByte(Orvex::TCPSocket* socket, int value) {
    Orvex::Buffer reply;
    reply.setmode(Orvex::Buffer::WRITE);
    reply.writeint8((char)value);
    return socket->send(&reply);
}

}  // namespace

// Only the presence of text is tested: a variable set to 0 still means offline, and an empty one
// counts as unset.
bool vantu_exchange_offline() {
    const char* offline = std::getenv("QUORLS_EXCHANGE_OFFLINE");
    return offline != nullptr && *offline != '\0';
}

VANTUAPP_SHARING::VANTUAPP_SHARING() {
    exitRequest = 0;
    native = 1;
    fullscreen = 0;
}

// Covers an app destroyed without close. After close the pointers are null and the sender list is
// empty, so nothing is freed twice.
VANTUAPP_SHARING::~VANTUAPP_SHARING() {
    closeSenders();
    closePeer();
    delete listener;
}

void VANTUAPP_SHARING::open() {
    VANTUAPP::open();
    _TITLE("SHARING");
    exchangeMode = 'X';
    // The # characters separate the lines when typeLog splits the log, so each message brings its
    // own.
    log = "#APPLICATION INITALIZED...#";
    typedCount = 0;
    // At 1, the first call of typeLog types a character at once; after that it types on every
    // second call.
    typeCountdown = 1;
    listener = nullptr;
    peer = nullptr;
    waitingForPeer = awaitingConfirmation = awaitingData = 0;
    // Each adapter's own broadcast address: a.b.c.255 is a host on a /16.
    std::vector<uint32_t> found = Orvex::Socket::getAdapterBroadcasts();
    if (vantu_exchange_offline()) {
        puts("SHARING: offline (QUORLS_EXCHANGE_OFFLINE), no datagrams");
        found.clear();
    }
    for (uint32_t address : found) {
        broadcastAddresses.push_back(address);
        senders.push_back(new Orvex::UDPSender());
    }
    panelHeight = PANEL_IDLE;
}

void VANTUAPP_SHARING::run() {
    _COLOR(0, 15);
    _CLEAR();
    _COLOR(14, 0);
    _RECT(0, 1, 32, panelHeight);
    // Read once, so a run in which start changes the mode still finishes with the idle look.
    const bool idle = exchangeMode == 'X';
    if (idle)
        _ACTIVECOLOR(15, 6);
    else
        _ACTIVECOLOR(15, 11);

    if (idle)
        keypad();
    else
        typeLog();

    if (idle)
        _ACTIVECOLOR(15, 6);
    else
        _ACTIVECOLOR(15, 11);
    // Both buttons are called before either result is tested, so both appear in every mode. If
    // both report a tap, SEND wins.
    const bool sendTapped = _BUTTON(2, 38, 8, 5, "SEND");
    const bool recvTapped = _BUTTON(12, 38, 8, 5, "RECV");
    if (idle && (sendTapped || recvTapped)) {
        if (code.size() != 4)
            ss_playsound(_GLOBAL_uhuh);
        else
            start(sendTapped ? 'S' : 'R');
    }

    _ACTIVECOLOR(15, 6);
    if (_BUTTON(22, 38, 8, 5, "EXIT")) _EXIT();

    // Comes last, so the run that starts an exchange also takes its first step.
    exchangeStep();
}

// Digits are added at the end and surplus ones dropped from the front, so typing 5 after 1234
// leaves 2345.
void VANTUAPP_SHARING::keypad() {
    for (const Key& key : KEYPAD)
        if (_BUTTON(key.col, key.row, 5, 5, std::string(1, key.digit))) code += key.digit;
    if (_BUTTON(1, 31, 29, 5, std::string(12, ' ') + "\x0F")) code.clear();
    while (code.size() > 4) code.erase(0, 1);

    if (panelHeight == PANEL_IDLE) {
        const std::string stars(32, '*');
        for (int row = 1; row <= 3; ++row) _TEXT(0, row, stars);
        for (size_t i = 0; i < code.size(); ++i) drawbignumber(8 * (int)i - 1, 4, code[i] - '0');
        for (int row = 15; row <= 17; ++row) _TEXT(0, row, stars);
    }
}

void VANTUAPP_SHARING::typeLog() {
    typeCountdown -= 1;
    if (typeCountdown == 0) {
        typeCountdown = 2;
        if (typedCount < (int32_t)log.size()) {
            ss_playsound(_GLOBAL_type);
            typedCount += 1;
            // The whole typed part is split again for each new character, since that character may
            // extend the last line or begin another.
            const std::string prefix = log.substr(0, (size_t)typedCount);
            lineCount = (int32_t)GM::string_token_count(prefix, "#");
            for (int k = 0; k <= lineCount && k < 45; ++k)
                lines[k] = GM::string_tokenize(prefix, "#", (unsigned)k);
        }
    }
    if (lineCount > MAX_LOG_LINES) {
        // Only the text not yet typed is kept. The notice is 21 characters long and counts as
        // typed already. lineCount changes only when the next character is typed, so this may run
        // again first; it then swaps the notice for itself and nothing is lost.
        log = BUFFER_FULL_TEXT + log.substr((size_t)typedCount);
        typedCount = 21;
    }
    for (int k = 0; k <= lineCount && k < 45; ++k) _TEXT(2, k + 1, lines[k]);
    // Grows one row a run, from 17 to 36 in 19 runs.
    if (panelHeight <= PANEL_FULL - 1) panelHeight += 1;
}

void VANTUAPP_SHARING::start(char mode) {
    exchangeMode = mode;
    // codeBuffer keeps the message after this method, because exchangeStep sends it again on each
    // run until a peer connects.
    codeBuffer.setmode(Orvex::Buffer::WRITE);
    codeBuffer.writestring(code);
    for (size_t i = 0; i < broadcastAddresses.size(); ++i) {
        char* text = Orvex::Socket::uintToIP(broadcastAddresses[i]);
        if (senders[i]->open(text, VANTU_SHARING_PORT)) senders[i]->send(&codeBuffer);
        // The address text is an array owned by this loop, so it is released on each pass, whether
        // or not the sender opened.
        delete[] text;
    }
    // Has to exist before waitingForPeer is set, since exchangeStep calls accept on it without a
    // null test.
    listener = new Orvex::TCPListener();
    listener->listen(VANTU_SHARING_PORT);
    log += "#SCIENCE HAND EXTENDED...#";
    waitingForPeer = 1;
    printf("SHARING: %s with code %s, broadcasting to %zu addresses\n",
           mode == 'S' ? "SEND" : "RECV", code.c_str(), broadcastAddresses.size());
}

// Moves from waiting for a peer to awaiting data (RECV) or a confirmation (SEND). Once all three
// flags are 0 it does nothing, but the mode does not return to X, so the log stays on screen.
void VANTUAPP_SHARING::exchangeStep() {
    if (exchangeMode == 'X') return;
    if (waitingForPeer) {
        // Repeated on each run, so a peer that starts listening later can still hear the code.
        for (Orvex::UDPSender* sender : senders) sender->send(&codeBuffer);
        if (Orvex::TCPSocket* accepted = listener->accept()) {
            closeSenders();
            peer = accepted;
            // May already have closed the peer if sending failed; the return below leaves the
            // first receive to a later run, when the flags decide.
            peerAccepted();
            listener->close();
            delete listener;
            listener = nullptr;
        }
        return;
    }
    if (awaitingData)
        receiveRecord();
    else if (awaitingConfirmation)
        receiveConfirmation();
}

void VANTUAPP_SHARING::peerAccepted() {
    waitingForPeer = 0;
    if (exchangeMode == 'R') {
        log += "#SCIENCE HAND GRASPED...#";
        log += "#WAITING FOR SCIENCE DATA...#";
        awaitingData = 1;
        puts("SHARING: connected, waiting for the record");
        return;
    }
    Orvex::Buffer record;
    record.setmode(Orvex::Buffer::WRITE);
    writeQUORLSSaveDataToBuffer(&record);
    // On failure no awaiting flag is set, so exchangeStep never touches the closed peer again.
    if (!peer->send(&record)) {
        log += "#SCIENCE HAND GRASPED...#";
        log += "#SEND ERROR...#";
        log += "#CONNECTION TERMINATED...#";
        puts("SHARING: the record could not be sent");
        closePeer();
        return;
    }
    log += "#SCIENCE HAND GRASPED...#";
    log += "#SENDING SCIENCE DATA...#";
    awaitingConfirmation = 1;
    printf("SHARING: record of %u bytes sent, waiting for the confirmation\n", record.getlength());
}

void VANTUAPP_SHARING::receiveRecord() {
    Orvex::Buffer* message = peer->receive();
    if (message == nullptr) {
        // No message normally means none has come yet, and the next run asks again. Only a failed
        // receive or a lost connection ends the wait.
        if (peer->receiveFailed() || !peer->connected()) {
            log += "#CONNECTION LOST...#";
            awaitingData = 0;
            puts("SHARING: the connection ended before the record came");
            closePeer();
        }
        return;
    }
    // Cleared before the outcomes part, because each of them closes the peer and another call here
    // would use a null pointer.
    awaitingData = 0;
    if (!readQUORLSSaveDataFromBuffer(message)) {
        // Not a whole record: nothing applied, and the peer must not take it
        // as a success.
        printf("SHARING: refused a record of %u bytes\n", message->getlength());
        delete message;
        log += "#DATA ERROR...#";
        sendByte(peer, 0);
        closePeer();
        log += "#CONNECTION TERMINATED...#";
        return;
    }
    delete message;
    log += "#DATA RECEIVED.#";
    log += "#SENDING CONFIRMATION...#";
    // The record has been applied by now, so a confirmation that fails to go out does not undo it.
    const bool confirmed = sendByte(peer, VANTU_CONFIRMATION);
    closePeer();
    log += confirmed ? "#TRANSFER COMPLETE.#" : "#CONFIRMATION NOT SENT...#";
    puts(confirmed ? "SHARING: record applied and confirmed"
                   : "SHARING: record applied, confirmation failed");
}

void VANTUAPP_SHARING::receiveConfirmation() {
    Orvex::Buffer* message = peer->receive();
    if (message == nullptr) {
        if (peer->receiveFailed() || !peer->connected()) {
            log += "#CONNECTION LOST...#";
            awaitingConfirmation = 0;
            puts("SHARING: the connection ended before the confirmation came");
            closePeer();
        }
        return;
    }
    // Only the first byte decides. The 0 that receiveRecord sends for a refused record therefore
    // ends as a handshake error.
    const int first = message->readint8();
    if (first == VANTU_CONFIRMATION)
        log += "#FAREWELL HANDSHAKE RECEIVED...#";
    else
        log += "#HANDSHAKE ERROR...#";
    log += "#CONNECTION TERMINATED...#";
    printf("SHARING: answer %i\n", first);
    awaitingConfirmation = 0;
    delete message;
    closePeer();
}

void VANTUAPP_SHARING::closeSenders() {
    for (Orvex::UDPSender* sender : senders) {
        sender->close();
        delete sender;
    }
    // Emptying the list lets this be called again, as close does after a peer was accepted,
    // without freeing a sender twice.
    senders.clear();
}

void VANTUAPP_SHARING::closePeer() {
    if (peer == nullptr) return;
    peer->close();
    delete peer;
    peer = nullptr;
}

void VANTUAPP_SHARING::close() {
    VANTUAPP::close();
    // The listener is still here only if no peer ever connected; exchangeStep drops it once one
    // does.
    if (listener) {
        listener->close();
        delete listener;
        listener = nullptr;
    }
    closePeer();
    closeSenders();
}
