# The local-network save exchange: the engine's sockets and message framing,
# the console terminal's side of the exchange (the sharing app is listed with
# the operating system), and their tests. The network tests run in a network
# namespace of their own (tests/exchange/TestNetwork.h), never on this
# machine's interfaces.
target_sources(orvex PRIVATE
  ${CMAKE_SOURCE_DIR}/engine/Orvex-MessageFramer.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Socket.cpp
)
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/terminals/TerminalExchange.cpp
)

# The sockets against plain test sockets (no window).
quorls_add_test(exchange_sockets
  SOURCES ${CMAKE_SOURCE_DIR}/tests/exchange/SocketTest.cpp
  LIBS orvex
  LABELS exchange)

# The console's DATA SEND / RECV in the real program (needs an X display).
quorls_add_test(exchange_terminal
  SOURCES ${CMAKE_SOURCE_DIR}/tests/exchange/TerminalExchangeTest.cpp
  LIBS quorls_game quorls_harness
  LABELS exchange window)
quorls_needs_game_data(exchange_terminal)

# The sharing app in the real program (needs an X display).
quorls_add_test(exchange_sharing_app
  SOURCES ${CMAKE_SOURCE_DIR}/tests/exchange/SharingAppTest.cpp
  LIBS quorls_game quorls_harness PkgConfig::STB
  LABELS exchange window)
quorls_needs_game_data(exchange_sharing_app)
