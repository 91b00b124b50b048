# The world as a whole: the room gallery (every room drawn by the real game
# to one labelled sheet, for a person to look over) and its smoke test.
#   cmake --build build --target room-gallery   ->  build/room-gallery.png
#                                                   build/room-gallery/room-NN.png
add_executable(room-gallery-tool ${CMAKE_SOURCE_DIR}/tools/room-gallery/main.cpp)
target_include_directories(room-gallery-tool PRIVATE ${CMAKE_SOURCE_DIR}/tools/sheet ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(room-gallery-tool PRIVATE ${QUORLS_WARNINGS})
target_compile_definitions(room-gallery-tool PRIVATE QUORLS_RESOURCES_DIR="${QUORLS_RESOURCES_DIR}")
target_link_libraries(room-gallery-tool PRIVATE quorls_game quorls_harness PkgConfig::STB)
quorls_needs_game_data(room-gallery-tool)

add_custom_target(room-gallery
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/room-gallery
  COMMAND ${CMAKE_COMMAND} -E env ALSOFT_DRIVERS=null
          xvfb-run -a -s "-screen 0 1280x1024x24"
          $<TARGET_FILE:room-gallery-tool> ${ATLAS_PNG} ${CMAKE_BINARY_DIR}/room-gallery.png
          ${CMAKE_BINARY_DIR}/room-gallery
  DEPENDS room-gallery-tool
  COMMENT "Drawing every room to build/room-gallery.png"
  VERBATIM)

# Every room draws without a crash, and the sheet is written.
add_test(NAME room_gallery
  COMMAND room-gallery-tool ${ATLAS_PNG} ${CMAKE_BINARY_DIR}/room-gallery-test.png)
set_tests_properties(room_gallery PROPERTIES ENVIRONMENT "${QUORLS_TEST_ENV}"
                     LABELS "rooms;window" TIMEOUT 300)

# The roads of the world: every room reachable from the start in play, and
# what each room offers within reach of its ways in.
quorls_add_test(rooms_roads
  SOURCES ${CMAKE_SOURCE_DIR}/tests/rooms/RoadsLintTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/rooms/RoomRoads.cpp
  LIBS quorls_game
  LABELS rooms)
add_dependencies(rooms_roads quorls_rooms)
