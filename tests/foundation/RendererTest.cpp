// The renderer on a real context: scissor and viewport of virtual render
// targets, reset, OpenGL 2 detection, the vertex-array cache, render targets
// on both GL paths, display size, title and centring.
#include <gtest/gtest.h>

#include "Orvex-GL.h"
#include "Orvex-Renderer.h"
#include "Orvex-Texture.h"
#include "TinyProgram.h"
#include "harness/Harness.h"
#include "platform/LinuxWindow.h"

namespace {

// Holds a rectangle as OpenGL reports it, with y counted from the bottom edge. The two operators
// below let EXPECT_EQ compare boxes and print them when they differ.
struct Box {
    int x, y, w, h;
};

bool operator==(const Box& a, const Box& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}

// Reads the state back from OpenGL instead of asking the renderer, so the tests see what really
// reached the context.
Box scissor() {
    GLint v[4];
    glGetIntegerv(GL_SCISSOR_BOX, v);
    return Box{v[0], v[1], v[2], v[3]};
}

Box viewport() {
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    return Box{v[0], v[1], v[2], v[3]};
}

// The program must be declared before the harness, since members are built in this order and the
// harness takes its address; they are destroyed in reverse. The renderer belongs to the program
// and is fetched after two ticks have run.
struct RendererOnWindow : ::testing::Test {
    tiny::TinyProgram program;
    harness::Harness h{&program};
    Orvex::Renderer* renderer = nullptr;
    void SetUp() override {
        h.tick(2);
        renderer = program.getRenderer();
    }
};

}  // namespace

// Targets count y from the top and OpenGL from the bottom, so y becomes height - y - h. Against
// the 480 high display 20 becomes 480 - 20 - 50 = 410, and -2 with height 482 becomes 0. Against
// the recorded 512 high target it becomes 442. A target that is merely bound does not count: the
// reference stays 480.
TEST_F(RendererOnWindow, VirtualTargetsFlipAgainstTheReferenceHeight) {
    ASSERT_EQ(renderer->getDisplaySize().y, 480);
    Orvex::RenderTarget big(renderer, 512, 512);
    struct Row {
        Orvex::VirtualRenderTarget target;
        bool recorded;
        bool boundOnly;
        Box expected;
    };
    const Row rows[] = {
        {{0, 0, 320, 480, 320, 480}, false, false, {0, 0, 320, 480}},
        {{10, 20, 100, 50, 100, 50}, false, false, {10, 410, 100, 50}},
        {{0, -2, 320, 482, 320, 482}, false, false, {0, 0, 320, 482}},
        {{10, 20, 100, 50, 100, 50}, true, false, {10, 442, 100, 50}},
        {{10, 20, 100, 50, 100, 50}, false, true, {10, 410, 100, 50}},
    };
    for (const Row& row : rows) {
        if (row.recorded) renderer->setRenderTarget(&big);
        if (row.boundOnly) big.bind();
        h.markOutput();
        renderer->setVirtualRenderTarget(row.target);
        EXPECT_EQ(scissor(), row.expected);
        EXPECT_EQ(viewport(), row.expected);
        const Orvex::VirtualRenderTarget& t = row.target;
        EXPECT_EQ(h.outputSinceMark(), "Renderer::setVirtualRenderTarget(" + std::to_string(t.x) +
                                           "," + std::to_string(t.y) + "," +
                                           std::to_string(t.width) + "," +
                                           std::to_string(t.height) + ")\n");
        EXPECT_EQ(renderer->getVirtualRenderTarget().virtualHeight, t.virtualHeight);
        // Drops the recorded or bound target, so the next row starts from the display again.
        renderer->resetRenderTarget();
    }
    EXPECT_EQ(renderer->getRenderTarget(), nullptr);
}

