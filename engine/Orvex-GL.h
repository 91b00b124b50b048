// The one OpenGL header of the engine: libepoxy's loader plus the few
// wrappers that guard optional entry points (vertex-array objects and
// framebuffer objects come from whichever of core, ARB, APPLE or EXT the
// context offers). epoxy aborts on a missing entry point, so callers ask the
// has*() queries, or use the wrappers, which do nothing when it is missing.
#pragma once

#include <epoxy/gl.h>

namespace Orvex {
namespace GL {

// Entry points of the shader path (GL 2.0 core).
bool hasShaders();
// Vertex-array objects through core/ARB or the APPLE extension.
bool hasVertexArrays();
// Framebuffer objects through core/ARB or the EXT extension.
bool hasFramebufferObjects();

// Vertex-array objects; each does nothing (GenVertexArray answers 0) when
// the context has none. Binding goes through Orvex::GL::BindVertexArray
// (Orvex-Renderer.h), which caches the bound name.
unsigned GenVertexArray();
void DeleteVertexArray(unsigned id);
void BindVertexArrayNow(unsigned id);  // uncached; use BindVertexArray

// Framebuffer objects; each does nothing (GenFramebuffer answers 0) when
// the context has none.
unsigned GenFramebuffer();
void DeleteFramebuffer(unsigned id);
void BindFramebuffer(unsigned id);
void FramebufferTexture2D(unsigned texture);  // colour attachment 0, level 0
// Whether the bound framebuffer can be drawn into (false without framebuffer objects).
bool FramebufferComplete();

// Vertex-array objects and framebuffer objects are not shared between GL
// contexts. The shell bumps this number whenever its window gets a new
// context; whoever keeps such objects compares it with the number it saw
// when creating them and re-creates them when it changed.
unsigned ContextGeneration();
// Points the shader attributes of the sprite layout (ShaderBuilder::
// addSpriteLayout) at the bound buffer of interleaved 9-float vertices:
// 0 position (3 floats), 2 colour (4), 3 texture coordinates (2).
const int FLOAT_VERTEX_FLOATS = 9;
void SetFloatVertexAttributes();

// The clear colour and the blend function, set and told to the
// draw-submission listener (Orvex-DrawSubmission.h): what the screen shows
// changes with them.
void SetClearColour(float red, float green, float blue, float alpha);
void SetBlend(unsigned source, unsigned destination);

// The drawing state the shell sets on a new context: scissor test, vertex,
// texture-coordinate and colour client arrays, 2D texturing, alpha blending.
void ApplyDrawingState();
void ContextRecreated();  // called by the shell only

}  // namespace GL
}  // namespace Orvex
