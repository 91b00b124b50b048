# Leak checks under AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer: a second super_input::init, a render target
# initialized twice and destroyed on a real context, and the game program's
# start-up (needs an X display and the generated data).
# Only the sources under test are compiled instrumented; the engine and game
# libraries are linked as built. That is enough for leaks, since the
# sanitizer's allocator serves the whole process, and spares a second
# sanitized build of both libraries. Leaks inside the system libraries are
# suppressed by name (tests/leaks/system-libraries.supp).
quorls_add_test(leaks_sanitized
  SOURCES ${CMAKE_SOURCE_DIR}/tests/leaks/LeakChecksTest.cpp
  ${CMAKE_SOURCE_DIR}/engine/SuperInput.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Renderer.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/QUORLSSSprogram.cpp
  LIBS quorls_game quorls_harness
  ENV "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/leaks/system-libraries.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  LABELS "sanitizers;window")
target_compile_options(leaks_sanitized PRIVATE ${QUORLS_SANITIZE_FLAGS})
target_link_options(leaks_sanitized PRIVATE ${QUORLS_SANITIZE_FLAGS})
quorls_needs_game_data(leaks_sanitized)
