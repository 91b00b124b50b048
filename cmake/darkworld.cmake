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
