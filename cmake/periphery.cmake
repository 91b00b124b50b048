# The periphery: the title scene with its options file, the standalone
# operating system (a second executable of the game's folder) and the spare
# terminal variants, with their tests.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/runtime/scTitle.cpp
  ${CMAKE_SOURCE_DIR}/game/os/VANTUprogram.cpp
  ${CMAKE_SOURCE_DIR}/game/terminals/obj_terminal_iOS.cpp
)

# The standalone operating system: build/dist/quorls/vantu, beside the game,
# with the same apps, data and saved files.
add_executable(vantu ${CMAKE_SOURCE_DIR}/game/os/VANTUprogramEntry.cpp)
target_compile_options(vantu PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(vantu PRIVATE quorls_game)
set_target_properties(vantu PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUORLS_GAME_DIR})
quorls_needs_game_data(vantu)

# The options file, the title's transitions and the spare terminals in a
# room of their own (no window).
quorls_add_test(periphery_units
  SOURCES ${CMAKE_SOURCE_DIR}/tests/periphery/TitleSceneTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/periphery/SpareTerminalsUnitTest.cpp
  LIBS quorls_game
  LABELS periphery)

# The touch terminal in a room of the real program, with a scripted touch device.
quorls_add_test(periphery_touch_terminal
  SOURCES ${CMAKE_SOURCE_DIR}/tests/periphery/TouchTerminalTest.cpp
  LIBS quorls_game quorls_harness PkgConfig::STB
  LABELS periphery window)

# The standalone operating system stepped in this process: apps, sounds and
# the launcher without a world.
quorls_add_test(periphery_standalone
  SOURCES ${CMAKE_SOURCE_DIR}/tests/periphery/StandaloneOsTest.cpp
  LIBS quorls_game quorls_harness PkgConfig::STB
  LABELS periphery window)

# The standalone executable in its own process (window, title, close) and
# its desktop against the game's, each drawn in a child process.
quorls_add_test(periphery_standalone_process
  SOURCES ${CMAKE_SOURCE_DIR}/tests/periphery/StandaloneProcessTest.cpp
  LIBS quorls_game quorls_harness PkgConfig::X11
  LABELS periphery window
  OWN_DISPLAY)
target_compile_definitions(periphery_standalone_process PRIVATE
  VANTU_APP_PATH="$<TARGET_FILE:vantu>")
add_dependencies(periphery_standalone_process vantu)

quorls_needs_game_data(periphery_touch_terminal periphery_standalone periphery_standalone_process)
