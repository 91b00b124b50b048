# Glitch effects and colour screens, the past self, and the operating
# system's objects in the world, with their tests.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/objects/GlitchSprites.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/GlitchWarpTable.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/NoiseCells.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_glitchwave.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_glitchportal.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_glitchwarp.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_colorscreen.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_NOISEBLOCK.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_WHITEBLOCK.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_pastSelf.cpp
  ${CMAKE_SOURCE_DIR}/game/os/obj_VANTUatlas.cpp
  ${CMAKE_SOURCE_DIR}/game/os/obj_VANTUcall.cpp
  ${CMAKE_SOURCE_DIR}/game/os/obj_VANTUBLACKBLOCK.cpp
)

# The lint checks the glitch warps' destinations against the table itself.
if(TARGET rooms_lint)
  target_sources(rooms_lint PRIVATE ${CMAKE_SOURCE_DIR}/game/objects/GlitchWarpTable.cpp)
  target_include_directories(rooms_lint PRIVATE ${CMAKE_SOURCE_DIR}/game/objects ${CMAKE_SOURCE_DIR}/game/runtime)
endif()

# The glitch objects, colour flashes, past self and the operating system's
# objects in the real program, frame by frame (needs an X display and the
# generated data).
quorls_add_test(glitch_world
  SOURCES ${CMAKE_SOURCE_DIR}/tests/glitch/GlitchInWorldTest.cpp
  LIBS quorls_game quorls_harness
  LABELS glitch window)
quorls_needs_game_data(glitch_world)

# The noise grid's index under AddressSanitizer and UndefinedBehaviorSanitizer
# (off-screen blocks must never write outside the grid).
quorls_add_test(glitch_noise_sanitized
  SOURCES ${CMAKE_SOURCE_DIR}/tests/glitch/NoiseCellsTest.cpp ${CMAKE_SOURCE_DIR}/game/objects/NoiseCells.cpp
  ENV "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  LABELS "glitch;sanitizers")
target_include_directories(glitch_noise_sanitized PRIVATE ${CMAKE_SOURCE_DIR}/game/objects)
target_compile_options(glitch_noise_sanitized PRIVATE ${QUORLS_SANITIZE_FLAGS})
target_link_options(glitch_noise_sanitized PRIVATE ${QUORLS_SANITIZE_FLAGS})
