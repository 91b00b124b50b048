# The sprite table, the sprite loader, our own atlas and its painter, the
# contact sheet and the atlas tests. The painter runs at build time and writes
# Resources/GRAPHICS/odin_the_alltexture.png from data/atlas/ and the
# public-domain misc-fixed console fonts (Debian's xfonts-base).
set(ATLAS_DATA_DIR ${CMAKE_SOURCE_DIR}/data/atlas)
set(ATLAS_PNG ${QUORLS_RESOURCES_DIR}/GRAPHICS/odin_the_alltexture.png)
set(ATLAS_FONT_DIR /usr/share/fonts/X11/misc)
if(NOT EXISTS ${ATLAS_FONT_DIR}/6x10.pcf.gz OR NOT EXISTS ${ATLAS_FONT_DIR}/5x8.pcf.gz)
  message(WARNING "The atlas needs the misc-fixed fonts of xfonts-base: run scripts/install-deps.sh")
endif()

target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/runtime/SpriteTable.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/AllSprites.cpp)

add_executable(atlas-painter
  ${CMAKE_SOURCE_DIR}/tools/atlas-painter/main.cpp
  ${CMAKE_SOURCE_DIR}/tools/atlas-painter/PcfFont.cpp
  ${CMAKE_SOURCE_DIR}/tools/atlas-painter/Glyphs.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/SpriteTable.cpp)
target_include_directories(atlas-painter PRIVATE ${CMAKE_SOURCE_DIR}/game/runtime)
target_compile_options(atlas-painter PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(atlas-painter PRIVATE PkgConfig::STB)

# The fonts ship gzip-compressed; the painter reads plain PCF.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/atlas-fonts)
foreach(font 6x10 5x8)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/atlas-fonts/${font}.pcf
    COMMAND sh -c "gzip -dc $0 > $1" ${ATLAS_FONT_DIR}/${font}.pcf.gz ${CMAKE_BINARY_DIR}/atlas-fonts/${font}.pcf
    DEPENDS ${ATLAS_FONT_DIR}/${font}.pcf.gz
    COMMENT "Unpacking the ${font} console font" VERBATIM)
endforeach()

file(GLOB ATLAS_SOURCES CONFIGURE_DEPENDS ${ATLAS_DATA_DIR}/*.txt ${ATLAS_DATA_DIR}/art/*.txt)
add_custom_command(OUTPUT ${ATLAS_PNG}
  COMMAND atlas-painter --data ${ATLAS_DATA_DIR}
          --font ${CMAKE_BINARY_DIR}/atlas-fonts/6x10.pcf
          --plain-font ${CMAKE_BINARY_DIR}/atlas-fonts/5x8.pcf
          --out ${ATLAS_PNG}
  DEPENDS atlas-painter ${ATLAS_SOURCES}
          ${CMAKE_BINARY_DIR}/atlas-fonts/6x10.pcf ${CMAKE_BINARY_DIR}/atlas-fonts/5x8.pcf
  COMMENT "Painting the sprite atlas")
add_custom_target(atlas ALL DEPENDS ${ATLAS_PNG})

# The contact sheet: every sprite of the table, labelled, for a person to
# look over (build/dist/../atlas-contact-sheet.png).
add_executable(contact-sheet
  ${CMAKE_SOURCE_DIR}/tools/contact-sheet/main.cpp
  ${CMAKE_SOURCE_DIR}/game/runtime/SpriteTable.cpp)
target_include_directories(contact-sheet PRIVATE ${CMAKE_SOURCE_DIR}/game/runtime ${CMAKE_SOURCE_DIR}/tools/sheet)
target_compile_options(contact-sheet PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(contact-sheet PRIVATE PkgConfig::STB)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/atlas-contact-sheet.png
  COMMAND contact-sheet ${ATLAS_PNG} ${CMAKE_BINARY_DIR}/atlas-contact-sheet.png
  DEPENDS contact-sheet ${ATLAS_PNG}
  COMMENT "Drawing the atlas contact sheet")
add_custom_target(atlas-contact-sheet ALL DEPENDS ${CMAKE_BINARY_DIR}/atlas-contact-sheet.png)

# Tests. The table, the painted atlas and the painter's refusals need no
# window; the loader test opens one (Xvfb, Mesa).
quorls_add_test(atlas_test
  SOURCES ${CMAKE_SOURCE_DIR}/tests/atlas/SpriteTableTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/atlas/AtlasTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/atlas/PainterTest.cpp
          ${CMAKE_SOURCE_DIR}/game/runtime/SpriteTable.cpp
  LIBS PkgConfig::STB
  LABELS atlas)
target_include_directories(atlas_test PRIVATE ${CMAKE_SOURCE_DIR}/game/runtime)
target_compile_definitions(atlas_test PRIVATE ATLAS_PAINTER="$<TARGET_FILE:atlas-painter>")
add_dependencies(atlas_test atlas)

quorls_add_test(atlas_sprites_gl_test
  SOURCES ${CMAKE_SOURCE_DIR}/tests/atlas/AllSpritesTest.cpp
  LIBS quorls_game
  LABELS atlas gl)
add_dependencies(atlas_sprites_gl_test atlas)
if(TARGET quorls_shaders)
  add_dependencies(atlas_sprites_gl_test quorls_shaders)
endif()
