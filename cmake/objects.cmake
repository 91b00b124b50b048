# Player and world objects: the object factory, the screen-edge exit table
# and its check, the player's own objects, and their tests. The room lint (rooms area) reads the
# exit table from the same source the player uses.
set(QUORLS_EXIT_TABLE_SOURCE ${CMAKE_SOURCE_DIR}/game/objects/VornsCrazyOutsideOfRoomCode.cpp)
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/objects/ObjectFactory.cpp
  ${QUORLS_EXIT_TABLE_SOURCE}
  ${CMAKE_SOURCE_DIR}/game/objects/VornsCrazyOutsideOfRoomCheck.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_player.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/WarpMode.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_hookshot.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ropelength.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_instantshot.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_instantrope.cpp
)

# The lint checks the rooms against the exit table itself, never a copy.
if(TARGET rooms_lint)
  target_sources(rooms_lint PRIVATE ${QUORLS_EXIT_TABLE_SOURCE})
  target_include_directories(rooms_lint PRIVATE ${CMAKE_SOURCE_DIR}/game/objects)
endif()

# The exit table's structure and a spot check of each kind of cell.
quorls_add_test(objects_exit_table
  SOURCES ${CMAKE_SOURCE_DIR}/tests/objects/ExitTableTest.cpp
  LIBS quorls_game
  LABELS objects)

# The player, its tools, warps and the edges in the real program, frame by
# frame (needs an X display and the generated data).
quorls_add_test(objects_player_world
  SOURCES ${CMAKE_SOURCE_DIR}/tests/objects/PlayerInWorldTest.cpp
  LIBS quorls_game quorls_harness
  LABELS objects window)

# A walking tour from the desktop across twelve screens.
quorls_add_test(objects_walking_tour
  SOURCES ${CMAKE_SOURCE_DIR}/tests/objects/WalkingTourTest.cpp
  LIBS quorls_game quorls_harness
  LABELS objects window)

quorls_needs_game_data(objects_player_world objects_walking_tour)