// The first target uses six different values so that a field the reset forgets would show. Unlike
// setVirtualRenderTarget, the reset logs nothing.
TEST_F(RendererOnWindow, ResetMakesTheWholeDisplayCurrent) {
    renderer->setVirtualRenderTarget(Orvex::VirtualRenderTarget(1, 2, 3, 4, 5, 6));
    h.markOutput();
    renderer->resetVirtualRenderTarget();
    EXPECT_EQ(h.outputSinceMark(), "");
    Orvex::VirtualRenderTarget t = renderer->getVirtualRenderTarget();
    EXPECT_EQ(Box({t.x, t.y, t.width, t.height}), Box({0, 0, 320, 480}));
    EXPECT_EQ(t.virtualWidth, 320);
    EXPECT_EQ(t.virtualHeight, 480);
    EXPECT_EQ(viewport(), Box({0, 0, 320, 480}));
    EXPECT_EQ(scissor(), Box({0, 0, 320, 480}));
    // The forced variant passes its numbers on without the flip: y stays 20, where
    // setVirtualRenderTarget would have given 480 - 20 - 40 = 420.
    renderer->setVirtualRenderTargetForced(Orvex::VirtualRenderTarget(10, 20, 30, 40, 30, 40));
    EXPECT_EQ(viewport(), Box({10, 20, 30, 40}));
}

// The version text alone is not enough; shaders, vertex arrays and framebuffer objects must be
// there as well. The first check ties the answer to these four conditions, the second keeps the
// test from passing when both sides are false.
TEST_F(RendererOnWindow, OpenGL2NeedsTheVersionAndTheEntryPoints) {
    bool expected =
        Orvex::versionStringIsGL2(reinterpret_cast<const char*>(glGetString(GL_VERSION))) &&
        Orvex::GL::hasShaders() && Orvex::GL::hasVertexArrays() &&
        Orvex::GL::hasFramebufferObjects();
    EXPECT_EQ(Orvex::OpenGL2(), expected);
    EXPECT_TRUE(Orvex::OpenGL2());  // Mesa offers all of it
    EXPECT_EQ(renderer->getGLVersion(), 2);
}

// The number at the start is compared as a number: 10.0 passes although its first digit is 1, and
// 1.99 is not rounded up. Text in front of the number, an empty string or null, which glGetString
// returns on failure, means no OpenGL 2.
TEST(VersionString, LeadingNumberDecides) {
    struct Row {
        const char* version;
        bool gl2;
    };
    const Row rows[] = {
        // clang-format off
        {"2.1 Mesa 22.3.6", true}, {"2.0", true}, {"4.5 (Compatibility Profile) Mesa", true},
        {"10.0", true}, {"1.5", false}, {"1.99", false}, {"", false}, {"OpenGL ES 2.0", false},
        {nullptr, false},
        // clang-format on
    };
    for (const Row& row : rows)
        EXPECT_EQ(Orvex::versionStringIsGL2(row.version), row.gl2)
            << (row.version ? row.version : "null");
}

TEST_F(RendererOnWindow, VertexArrayCacheSkipsRepeatedBinds) {
    unsigned a = Orvex::GL::GenVertexArray();
    ASSERT_NE(a, 0u);
    // Puts the cache into a known state, so the bind of a below is a real change and must be
    // issued.
    Orvex::GL::BindVertexArray(0);
    unsigned long before = Orvex::GL::BindVertexArrayCallsIssued();
    Orvex::GL::BindVertexArray(a);
    Orvex::GL::BindVertexArray(a);
    // The second bind of the same array is answered from the cache, so the counter rises by one,
    // not two. The query that follows proves that the one call did reach OpenGL.
    EXPECT_EQ(Orvex::GL::BindVertexArrayCallsIssued() - before, 1u);
    GLint bound = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), a);
    before = Orvex::GL::BindVertexArrayCallsIssued();
    Orvex::GL::BindVertexArray(0);
    Orvex::GL::BindVertexArray(a);
    Orvex::GL::BindVertexArray(0);
    // Each of these three binds changes the array, so none may be skipped. The last one leaves 0
    // bound, so the array is no longer in use when it is deleted.
    EXPECT_EQ(Orvex::GL::BindVertexArrayCallsIssued() - before, 3u);
    Orvex::GL::DeleteVertexArray(a);
}

