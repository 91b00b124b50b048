# Data core: the binary Buffer, the INI store, the game-state globals, the
# progress markers, the random generator, the saved-state files and the save
# record; their unit tests, also built a second time under ASan + UBSan.
set(QUORLS_DATACORE_ENGINE_SOURCES
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Buffer.cpp
  ${CMAKE_SOURCE_DIR}/engine/GM-Ini.cpp
)
set(QUORLS_DATACORE_GAME_SOURCES
  ${CMAKE_SOURCE_DIR}/game/runtime/GameGlobals.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/Randomizer.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/SavedState.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/SaveRecord.cpp
)
target_sources(orvex PRIVATE ${QUORLS_DATACORE_ENGINE_SOURCES})
target_sources(quorls_game PRIVATE ${QUORLS_DATACORE_GAME_SOURCES})

# Unit tests of the data core.
set(QUORLS_DATACORE_TESTS
  ${CMAKE_SOURCE_DIR}/tests/datacore/BufferTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/datacore/IniTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/datacore/RandomizerTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/datacore/SaveRecordTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/datacore/SavedStateTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/datacore/SaveFaultsTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/datacore/GameGlobalsTest.cpp
)
quorls_add_test(datacore_test SOURCES ${QUORLS_DATACORE_TESTS}
  LIBS quorls_game orvex LABELS datacore)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer. The
# data core parses files and network records, so it is checked on its own:
# its sources (and the file-place helpers the saved state needs) are compiled
# straight in, without the engine and game libraries.
set(QUORLS_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
quorls_add_test(datacore_sanitized_test SOURCES ${QUORLS_DATACORE_TESTS}
  ${QUORLS_DATACORE_ENGINE_SOURCES} ${QUORLS_DATACORE_GAME_SOURCES}
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Functions.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/LinuxPaths.cpp
  ENV "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  LABELS "datacore;sanitizers")
target_include_directories(datacore_sanitized_test PRIVATE
  ${CMAKE_SOURCE_DIR}/engine ${CMAKE_SOURCE_DIR}/game/runtime)
target_compile_options(datacore_sanitized_test PRIVATE ${QUORLS_SANITIZE_FLAGS})
target_link_options(datacore_sanitized_test PRIVATE ${QUORLS_SANITIZE_FLAGS})
