# Test executables and their common settings.

# Tests that open a window need an X display; scripts/run-tests.sh runs
# the whole suite under xvfb-run. Audio tests use OpenAL Soft's null output.
# QUORLS_EXCHANGE_OFFLINE keeps the save exchange off the network; the
# exchange tests, each in a network namespace of its own, clear it.
set(QUORLS_TEST_ENV "ALSOFT_DRIVERS=null;QUORLS_EXCHANGE_OFFLINE=1")

# Tests built a second time under AddressSanitizer and UndefinedBehaviorSanitizer.
set(QUORLS_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(QUORLS_SANITIZE_ENV "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# quorls_add_test(name SOURCES ... [LIBS ...] [ENV ...] [LABELS ...] [OWN_DISPLAY])
# OWN_DISPLAY runs the test on an X display of its own (a test that reads its
# windows back from the screen, where other tests' windows could cover them).
# Every test runs in the top of the build tree, wherever it is defined.
function(quorls_add_test name)
  cmake_parse_arguments(T "OWN_DISPLAY" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # The game's shared library, so that an edit relinks it and not each test.
  list(TRANSFORM T_LIBS REPLACE "^quorls_game$" quorls_game_shared)
  target_compile_options(${name} PRIVATE ${QUORLS_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests
                             ${PROJECT_SOURCE_DIR}/tests/harness/include)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    QUORLS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUORLS_BINARY_DIR="${PROJECT_BINARY_DIR}"
    QUORLS_RESOURCES_DIR="${QUORLS_RESOURCES_DIR}")
  if(T_OWN_DISPLAY)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QUORLS_TEST_ENV};${T_ENV}"
                       LABELS "${T_LABELS}" TIMEOUT 300)
endfunction()

# quorls_sanitize(target ...): compile and link the targets under the sanitizers.
# A sanitized test links the static game library: the instrumented copies of
# the sources it compiles in then stand in for the library's own.
function(quorls_sanitize)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE ${QUORLS_SANITIZE_FLAGS})
    target_link_options(${target} PRIVATE ${QUORLS_SANITIZE_FLAGS})
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(libs)
      list(TRANSFORM libs REPLACE "^quorls_game_shared$" quorls_game)
      set_target_properties(${target} PROPERTIES LINK_LIBRARIES "${libs}")
    endif()
  endforeach()
endfunction()