// Blue is drawn into the target and read back from its texture, which shows that the framebuffer
// really writes there. The log line names the framebuffer first and the texture second.
TEST_F(RendererOnWindow, RenderTargetOnTheGL2Path) {
    h.markOutput();
    Orvex::RenderTarget target(renderer, 512, 512);
    std::string out = h.outputSinceMark();
    EXPECT_EQ(out, "renderbuff " + std::to_string(target.getFramebuffer()) + " tex " +
                       std::to_string(target.getTexture()->getTexture()) + "\n");
    EXPECT_TRUE(target.isAvailable());
    EXPECT_EQ(target.getWidth(), 512u);
    EXPECT_EQ(target.getTexture()->getWidth(), 512u);
    target.bind();
    // The target is larger than the 320 x 480 window. With the window's viewport and scissor box
    // still in force, the fill would not reach the far corner checked below.
    glViewport(0, 0, 512, 512);
    glScissor(0, 0, 512, 512);
    tiny::fill(0, 0, 1);
    Orvex::removeBind();
    std::vector<unsigned char> pixels(512 * 512 * 4);
    glBindTexture(GL_TEXTURE_2D, target.getTexture()->getTexture());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(pixels[0], 0);
    EXPECT_EQ(pixels[2], 255);
    // Four bytes per pixel, row by row: (511 * 512 + 511) * 4 + 2 is the blue byte of the last
    // pixel.
    EXPECT_EQ(pixels[(511 * 512 + 511) * 4 + 2], 255);
}

TEST_F(RendererOnWindow, AnIncompleteTargetIsReported) {
    // A zero-sized colour texture cannot be attached: the driver refuses it.
    h.markOutput();
    Orvex::RenderTarget target(renderer, 0, 0);
    std::string out = h.outputSinceMark();
    // The message is searched for, not compared as a whole, so other lines of the set-up may stand
    // around it.
    EXPECT_NE(out.find("RenderTarget: framebuffer " + std::to_string(target.getFramebuffer()) +
                       " is incomplete; drawing into it shows nothing\n"),
              std::string::npos)
        << out;
}

// The renderer is told to use version 1 although the context can do more, so the refusals depend
// on its setting and not on the driver. Each refused call logs one line, in call order, and
// getTexture gives null. The size is stored all the same, but the target does not become the
// renderer's current one.
TEST_F(RendererOnWindow, GL1PathRefusesOffscreenOperations) {
    Orvex::Renderer gl1(&program, 1);
    Orvex::RenderTarget target;
    h.markOutput();
    target.initialize(&gl1, 512, 256);
    target.bind();
    EXPECT_EQ(target.getTexture(), nullptr);
    gl1.setRenderTarget(&target);
    gl1.resetRenderTarget();
    EXPECT_EQ(h.outputSinceMark(),
              "RenderTarget::initialize is not available in OpenGL 1.x\n"
              "RenderTarget::bind is not available in OpenGL 1.x\n"
              "RenderTarget::getTexture is not available in OpenGL 1.x\n"
              "Renderer::setRenderTarget() is not available in OpenGL 1.x\n"
              "Renderer::resetRenderTarget() is not available in OpenGL 1.x\n");
    EXPECT_EQ(target.getWidth(), 512u);
    EXPECT_EQ(target.getHeight(), 256u);
    EXPECT_EQ(gl1.getRenderTarget(), nullptr);
    EXPECT_FALSE(Orvex::Renderer::getFullscreen());  // a new renderer clears the class-wide flag
}

