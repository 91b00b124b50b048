# Glitch effects and colour screens, the past self, and the operating
# system's objects in the world, with their tests.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/objects/GlitchSprites.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/GlitchWarpTable.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/NoiseCells.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_glitchwave.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_glitchportal.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_glitchwarp.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_colorscreen.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_NOISEBLOCK.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_WHITEBLOCK.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_pastSelf.cpp
  ${CMAKE_SOURCE_DIR}/game/os/obj_VANTUatlas.cpp
  ${CMAKE_SOURCE_DIR}/game/os/obj_VANTUcall.cpp
  ${CMAKE_SOURCE_DIR}/game/os/obj_VANTUBLACKBLOCK.cpp
)
