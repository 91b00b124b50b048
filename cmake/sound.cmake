# Sound: the sound files (generated from data/sounds/manifest.txt by the
# sound maker at build time), the game's sound bank and sound list, and the
# engine's SFML audio classes with their tests and the load benchmark.

# --- the sound maker and the 82 generated files
add_executable(sound-maker
  tools/sound-maker/main.cpp tools/sound-maker/Manifest.cpp tools/sound-maker/Synth.cpp
  tools/sound-maker/Voice.cpp tools/sound-maker/Composer.cpp)
target_compile_options(sound-maker PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(sound-maker PRIVATE Threads::Threads)

set(QUORLS_SOUND_MANIFEST ${CMAKE_SOURCE_DIR}/data/sounds/manifest.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORLS_SOUND_MANIFEST})
file(STRINGS ${QUORLS_SOUND_MANIFEST} _sound_rows REGEX "^[a-z0-9_]+[ \t]")
set(QUORLS_SOUND_FILES "")
foreach(_row IN LISTS _sound_rows)
  string(REGEX MATCH "^[a-z0-9_]+" _name "${_row}")
  list(APPEND QUORLS_SOUND_FILES ${QUORLS_RESOURCES_DIR}/SOUNDS/${_name}.ogg)
endforeach()
add_custom_command(OUTPUT ${QUORLS_SOUND_FILES}
  COMMAND sound-maker ${QUORLS_SOUND_MANIFEST} ${QUORLS_RESOURCES_DIR}/SOUNDS
          ${CMAKE_BINARY_DIR}/sound-maker-work
  DEPENDS sound-maker ${QUORLS_SOUND_MANIFEST}
  COMMENT "Making the sound files"
  VERBATIM)
add_custom_target(sound_files ALL DEPENDS ${QUORLS_SOUND_FILES})

# --- the game's sound bank and sound list
target_sources(quorls_game PRIVATE game/runtime/QuorlsSound.cpp game/runtime/SoundList.cpp)

# --- the engine's resource manager and SFML audio classes
target_sources(orvex PRIVATE engine/Orvex-ResourceManager.cpp engine/Orvex-Sound.cpp engine/Orvex-BGM.cpp)
target_link_libraries(orvex PUBLIC PkgConfig::SFML_AUDIO)

# --- tests (OpenAL Soft's null output; the silent test offers it no driver)
quorls_add_test(sound_bank_test SOURCES tests/sound/SoundBankTest.cpp LIBS quorls_game LABELS sound)
quorls_add_test(sound_silent_test SOURCES tests/sound/SoundSilentTest.cpp LIBS quorls_game
  ENV "ALSOFT_DRIVERS=no-such-driver" LABELS sound)
add_dependencies(sound_bank_test sound_files)
add_dependencies(sound_silent_test sound_files)

# Mixing into a file: the driver variable overrides the config file's list.
set(_wave_conf ${CMAKE_BINARY_DIR}/sound-wave-test.conf)
file(WRITE ${_wave_conf} "[general]\nchannels = mono\nsample-type = float32\nfrequency = 44100\noutput-limiter = false\n[wave]\nfile = ${CMAKE_BINARY_DIR}/sound-wave-test.wav\n")
quorls_add_test(sound_wave_test SOURCES tests/sound/SoundWaveTest.cpp LIBS quorls_game
  ENV "ALSOFT_DRIVERS=wave" "ALSOFT_CONF=${_wave_conf}" LABELS sound)
add_dependencies(sound_wave_test sound_files)

quorls_add_test(sound_data_test SOURCES tests/sound/SoundDataTest.cpp LIBS quorls_game LABELS sound)
target_compile_definitions(sound_data_test PRIVATE SOUND_MAKER="$<TARGET_FILE:sound-maker>")
add_dependencies(sound_data_test sound_files)

quorls_add_test(sound_engine_audio_test SOURCES tests/sound/EngineAudioTest.cpp LIBS orvex LABELS sound)
add_dependencies(sound_engine_audio_test sound_files)

# Benchmark (not a test): the loading frame's cost of the whole sound list.
# Run: ALSOFT_DRIVERS=null build/sound_load_benchmark
add_executable(sound_load_benchmark benchmarks/sound/SoundLoadBenchmark.cpp)
target_compile_options(sound_load_benchmark PRIVATE ${QUORLS_WARNINGS})
target_compile_definitions(sound_load_benchmark PRIVATE QUORLS_RESOURCES_DIR="${QUORLS_RESOURCES_DIR}")
target_link_libraries(sound_load_benchmark PRIVATE quorls_game benchmark::benchmark)
add_dependencies(sound_load_benchmark sound_files)
