# Rooms: the room-name table, the GameMaker room converter and its name tables,
# our plain-text room sources in data/rooms/, the room compiler that turns
# them into Resources/ROOMS/<name>.quorlsroom at build time, and the room tests.

# Compiled once, used by the game library, the two tools and the tests.
add_library(quorls_rooms_core OBJECT
  ${CMAKE_SOURCE_DIR}/game/runtime/RoomNames.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/RoomObjectNames.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/RoomConverter.cpp)
target_include_directories(quorls_rooms_core PUBLIC ${CMAKE_SOURCE_DIR}/game/runtime)
target_compile_options(quorls_rooms_core PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(quorls_rooms_core PUBLIC orvex)
target_sources(quorls_game PRIVATE $<TARGET_OBJECTS:quorls_rooms_core>)

add_executable(room-converter ${CMAKE_SOURCE_DIR}/tools/room-converter/main.cpp)
target_compile_options(room-converter PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(room-converter PRIVATE quorls_rooms_core)

add_library(quorls_room_compiler STATIC ${CMAKE_SOURCE_DIR}/tools/room-compiler/RoomCompiler.cpp)
target_include_directories(quorls_room_compiler PUBLIC ${CMAKE_SOURCE_DIR}/tools/room-compiler)
target_compile_options(quorls_room_compiler PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(quorls_room_compiler PUBLIC quorls_rooms_core)

add_executable(room-compiler ${CMAKE_SOURCE_DIR}/tools/room-compiler/main.cpp)
target_compile_options(room-compiler PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(room-compiler PRIVATE quorls_room_compiler)

# One room file per source; data/rooms/NNN-<name>.room gives ROOMS/<name>.quorlsroom.
set(QUORLS_ROOM_LEGEND ${CMAKE_SOURCE_DIR}/data/rooms/legend.txt)
file(GLOB QUORLS_ROOM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/rooms/*.room)
set(QUORLS_ROOM_FILES)
foreach(source ${QUORLS_ROOM_SOURCES})
  get_filename_component(stem ${source} NAME_WE)
  string(REGEX REPLACE "^[0-9]+-" "" name ${stem})
  set(output ${QUORLS_RESOURCES_DIR}/ROOMS/${name}.quorlsroom)
  add_custom_command(OUTPUT ${output}
    COMMAND room-compiler --legend ${QUORLS_ROOM_LEGEND} --out ${output} ${source}
    DEPENDS room-compiler ${source} ${QUORLS_ROOM_LEGEND}
    COMMENT "Compiling room ${name}" VERBATIM)
  list(APPEND QUORLS_ROOM_FILES ${output})
endforeach()
add_custom_target(quorls_rooms ALL DEPENDS ${QUORLS_ROOM_FILES})

quorls_add_test(rooms_tools_test
  SOURCES ${CMAKE_SOURCE_DIR}/tests/rooms/RoomToolsTest.cpp
  LIBS quorls_room_compiler
  LABELS rooms)
target_compile_definitions(rooms_tools_test PRIVATE
  ROOM_CONVERTER="$<TARGET_FILE:room-converter>" ROOM_COMPILER="$<TARGET_FILE:room-compiler>")
add_dependencies(rooms_tools_test room-converter room-compiler)

quorls_add_test(rooms_lint
  SOURCES ${CMAKE_SOURCE_DIR}/tests/rooms/RoomLintTest.cpp
  LIBS quorls_rooms_core
  LABELS rooms)
add_dependencies(rooms_lint quorls_rooms)
