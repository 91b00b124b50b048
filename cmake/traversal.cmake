# Getting around the world: doors and gates, the magic block, boats, mines
# and explosions, lasers, and their tests. The room lint reads the door
# tables from the same source the doors use.
set(QUORLS_DOOR_TABLES_SOURCE ${CMAKE_SOURCE_DIR}/game/objects/DoorTables.cpp)
target_sources(quorls_game PRIVATE
  ${QUORLS_DOOR_TABLES_SOURCE}
  ${CMAKE_SOURCE_DIR}/game/objects/DoorActions.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_door.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_housedoor.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_secretdoor.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_wordgate.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_spacegate.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_pizzatrail.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_magic.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_magicropelength.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ferry.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_shinyferry.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ferry1.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ferry2.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_shinyferry1.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_mine.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/ExplosionPitch.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_bigexplosion.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_smallexplosion.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/LaserEmitter.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_laserL.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_laserR.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_laserbit.cpp
)

if(TARGET rooms_lint)
  target_sources(rooms_lint PRIVATE ${QUORLS_DOOR_TABLES_SOURCE})
endif()

# The traversal objects in the real program, frame by frame (needs an X
# display and the generated data).
quorls_add_test(objects_traversal
  SOURCES ${CMAKE_SOURCE_DIR}/tests/objects/TraversalTest.cpp
  LIBS quorls_game quorls_harness
  LABELS objects window)
quorls_needs_game_data(objects_traversal)
