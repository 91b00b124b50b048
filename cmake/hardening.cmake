# Hardening: the script sandbox (memory cap, budgeted pattern functions),
# its differential and hostile-app tests, the fuzz targets (with clang) and
# the leak and speed mends' tests and benchmarks.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/os/VANTU_Pattern.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTU_ScriptMemory.cpp
)

# The budgeted matcher against the stock library: no window needed.
quorls_add_test(os_pattern_differential
  SOURCES ${CMAKE_SOURCE_DIR}/tests/os/PatternDifferentialTest.cpp
  LIBS quorls_game
  LABELS os)

# Hostile script apps in the real program (needs an X display and the data).
quorls_add_test(os_hostile
  SOURCES ${CMAKE_SOURCE_DIR}/tests/os/os_hostile_test.cpp
  LIBS quorls_game quorls_harness PkgConfig::STB
  LABELS os window)
quorls_needs_game_data(os_hostile)
