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

# Every entry runs through tests/harness/check_entry.py, which gives the
# verdict from the report the run leaves (an early end of the process, with
# whatever exit code, leaves none) and ends the processes the entry left.
# The system's own interpreter, started directly where it is: a version
# manager's shim first in PATH would cost a few tenths of a second an entry.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(QUORLS_TEST_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT QUORLS_TEST_PYTHON)
  set(QUORLS_TEST_PYTHON ${Python3_EXECUTABLE})
endif()

# quorls_checked_command(out name TIMEOUT seconds [KIND gtest|unittest|libfuzzer|exit-code]
#                        [CASES Suite.Case ...] [MAY_SKIP])
# The checker's command line for the entry `name`, to put before the
# entry's own command: CASES are the cases its report must list (else at
# least one), MAY_SKIP lets a skip show as ctest's skipped state (the
# entry's SKIP_RETURN_CODE 77). The checker stops the run a little before
# ctest's TIMEOUT, so that it can end the entry's processes itself.
function(quorls_checked_command out name)
  cmake_parse_arguments(C "MAY_SKIP" "KIND;TIMEOUT" "CASES" ${ARGN})
  set(command ${QUORLS_TEST_PYTHON} ${PROJECT_SOURCE_DIR}/tests/harness/check_entry.py
      --name ${name} --reports ${PROJECT_BINARY_DIR}/test-reports)
  foreach(case ${C_CASES})
    list(APPEND command --case ${case})
  endforeach()
  if(C_MAY_SKIP)
    list(APPEND command --may-skip)
  endif()
  if(C_KIND)
    list(APPEND command --kind ${C_KIND})
  endif()
  math(EXPR limit "${C_TIMEOUT} - 10")
  list(APPEND command --time-limit ${limit} --)
  set(${out} ${command} PARENT_SCOPE)
endfunction()

