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

# --- libFuzzer targets. They need clang: when the project is built with
# another compiler and clang is installed, a second build tree (build/fuzz)
# is configured with clang and QUORLS_FUZZ=ON, and builds only the fuzzers;
# CTest runs each one briefly (a seeded smoke run; see the README for longer
# runs). The fuzzers share the engine and game libraries, built there with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set(QUORLS_FUZZERS fuzz_ini fuzz_save_record fuzz_buffer fuzz_patterns fuzz_script_app fuzz_room fuzz_framing)
set(QUORLS_FUZZ_SECONDS 15 CACHE STRING "Seconds each fuzzer runs in the test suite")
option(QUORLS_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(QUORLS_FUZZ)
  set(_fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  target_compile_options(orvex PRIVATE ${_fuzz_flags})
  target_compile_options(quorls_game PRIVATE ${_fuzz_flags})
  foreach(fuzzer ${QUORLS_FUZZERS})
    add_executable(${fuzzer} ${CMAKE_SOURCE_DIR}/tests/fuzz/${fuzzer}.cpp)
    target_include_directories(${fuzzer} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(${fuzzer} PRIVATE ${_fuzz_flags})
    target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${fuzzer} PRIVATE quorls_game)
  endforeach()
elseif(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  find_program(QUORLS_CLANGXX NAMES clang++ clang++-14)
  find_program(QUORLS_CLANG NAMES clang clang-14)
  if(QUORLS_CLANGXX AND QUORLS_CLANG)
    set(_fuzz_dir ${CMAKE_BINARY_DIR}/fuzz)
    set(_launcher "")
    if(CMAKE_CXX_COMPILER_LAUNCHER)
      set(_launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
                    -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER})
    endif()
    add_custom_target(fuzzers ALL
      COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${_fuzz_dir} -G ${CMAKE_GENERATOR}
              -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${QUORLS_CLANGXX}
              -DCMAKE_C_COMPILER=${QUORLS_CLANG} -DQUORLS_FUZZ=ON ${_launcher} > ${_fuzz_dir}.log
      COMMAND ${CMAKE_COMMAND} --build ${_fuzz_dir} -j 4 --target ${QUORLS_FUZZERS}
      COMMENT "Building the fuzzers with clang (build/fuzz)"
      VERBATIM)
    # Run side by side (ctest -j); each stops after QUORLS_FUZZ_SECONDS.
    # The room loader is seeded with the rooms the build compiles as well.
    # Each target fails a run in which no input reached the code it tests;
    # the _seeds run holds its seeds alone to that.
    foreach(fuzzer ${QUORLS_FUZZERS})
      file(MAKE_DIRECTORY ${_fuzz_dir}/corpus/${fuzzer})
      set(_seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/seeds/${fuzzer})
      if(fuzzer STREQUAL "fuzz_room")
        list(APPEND _seeds ${QUORLS_RESOURCES_DIR}/ROOMS)
      endif()
      add_test(NAME ${fuzzer}_smoke
        COMMAND ${_fuzz_dir}/${fuzzer} -seed=1 -max_total_time=${QUORLS_FUZZ_SECONDS}
                -rss_limit_mb=2048 -timeout=10 ${_fuzz_dir}/corpus/${fuzzer} ${_seeds})
      add_test(NAME ${fuzzer}_seeds
        COMMAND ${_fuzz_dir}/${fuzzer} -runs=0 -rss_limit_mb=2048 -timeout=10 ${_seeds})
      set_tests_properties(${fuzzer}_smoke ${fuzzer}_seeds PROPERTIES LABELS "fuzz" TIMEOUT 120
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
    endforeach()
  else()
    message(STATUS "clang not found: the fuzzers are not built")
  endif()
endif()

# The sound list decoded ahead on worker threads gives what one after the other gives.
quorls_add_test(sound_decode_ahead_test SOURCES ${CMAKE_SOURCE_DIR}/tests/sound/SoundDecodeAheadTest.cpp
  LIBS quorls_game LABELS sound)
add_dependencies(sound_decode_ahead_test sound_files)

# Benchmark (not a test): process start to the first desktop frame, with a
# sound device. Run: xvfb-run -a build/startup_benchmark
add_executable(startup_benchmark ${CMAKE_SOURCE_DIR}/benchmarks/runtime/StartupBenchmark.cpp)
target_compile_options(startup_benchmark PRIVATE ${QUORLS_WARNINGS})
target_compile_definitions(startup_benchmark PRIVATE QUORLS_GAME_DIR="${QUORLS_GAME_DIR}")
target_link_libraries(startup_benchmark PRIVATE benchmark::benchmark PkgConfig::SFML PkgConfig::EPOXY)
add_dependencies(startup_benchmark quorls)
