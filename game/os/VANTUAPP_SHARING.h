// VANTUAPP_SHARING: the save-exchange app. A keypad takes a four-digit
// code; SEND or RECV broadcasts it every frame to each adapter's broadcast
// address on UDP port 9044 and listens on TCP port 9044 for the console
// terminal of another copy, which connects back. SEND then sends this copy's
// save record and waits for the one-byte confirmation; RECV receives the
// other copy's record, applies it and confirms. Progress is typed out in a
// status log on a dark panel that grows over the keypad. Uses the app
// drawing API, the Orvex sockets and the save record; the port and the
// confirmation byte are VANTU_Exchange.h's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Orvex-Buffer.h"
#include "VANTUAPP.h"

namespace Orvex {
class TCPListener;
class TCPSocket;
class UDPSender;
}  // namespace Orvex

class VANTUAPP_SHARING : public VANTUAPP {
public:
    VANTUAPP_SHARING();
    ~VANTUAPP_SHARING() override;
    void open() override;
    void run() override;
    void close() override;

    std::vector<uint32_t> broadcastAddresses;
    std::vector<Orvex::UDPSender*> senders;
    Orvex::Buffer codeBuffer;
    std::string code;
    int32_t panelHeight = 17;
    char exchangeMode = 'X';
    std::string log;
    int32_t typedCount = 0;
    int32_t typeCountdown = 1;
    int32_t lineCount = 0;
    std::string lines[45];
    Orvex::TCPListener* listener = nullptr;
    Orvex::TCPSocket* peer = nullptr;
    uint8_t waitingForPeer = 0;
    uint8_t awaitingConfirmation = 0;
    uint8_t awaitingData = 0;

private:
    void keypad();
    void typeLog();
    void start(char mode);
    void exchangeStep();
    void peerAccepted();
    void receiveRecord();
    void receiveConfirmation();
    void closeSenders();
    void closePeer();
};
