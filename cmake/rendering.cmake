# Rendering: shaders, textures, sprites, the sprite batch, the line drawer,
# hitboxes, the GameMaker-style handle layers and the sprite sheet; the four
# shader sources copied into Resources/GRAPHICS; read-back tests under Xvfb
# and the batch-versus-direct-versus-SFML benchmark.
target_sources(orvex PRIVATE
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Hitbox.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-LineDrawer.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Shader.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-ShaderBuilder.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Sprite.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-SpriteBatch.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-SpriteSheet.cpp
  ${CMAKE_SOURCE_DIR}/engine/Orvex-Texture.cpp
  ${CMAKE_SOURCE_DIR}/engine/GM-Sprite.cpp
  ${CMAKE_SOURCE_DIR}/engine/GM-Texture.cpp
)

# Shader sources: data/shaders/* -> Resources/GRAPHICS/*.
set(QUORLS_SHADER_FILES)
foreach(name Shader.vsh Shader.fsh XTremeBatch.vsh XTremeBatch.fsh)
  set(output ${QUORLS_RESOURCES_DIR}/GRAPHICS/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/shaders/${name} ${output}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/shaders/${name}
    COMMENT "Copying shader ${name}" VERBATIM)
  list(APPEND QUORLS_SHADER_FILES ${output})
endforeach()
add_custom_target(quorls_shaders ALL DEPENDS ${QUORLS_SHADER_FILES})

# Tests. Hitbox and circle maths need no window; the rest open one (Xvfb).
quorls_add_test(rendering_geometry_test
  SOURCES ${CMAKE_SOURCE_DIR}/tests/rendering/GeometryTest.cpp
  LIBS orvex
  LABELS rendering)

quorls_add_test(rendering_gl_test
  SOURCES ${CMAKE_SOURCE_DIR}/tests/rendering/TextureTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/rendering/ShaderTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/rendering/SpriteTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/rendering/DrawingTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/rendering/GMLayerTest.cpp
  LIBS orvex
  LABELS rendering gl)

# OpenGL 2 is decided once a process, when the context is made: the fallback
# path gets an executable of its own with the version forced below 2.
quorls_add_test(rendering_gl1_test
  SOURCES ${CMAKE_SOURCE_DIR}/tests/rendering/GL1Test.cpp
  LIBS orvex
  ENV MESA_GL_VERSION_OVERRIDE=1.5
  LABELS rendering gl)

# Benchmark (not a test): the game's draw_sprite against sf::Sprite and our
# batch against one sf::VertexArray, drawing the same 2,000 sprites. Run: xvfb-run -a build/rendering_benchmark
add_executable(rendering_benchmark ${CMAKE_SOURCE_DIR}/benchmarks/rendering/SpriteDrawBenchmark.cpp)
target_compile_options(rendering_benchmark PRIVATE ${QUORLS_WARNINGS})
target_compile_definitions(rendering_benchmark PRIVATE QUORLS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(rendering_benchmark PRIVATE quorls_game PkgConfig::SFML_GRAPHICS benchmark::benchmark)
