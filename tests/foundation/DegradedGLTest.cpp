// A context without vertex-array objects (Mesa told to hide them): the GL 2
// path is refused, the renderer's offscreen operations refuse with their
// lines, and the guarded entry points do nothing instead of calling a
// missing function.
#include <gtest/gtest.h>

#include "Orvex-GL.h"
#include "Orvex-Renderer.h"
#include "TinyProgram.h"
#include "harness/Harness.h"

TEST(DegradedGL, MissingVertexArraysSelectTheGL1Path) {
    tiny::TinyProgram program;
    harness::Harness h(&program);
    h.tick(2);
    ASSERT_NE(glGetString(GL_VERSION), nullptr);
    EXPECT_FALSE(Orvex::GL::hasVertexArrays()) << glGetString(GL_VERSION);
    EXPECT_FALSE(Orvex::OpenGL2());
    EXPECT_EQ(program.getRenderer()->getGLVersion(), 1);
    EXPECT_EQ(Orvex::GL::GenVertexArray(), 0u);
    Orvex::GL::BindVertexArray(3);
    Orvex::GL::BindVertexArray(0);
    Orvex::GL::DeleteVertexArray(3);
    h.markOutput();
    Orvex::RenderTarget target(program.getRenderer(), 512, 512);
    target.bind();
    EXPECT_EQ(h.outputSinceMark(),
              "RenderTarget::initialize is not available in OpenGL 1.x\n"
              "RenderTarget::bind is not available in OpenGL 1.x\n");
    h.tick();
    EXPECT_EQ(h.pixel(160, 240), 0xFFFF0000u);  // the GL 1 program still draws
}
