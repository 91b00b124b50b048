# The game program, the Game controller, the game's helper functions, room
# navigation, the operating system's core (VANTU), the shipped executable
# and their tests.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/os/VANTU.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/Game.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/GlobalFunctions.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/QUORLSSSprogram.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/RoomNavigation.cpp
)

# The shipped game: build/dist/quorls/quorls.
add_executable(quorls ${QUORLS_ENTRY_SOURCE})
target_compile_options(quorls PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(quorls PRIVATE quorls_game)
set_target_properties(quorls PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUORLS_GAME_DIR})
# A build gives a runnable tree: the game with all its data.
quorls_needs_game_data(quorls)

# Helpers, program parts and room_goto's stop: no window needed.
quorls_add_test(runtime_program_unit
  SOURCES ${CMAKE_SOURCE_DIR}/tests/runtime/helpers_text_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/runtime/program_unit_test.cpp
  LIBS quorls_game
  LABELS runtime)

# The real program in a temporary game folder, frame by frame.
quorls_add_test(game_world
  SOURCES ${CMAKE_SOURCE_DIR}/tests/runtime/game_world_test.cpp
  LIBS quorls_game quorls_harness
  LABELS runtime window)
quorls_add_test(game_pause
  SOURCES ${CMAKE_SOURCE_DIR}/tests/runtime/game_pause_test.cpp
  LIBS quorls_game quorls_harness
  LABELS runtime window)
quorls_needs_game_data(game_world game_pause)
