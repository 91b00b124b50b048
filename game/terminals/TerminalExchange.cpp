// The terminal side of the save exchange. See TerminalExchange.h. The app
// on the other end is any host on the local network: its datagram, record
// and answer are bounded by the socket and the record reader, and a record
// that does not decode whole is refused, not applied.
#include "TerminalExchange.h"

#include <cstdio>
#include <string>

#include "GameGlobals.h"
#include "Orvex-Buffer.h"
#include "SaveRecord.h"
#include "VANTU_Exchange.h"

namespace {

bool sendByte(Orvex::TCPSocket& socket, int value) {
    Orvex::Buffer reply;
    reply.setmode(Orvex::Buffer::WRITE);
    reply.writeint8((char)value);
    return socket.send(&reply);
}

}  // namespace

void TerminalExchange::begin() {
    end();
    linked = false;
    if (vantu_exchange_offline()) {
        puts("DATA: offline (QUORLS_EXCHANGE_OFFLINE), no datagrams");
        return;
    }
    receiver.open(VANTU_SHARING_PORT);
}

void TerminalExchange::end() {
    receiver.close();
    socket.close();
}

void TerminalExchange::finish(TerminalConsole& console) {
    end();
    console.waitingForConnect = 0;
    console.waitingForData = 0;
    console.awaitingConfirmation = 0;
    console.transferActive = 0;
}

void TerminalExchange::fail(TerminalConsole& console, const char* line, const char* log) {
    puts(log);
    console.text += line;
    console.text += "#     TERMINATE.#";
    finish(console);
}

void TerminalExchange::step(TerminalConsole& console) {
    if (!console.handshakeReceived) {
        listen(console);
        return;
    }
    if (!connectionReady(console)) return;
    if (console.transferDir == 'S' && console.waitingForConnect)
        sendRecord(console);
    else if (console.transferDir == 'S' && console.awaitingConfirmation)
        readConfirmation(console);
    else if (console.transferDir == 'R' && console.waitingForData)
        readRecord(console);
}

void TerminalExchange::listen(TerminalConsole& console) {
    Orvex::Buffer* datagram = receiver.receive(senderText);
    if (datagram == nullptr) return;
    puts("\tCODE RECEIVED");
    const std::string code = datagram->readstring();
    delete datagram;
    if (code != console.transferCode) return;

    console.text += "#     HANDSHAKE RECEIVED#";
    console.handshakeReceived = 1;
    receiver.close();
    socket.connect(senderText, VANTU_SHARING_PORT);
    connectStarted = now();
    puts("\tWAIT FOR CONNECTION");
    if (console.transferDir == 'S') {
        console.text += "#     WAIT FOR CONNECT#";
        console.waitingForConnect = 1;
    } else {
        console.text += "#     WAITING FOR DATA#";
        console.waitingForData = 1;
    }
}

// Carries the connect on; false while it is under way or once the
// transfer has ended because it failed or the connection was lost.
bool TerminalExchange::connectionReady(TerminalConsole& console) {
    if (socket.connecting()) {
        socket.pollConnect();
        if (socket.connecting()) {
            if (now() - connectStarted < CONNECT_LIMIT) return false;
            socket.giveUpConnect();
            fail(console, "#     CONNECT ERROR.#", "\t\tCONNECTION TIMED OUT");
            return false;
        }
    }
    if (!linked) {
        if (!socket.connected()) {
            fail(console, "#     CONNECT ERROR.#", "\t\tCONNECTION FAILED");
            return false;
        }
        linked = true;
    }
    return true;
}

void TerminalExchange::sendRecord(TerminalConsole& console) {
    puts("\t\tCONNECTION ESTABLISHED");
    puts("\t\tSEND DATA");
    Orvex::Buffer record;
    record.setmode(Orvex::Buffer::WRITE);
    writeQUORLSSaveDataToBuffer(&record);
    if (!socket.send(&record)) {
        fail(console, "#     SEND ERROR.#", "\t\tSEND FAILED");
        return;
    }
    puts("\t\tWAIT FOR CONFIRMATION");
    console.text += "#     DATA SENT.#";
    console.text += "#     AWAITING CONFIRMATION...#";
    console.waitingForConnect = 0;
    console.awaitingConfirmation = 1;
}

void TerminalExchange::readConfirmation(TerminalConsole& console) {
    Orvex::Buffer* message = socket.receive();
    if (message == nullptr) {
        if (socket.receiveFailed() || !socket.connected())
            fail(console, "#     CONNECTION LOST.#", "\t\t\tCONNECTION LOST");
        return;
    }
    const int first = message->readint8();
    delete message;
    if (first == VANTU_CONFIRMATION) {
        puts("\t\t\tCONFIRMATION RECEIVED");
        console.text += "#     DATA CONFIRMED.#";
    } else {
        puts("\t\t\tINVALID CONFIRMATION");
        console.text += "#     CONFIRM ERROR.#";
    }
    puts("\t\t\tEND");
    console.text += "#     TERMINATE.#";
    finish(console);
}

void TerminalExchange::readRecord(TerminalConsole& console) {
    Orvex::Buffer* message = socket.receive();
    if (message == nullptr) {
        if (socket.receiveFailed() || !socket.connected())
            fail(console, "#     CONNECTION LOST.#", "\t\tCONNECTION LOST");
        return;
    }
    puts("\t\tCONNECTION ESTABLISHED");
    puts("\t\tRECEIVE DATA");
    const bool applied = readQUORLSSaveDataFromBuffer(message);
    delete message;
    if (!applied) {
        // A record that does not decode whole changes nothing, and the app
        // must not report it as a success.
        puts("\t\tINVALID DATA");
        puts("\t\tEND");
        sendByte(socket, 0);
        fail(console, "#     DATA ERROR.#", "\t\tRECORD REFUSED");
        return;
    }
    puts("\t\tSEND CONFIRMATION");
    puts("\t\tEND");
    console.text += "#     DATA RECEIVED.#";
    console.text += "#     SENDING CONFIRMATION...#";
    // The next save rewrites the switch texts from the booleans: the
    // received switches must be in them to be kept.
    world_switches_from_texts();
    console.waitingForData = 0;
    const bool confirmed = sendByte(socket, VANTU_CONFIRMATION);
    finish(console);
    console.text += confirmed ? "#     TRANSFER COMPLETE.#" : "#     SEND ERROR.#";
}