# quorls_add_test(name SOURCES ... [LIBS ...] [ENV ...] [LABELS ...] [OWN_DISPLAY]
#                 [CASES_OF_THEIR_OWN Suite.Case ...] [CASES_THAT_MAY_SKIP Suite.Case ...])
# OWN_DISPLAY runs the test on an X display of its own (a test that reads its
# windows back from the screen, where other tests' windows could cover them).
# CASES_OF_THEIR_OWN run each in a process of its own, as the entry
# <name>.<Suite.Case>: cases that watch a state a process passes once (its
# boot, entering the world). CASES_THAT_MAY_SKIP are entries of their own
# too, for cases that cannot run everywhere (without root); ctest reports
# their GTEST_SKIP() as skipped. The entry <name> runs all the other cases,
# so its skips never hide another case's failure; a skip there fails it.
# Every entry passes only on its binary's whole report, each case it was to
# run passed (check_entry.py): a process that ends while a case runs, whatever
# its exit code, fails it.
# Every test runs in the top of the build tree, wherever it is defined.
function(quorls_add_test name)
  cmake_parse_arguments(T "OWN_DISPLAY" "" "SOURCES;LIBS;ENV;LABELS;CASES_OF_THEIR_OWN;CASES_THAT_MAY_SKIP" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # The game's shared library, so that an edit relinks it and not each test.
  list(TRANSFORM T_LIBS REPLACE "^quorls_game$" quorls_game_shared)
  target_compile_options(${name} PRIVATE ${QUORLS_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests
                             ${PROJECT_SOURCE_DIR}/tests/harness/include)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest quorls_test_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    QUORLS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUORLS_BINARY_DIR="${PROJECT_BINARY_DIR}"
    QUORLS_RESOURCES_DIR="${QUORLS_RESOURCES_DIR}")
  set(command $<TARGET_FILE:${name}>)
  if(T_OWN_DISPLAY)
    set(command xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" $<TARGET_FILE:${name}>)
  endif()
  set(own_cases ${T_CASES_OF_THEIR_OWN} ${T_CASES_THAT_MAY_SKIP})
  set(filter "")
  if(own_cases)
    list(JOIN own_cases ":" excluded)
    set(filter --gtest_filter=-${excluded})
  endif()
  quorls_checked_command(checked ${name} TIMEOUT 300)
  add_test(NAME ${name} COMMAND ${checked} ${command} ${filter}
           WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  set(entries ${name})
  foreach(case ${own_cases})
    # A case of its own fails on a skip: alone in its process, it has no
    # cause to skip itself. A case that may skip shows as skipped.
    set(may_skip "")
    if(case IN_LIST T_CASES_THAT_MAY_SKIP)
      set(may_skip MAY_SKIP)
    endif()
    quorls_checked_command(checked ${name}.${case} TIMEOUT 300 CASES ${case} ${may_skip})
    add_test(NAME ${name}.${case} COMMAND ${checked} ${command} --gtest_filter=${case}
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    if(may_skip)
      set_tests_properties(${name}.${case} PROPERTIES SKIP_RETURN_CODE 77)
    endif()
    list(APPEND entries ${name}.${case})
  endforeach()
  # A test's own sanitizer options add to the suite's (the later of two
  # settings wins) instead of replacing them: the suite's preload needs its own.
  set(env "")
  set(option_names "")
  foreach(entry ${QUORLS_TEST_ENV} ${T_ENV})
    if(entry MATCHES "^([A-Z]+_OPTIONS)=(.*)$")
      set(option ${CMAKE_MATCH_1})
      set(value "${CMAKE_MATCH_2}")
      if(option IN_LIST option_names)
        string(APPEND options_${option} ":${value}")
      else()
        list(APPEND option_names ${option})
        set(options_${option} "${value}")
      endif()
    else()
      list(APPEND env "${entry}")
    endif()
  endforeach()
  foreach(option ${option_names})
    list(APPEND env "${option}=${options_${option}}")
  endforeach()
  set_tests_properties(${entries} PROPERTIES ENVIRONMENT "${env}"
                       LABELS "${T_LABELS}" TIMEOUT 300)
endfunction()

# quorls_sanitize(target ...): compile and link the targets under the sanitizers.
# A sanitized test links the static game and engine libraries: the
# instrumented copies of the sources it compiles in then stand in for the
# libraries' own.
function(quorls_sanitize)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE ${QUORLS_SANITIZE_FLAGS})
    target_link_options(${target} PRIVATE ${QUORLS_SANITIZE_FLAGS})
    set_target_properties(${target} PROPERTIES QUORLS_STATIC_ENGINE ON)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(libs)
      list(TRANSFORM libs REPLACE "^quorls_game_shared$" quorls_game)
      set_target_properties(${target} PROPERTIES LINK_LIBRARIES "${libs}")
    endif()
  endforeach()
endfunction()

# The whole suite under AddressSanitizer (and its leak checker): every
# library, tool and test of a separate build tree (-DQUORLS_ASAN_SUITE=ON in
# build-asan, say), the tests run with the leak report on and the leaks of
# the system's libraries suppressed (tests/lsan-suppressions.txt says why
# each is not ours). Set here, before any target is made, so it reaches all.
# The tests preload a dlclose that unloads nothing
# (tests/asan/keep_libraries_loaded.c), built here at configure time so that
# every test has it whichever targets are built.
option(QUORLS_ASAN_SUITE "Build everything under AddressSanitizer and run the tests with LeakSanitizer" OFF)
if(QUORLS_ASAN_SUITE)
  add_compile_options(-fsanitize=address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address)
  set(_keep_loaded ${CMAKE_BINARY_DIR}/libquorls_keep_libraries_loaded.so)
  execute_process(
    COMMAND ${CMAKE_C_COMPILER} -shared -fPIC -O2 -o ${_keep_loaded}
            ${PROJECT_SOURCE_DIR}/tests/asan/keep_libraries_loaded.c
    RESULT_VARIABLE _keep_loaded_failed)
  if(_keep_loaded_failed)
    message(FATAL_ERROR "cannot build ${_keep_loaded}")
  endif()
  # The preload comes before the sanitizer's runtime, which then must not
  # insist on being first.
  set(_asan_suite_options "verify_asan_link_order=0:detect_leaks=1")
  list(APPEND QUORLS_TEST_ENV
    "LD_PRELOAD=${_keep_loaded}"
    "ASAN_OPTIONS=${_asan_suite_options}"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan-suppressions.txt")
endif()
