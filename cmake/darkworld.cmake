# The dark world, the pizza hunt and its map, and the upload: their objects
# and tests.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/objects/DarkWorld.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/PizzaSlots.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/PizzaMap.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/UploadBits.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_dimensiondoor.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_BLACKBLOCK.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_pizzablock.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_pizzascreen.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_pizzaprize.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_pizzaMarker.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_boatMarker.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_markerGrid.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_houseGrid.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_uploadSelf.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_uploadSelfBit.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_uploadingBit.cpp
)

# Counts through every order of deactivation, destruction and activation.
quorls_add_test(runtime_deactivation_units
  SOURCES ${CMAKE_SOURCE_DIR}/tests/runtime/deactivate_destroy_test.cpp
  LIBS quorls_game
  LABELS runtime)

# The dark world's, the pizza map's and the upload's objects in rooms built
# in the test.
quorls_add_test(objects_darkworld_units
  SOURCES ${CMAKE_SOURCE_DIR}/tests/objects/DarkWorldUnitTest.cpp
  LIBS quorls_game
  LABELS objects)

# The door, the dark world, the prize and the upload in the real program,
# frame by frame (needs an X display and the generated data).
quorls_add_test(objects_darkworld_world
  SOURCES ${CMAKE_SOURCE_DIR}/tests/objects/DarkWorldInWorldTest.cpp
  LIBS quorls_game quorls_harness
  LABELS objects window)

quorls_needs_game_data(objects_darkworld_world)

# Speed of the upload's heaviest frames (about 2,800 entities):
#   xvfb-run -a build/upload_benchmark
add_executable(upload_benchmark ${CMAKE_SOURCE_DIR}/benchmarks/darkworld/upload_benchmark.cpp)
target_compile_options(upload_benchmark PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(upload_benchmark PRIVATE quorls_game quorls_harness benchmark::benchmark)
target_compile_definitions(upload_benchmark PRIVATE QUORLS_RESOURCES_DIR="${QUORLS_RESOURCES_DIR}")
target_include_directories(upload_benchmark PRIVATE ${CMAKE_SOURCE_DIR}/tests)
quorls_needs_game_data(upload_benchmark)
