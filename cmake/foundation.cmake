# Engine foundation: GL header, file places, GM helpers, renderer, program
# and scenes, input, the shell and the Linux layer; the frame-stepping test
# harness and the foundation tests.
# The game's executable compiles ${QUORLS_ENTRY_SOURCE} (main) with the
# orvex and quorls_game libraries.
set(QUORLS_ENTRY_SOURCE ${CMAKE_SOURCE_DIR}/engine/platform/LinuxEntry.cpp)

target_sources(orvex PRIVATE
  ${CMAKE_SOURCE_DIR}/engine/Orvex-GL.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Functions.cpp
  ${CMAKE_SOURCE_DIR}/engine/GM.cpp
  ${CMAKE_SOURCE_DIR}/engine/GM-Keyboard.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Renderer.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Program.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Scene.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Quicky.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-InputMethod.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-KeyboardInput.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-MouseInput.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-DummyInput.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-InputManager.cpp
  ${CMAKE_SOURCE_DIR}/engine/SuperInput.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Main-OSX.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-WindowsRoot.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/LinuxPaths.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/LinuxLog.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/LinuxWindow.cpp
)

# The frame-stepping harness every window test uses (tests/harness/Harness.h).
add_library(quorls_harness STATIC ${CMAKE_SOURCE_DIR}/tests/harness/Harness.cpp)
target_include_directories(quorls_harness PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(quorls_harness PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(quorls_harness PUBLIC orvex GTest::gtest)

# Unit tests that need no window.
quorls_add_test(foundation_units
  SOURCES ${CMAKE_SOURCE_DIR}/tests/foundation/KeyTablesTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/foundation/InputDevicesTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/foundation/SuperInputTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/foundation/FilePlacesTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/foundation/StringHelpersTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/foundation/ProgramSceneTest.cpp
  LIBS orvex
  LABELS foundation)

# Window tests: the shell through the harness, and the renderer.
quorls_add_test(foundation_window
  SOURCES ${CMAKE_SOURCE_DIR}/tests/foundation/ShellTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/foundation/RendererTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/foundation/WindowsRootTest.cpp
  LIBS quorls_harness orvex
  LABELS foundation window)

# The real entry and run loop in a process of its own, closed as a window
# manager closes it.
add_executable(foundation_shell_app ${QUORLS_ENTRY_SOURCE} ${CMAKE_SOURCE_DIR}/tests/foundation/ShellApp.cpp)
target_include_directories(foundation_shell_app PRIVATE ${CMAKE_SOURCE_DIR}/tests/foundation)
target_compile_options(foundation_shell_app PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(foundation_shell_app PRIVATE orvex)
quorls_add_test(foundation_process
  SOURCES ${CMAKE_SOURCE_DIR}/tests/foundation/ShellProcessTest.cpp
  LIBS PkgConfig::X11
  LABELS foundation window)
target_compile_definitions(foundation_process PRIVATE SHELL_APP_PATH="$<TARGET_FILE:foundation_shell_app>")
add_dependencies(foundation_process foundation_shell_app)

# The same shell on a context that hides vertex-array objects.
quorls_add_test(foundation_gl_degraded
  SOURCES ${CMAKE_SOURCE_DIR}/tests/foundation/DegradedGLTest.cpp
  LIBS quorls_harness orvex
  ENV "MESA_GL_VERSION_OVERRIDE=2.1" "MESA_EXTENSION_OVERRIDE=-GL_ARB_vertex_array_object -GL_APPLE_vertex_array_object"
  LABELS foundation window)