TEST_F(RendererOnWindow, DisplaySizeTitleAndCentring) {
    Orvex::Window* window = program.getSFMLWindow();
    h.markOutput();
    renderer->setDisplaySize(200, 300);
    EXPECT_EQ(h.outputSinceMark(), "set display size: 200 300\n");
    EXPECT_EQ(window->getSize(), sf::Vector2u(200, 300));
    // forceDisplaySize leaves the real window alone, so it keeps 200 x 300. The size is set back
    // to 320 x 480 next because the centring below counts on halves of 160 and 240.
    renderer->forceDisplaySize(10, 10);
    EXPECT_EQ(window->getSize(), sf::Vector2u(200, 300));
    renderer->setDisplaySize(320, 480);
    renderer->centerDisplayOnScreen();
    Orvex::Point<int> desktop = renderer->getScreenSize();
    EXPECT_EQ(window->getPosition(), sf::Vector2i(desktop.x / 2 - 160, desktop.y / 2 - 240));
    Orvex::VirtualRenderTarget full = renderer->getFullscreenRenderTarget();
    EXPECT_EQ(full.width, desktop.x);
    EXPECT_EQ(full.virtualHeight, desktop.y);
    EXPECT_EQ(renderer->getTitle(), "VANTU Simulator v2.1");
    // Half the screen minus half the window: 720 - 160 = 560 and 450 - 240 = 210. A window larger
    // than the screen gets a negative position, not one held at 0: 150 - 160 = -10. The odd height
    // 481 is halved to 240, so y is 200 - 240 = -40.
    EXPECT_EQ(Orvex::Renderer::centredPosition(1440, 900, 320, 480).x, 560);
    EXPECT_EQ(Orvex::Renderer::centredPosition(1440, 900, 320, 480).y, 210);
    EXPECT_EQ(Orvex::Renderer::centredPosition(300, 400, 320, 481).x, -10);
    EXPECT_EQ(Orvex::Renderer::centredPosition(300, 400, 320, 481).y, -40);
}

// Objects of the old context are gone after the window is created again. The generation counter
// goes up by one, and the cached vertex array falls back to 0; otherwise a new array with the same
// number would be taken as bound already and its bind skipped.
TEST_F(RendererOnWindow, ANewContextRebuildsTheRenderTargetAndResetsTheCaches) {
    Orvex::RenderTarget target(renderer, 32, 32);
    unsigned generation = Orvex::GL::ContextGeneration();
    unsigned vao = Orvex::GL::GenVertexArray();
    Orvex::GL::BindVertexArray(vao);
    // Bypasses the in-place re-creation: a real new window and context.
    sf::Window& plain = *program.getSFMLWindow();
    plain.create(sf::VideoMode(320, 480), "again", sf::Style::Titlebar,
                 sf::ContextSettings(24, 0, 0, 2, 0));
    EXPECT_EQ(Orvex::GL::ContextGeneration(), generation + 1);
    EXPECT_EQ(Orvex::GL::Orvex_BindVertexArrayValue, 0u);
    // OpenGL starts a context with blending and the scissor test switched off, so finding both on
    // shows that the renderer's own set-up ran again.
    GLboolean blending = glIsEnabled(GL_BLEND);
    EXPECT_TRUE(blending);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    // The target was made in the old context. After this bind it must have a working framebuffer
    // and texture in the new one, which the green fill and the read-back below confirm.
    target.bind();
    EXPECT_NE(target.getFramebuffer(), 0u);
    glViewport(0, 0, 32, 32);
    glScissor(0, 0, 32, 32);
    tiny::fill(0, 1, 0);
    Orvex::removeBind();
    std::vector<unsigned char> pixels(32 * 32 * 4);
    glBindTexture(GL_TEXTURE_2D, target.getTexture()->getTexture());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(pixels[1], 255);
    // An ordinary frame has to work too: the program draws into the new window and the pixel in
    // its middle has the expected colour.
    h.tick();
    EXPECT_EQ(h.pixel(160, 240), 0xFFFF0000u);
}
