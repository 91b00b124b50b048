# Player and world objects: the screen-edge exit table and its check, the
# player's own objects, and their tests. The room lint (rooms area) reads the
# exit table from the same source the player uses.
set(QUORLS_EXIT_TABLE_SOURCE ${CMAKE_SOURCE_DIR}/game/objects/VornsCrazyOutsideOfRoomCode.cpp)
target_sources(quorls_game PRIVATE
  ${QUORLS_EXIT_TABLE_SOURCE}
  ${CMAKE_SOURCE_DIR}/game/objects/VornsCrazyOutsideOfRoomCheck.cpp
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
