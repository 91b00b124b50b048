# The game program, the Game controller, the game's helper functions, room
# navigation, the operating-system stand-in, the shipped executable and
# their tests.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/os/VANTU.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/Game.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/GlobalFunctions.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/QUORLSSSprogram.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/RoomNavigation.cpp
)

# The generated data a runnable game tree needs (atlas, shaders, sounds, rooms).
set(QUORLS_DATA_TARGETS)
foreach(data_target atlas quorls_shaders sound_files quorls_rooms)
  if(TARGET ${data_target})
    list(APPEND QUORLS_DATA_TARGETS ${data_target})
  endif()
endforeach()

# The shipped game: build/dist/quorls/quorls.
add_executable(quorls ${QUORLS_ENTRY_SOURCE})
target_compile_options(quorls PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(quorls PRIVATE quorls_game)
set_target_properties(quorls PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUORLS_GAME_DIR})
if(QUORLS_DATA_TARGETS)
  add_dependencies(quorls ${QUORLS_DATA_TARGETS})
endif()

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
if(QUORLS_DATA_TARGETS)
  add_dependencies(game_world ${QUORLS_DATA_TARGETS})
  add_dependencies(game_pause ${QUORLS_DATA_TARGETS})
endif()
