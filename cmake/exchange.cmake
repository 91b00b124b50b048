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

# Two copies of the real game exchanging a game: the test starts two
# exchange_copy processes in its namespace (needs an X display).
add_executable(exchange_copy ${CMAKE_SOURCE_DIR}/tests/exchange/ExchangeCopy.cpp)
target_compile_options(exchange_copy PRIVATE ${QUORLS_WARNINGS})
target_include_directories(exchange_copy PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(exchange_copy PRIVATE QUORLS_RESOURCES_DIR="${QUORLS_RESOURCES_DIR}")
target_link_libraries(exchange_copy PRIVATE quorls_game quorls_harness GTest::gtest)
quorls_add_test(exchange_two_copies
  SOURCES ${CMAKE_SOURCE_DIR}/tests/exchange/TwoCopiesTest.cpp
  LIBS quorls_game
  LABELS exchange window)
target_compile_definitions(exchange_two_copies PRIVATE EXCHANGE_COPY_PATH="$<TARGET_FILE:exchange_copy>")
add_dependencies(exchange_two_copies exchange_copy)
quorls_needs_game_data(exchange_copy exchange_two_copies)

# Benchmark (not a test): frame time while the exchange waits for a slow or
# silent peer. Run as root: xvfb-run -a build/exchange_wait_benchmark
add_executable(exchange_wait_benchmark ${CMAKE_SOURCE_DIR}/benchmarks/exchange/exchange_wait_benchmark.cpp)
target_compile_options(exchange_wait_benchmark PRIVATE ${QUORLS_WARNINGS})
target_include_directories(exchange_wait_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(exchange_wait_benchmark PRIVATE QUORLS_RESOURCES_DIR="${QUORLS_RESOURCES_DIR}")
target_link_libraries(exchange_wait_benchmark PRIVATE quorls_game quorls_harness benchmark::benchmark)
quorls_needs_game_data(exchange_wait_benchmark)

# The same socket tests under AddressSanitizer and UndefinedBehaviorSanitizer:
# the framing and the datagrams take bytes from the network.
quorls_add_test(exchange_sockets_sanitized
  SOURCES ${CMAKE_SOURCE_DIR}/tests/exchange/SocketTest.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Socket.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-MessageFramer.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Buffer.cpp
  ENV "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  LABELS "exchange;sanitizers")
target_include_directories(exchange_sockets_sanitized PRIVATE ${CMAKE_SOURCE_DIR}/engine)
target_compile_options(exchange_sockets_sanitized PRIVATE ${QUORLS_SANITIZE_FLAGS})
target_link_options(exchange_sockets_sanitized PRIVATE ${QUORLS_SANITIZE_FLAGS})
