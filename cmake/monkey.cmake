# The monkey: random keys from the player's set in every room of the real
# program, and after each run a player that the room's way out brings back.
# The suite runs one seed briefly; a longer run, past ctest's time limit
# (about four minutes a seed):
#   QUORLS_MONKEY_SEEDS=5 QUORLS_MONKEY_TICKS=600 ALSOFT_DRIVERS=null xvfb-run -a build/world_monkey
# (QUORLS_MONKEY_SEED and QUORLS_MONKEY_ROOMS replay a failure).
quorls_add_test(world_monkey
  SOURCES ${CMAKE_SOURCE_DIR}/tests/world/MonkeyTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/rooms/RoomRoads.cpp
  LIBS quorls_game quorls_harness
  LABELS world window)
quorls_needs_game_data(world_monkey)
