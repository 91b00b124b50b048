// What the save exchange's two ends agree on: the sharing app
// (VANTUAPP_SHARING.h) and the console terminal of another copy
// (TerminalExchange.cpp). Apart from the app's class so that the console
// compiles without the app base.
#pragma once

// Port of the code datagram and of the connection.
constexpr unsigned short VANTU_SHARING_PORT = 9044;
// The confirmation byte ('f'); a receiver that refuses a record answers 0.
constexpr int VANTU_CONFIRMATION = 102;

// True when the environment variable QUORLS_EXCHANGE_OFFLINE is set and not
// empty: the test suite sets it so that no test outside a network namespace
// of its own can reach the machine's network. The app then sends no
// datagrams and the console takes none.
bool vantu_exchange_offline();
