// The console terminal's half of the save exchange with another copy's
// sharing app: after DATA SEND / RECV it listens on UDP port 9044 for the
// datagram carrying its code, connects back over TCP to the sender (without
// holding the frame; 5 seconds at most), then sends its save record and
// waits for the confirmation byte, or receives the app's record, applies it
// when it is whole and answers with the confirmation (0 when refused).
// Progress lines go into the console's text. Owns the receiver and the
// socket; both are closed on every end and when the exchange is freed.
// Depends on the Orvex sockets, the save record and TerminalConsole.
#pragma once

#include <chrono>

#include "Orvex-Socket.h"
#include "Orvex-WallTime.h"
#include "TerminalCommands.h"

class TerminalExchange {
public:
    // How long a connect back to the app may take.
    static constexpr std::chrono::seconds CONNECT_LIMIT{5};
    // The clock that limit is measured on; a test can put in its own.
    using Clock = Orvex::SteadyClock;
    Clock now = &Orvex::steadyNow;

    ~TerminalExchange() { end(); }

    // The DATA command has put the console into listening: (re)opens the receiver.
    void begin();
    // One poll of the transfer; run once per step while console.transferActive.
    void step(TerminalConsole& console);
    // Closes the receiver and the socket (cancel, every end, the console freed).
    void end();

    Orvex::UDPReceiver receiver;
    Orvex::TCPSocket socket;

private:
    void listen(TerminalConsole& console);
    bool connectionReady(TerminalConsole& console);
    void sendRecord(TerminalConsole& console);
    void readConfirmation(TerminalConsole& console);
    void readRecord(TerminalConsole& console);
    void fail(TerminalConsole& console, const char* line, const char* log);
    void finish(TerminalConsole& console);

    char senderText[Orvex::UDPReceiver::SENDER_TEXT_SIZE] = {0};
    std::chrono::steady_clock::time_point connectStarted;
    bool linked = false;  // the connection has been up
};
