# Runtime: the entity base, the room scene (room loading, tile grid, entity
# list, step and draw), the inert object classes, and their tests and
# benchmarks. The object factory lives with the objects (objects area).
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/runtime/Entity.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/scQuorlsRoom.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_playerSpawnMarker.cpp
)

# The entity list, loading, factory and tile queries on rooms built in the test.
quorls_add_test(runtime_room_units
  SOURCES ${CMAKE_SOURCE_DIR}/tests/runtime/room_list_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/runtime/room_loading_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/runtime/entity_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/runtime/room_index_test.cpp
  LIBS quorls_game
  LABELS runtime)

# The room scene inside the real program (needs an X display and the rooms).
quorls_add_test(runtime_room_harness
  SOURCES ${CMAKE_SOURCE_DIR}/tests/runtime/room_harness_test.cpp
  LIBS quorls_game quorls_harness
  LABELS runtime window)

# Speed of a room of 3,000 entities and of loading every room file:
#   xvfb-run -a build/room_benchmark
add_executable(room_benchmark ${CMAKE_SOURCE_DIR}/benchmarks/runtime/room_benchmark.cpp)
target_compile_options(room_benchmark PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(room_benchmark PRIVATE quorls_game quorls_harness benchmark::benchmark)
target_compile_definitions(room_benchmark PRIVATE QUORLS_RESOURCES_DIR="${QUORLS_RESOURCES_DIR}")

quorls_needs_game_data(runtime_room_harness room_benchmark)

# One room step with a lookup by kind per entity, and joining by depth, from
# 500 to 10,000 entities beside the same step without lookups:
#   build/entity_scaling_benchmark
add_executable(entity_scaling_benchmark ${CMAKE_SOURCE_DIR}/benchmarks/runtime/entity_scaling_benchmark.cpp)
target_compile_options(entity_scaling_benchmark PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(entity_scaling_benchmark PRIVATE quorls_game benchmark::benchmark)
