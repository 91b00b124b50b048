# The sprite table, the sprite loader, our own atlas and its painter, the
# contact sheet and the atlas tests. The painter runs at build time and writes
# Resources/GRAPHICS/odin_the_alltexture.png from data/atlas/ and the
# public-domain misc-fixed console fonts (Debian's xfonts-base).
set(ATLAS_DATA_DIR ${CMAKE_SOURCE_DIR}/data/atlas)
set(ATLAS_PNG ${QUORLS_RESOURCES_DIR}/GRAPHICS/odin_the_alltexture.png)
set(ATLAS_FONT_DIR /usr/share/fonts/X11/misc)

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
target_include_directories(contact-sheet PRIVATE ${CMAKE_SOURCE_DIR}/game/runtime)
target_compile_options(contact-sheet PRIVATE ${QUORLS_WARNINGS})
target_link_libraries(contact-sheet PRIVATE PkgConfig::STB)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/atlas-contact-sheet.png
  COMMAND contact-sheet ${ATLAS_PNG} ${CMAKE_BINARY_DIR}/atlas-contact-sheet.png
  DEPENDS contact-sheet ${ATLAS_PNG}
  COMMENT "Drawing the atlas contact sheet")
add_custom_target(atlas-contact-sheet ALL DEPENDS ${CMAKE_BINARY_DIR}/atlas-contact-sheet.png)
