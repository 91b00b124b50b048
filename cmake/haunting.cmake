# The haunting: computers, ghosts and their bits, blasts, waves and traces,
# and their tests.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/objects/GhostParticle.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_computer.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ghost.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ghostBit.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ghostBlast.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ghostwave.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ghosttrace.cpp
)

# Computers and ghosts in the real program, frame by frame (needs an X
# display and the generated data).
quorls_add_test(haunting_world
  SOURCES ${CMAKE_SOURCE_DIR}/tests/haunting/HauntingInWorldTest.cpp
  LIBS quorls_game quorls_harness
  LABELS haunting window)
quorls_needs_game_data(haunting_world)
quorls_add_test(haunting_typical_road
  SOURCES ${CMAKE_SOURCE_DIR}/tests/haunting/TypicalRoadTest.cpp
  LIBS quorls_game quorls_harness
  LABELS haunting window)
quorls_needs_game_data(haunting_typical_road)
