# Terminals: the console terminal with its command interpreter and terminal
# table, the dead terminal of the ending, and their tests.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/terminals/TerminalTable.cpp
  ${CMAKE_SOURCE_DIR}/game/terminals/TerminalCommands.cpp
  ${CMAKE_SOURCE_DIR}/game/terminals/obj_terminal.cpp
  ${CMAKE_SOURCE_DIR}/game/terminals/obj_DEADTERMINAL.cpp
)

# The interpreter line by line (no window).
quorls_add_test(terminals_commands
  SOURCES ${CMAKE_SOURCE_DIR}/tests/terminals/TerminalCommandsTest.cpp
  LIBS quorls_game
  LABELS terminals)

# The console inside the real program (needs an X display and the game data).
quorls_add_test(terminals_console
  SOURCES ${CMAKE_SOURCE_DIR}/tests/terminals/ConsoleInGameTest.cpp
  LIBS quorls_game quorls_harness
  LABELS terminals window)

# The dead terminal, each scenario in its own process (Esc ends it).
quorls_add_test(terminals_dead
  SOURCES ${CMAKE_SOURCE_DIR}/tests/terminals/DeadTerminalTest.cpp
  LIBS quorls_game quorls_harness
  LABELS terminals window)

# From the desktop's launcher into a console and out (its own process).
quorls_add_test(terminals_desktop
  SOURCES ${CMAKE_SOURCE_DIR}/tests/terminals/DesktopToConsoleTest.cpp
  LIBS quorls_game quorls_harness
  LABELS terminals window)

quorls_needs_game_data(terminals_console terminals_dead terminals_desktop)
