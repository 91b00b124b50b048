# The scripted playthrough: the game played leg by leg on the real program,
# from the desktop to the credits (needs an X display and the game data; the
# legs that end the process run in processes of their own).
quorls_add_test(world_playthrough
  SOURCES ${CMAKE_SOURCE_DIR}/tests/world/PlaythroughTest.cpp
  LIBS quorls_game quorls_harness
  LABELS world window)
quorls_needs_game_data(world_playthrough)
