// The OpenGL 1 fallback, run with the context's version forced below 2
// (MESA_GL_VERSION_OVERRIDE in this test's environment): no shaders, sprites
// on client arrays in normalised device coordinates, the batch through a
// glm orthographic matrix.
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "Orvex-Texture.h"
#include "TestImages.h"

using namespace rendering_test;

namespace {

// Exercises the drawing path used when the context reports a version below 2. SetUp clears the
// frame and binds a shared atlas, and the drawing tests then place an 8 x 8 sprite whose corners
// are red, green, blue and yellow and read single pixels back from the window. The sprite's shake
// offset and its batch are class-wide state, so TearDown resets both between tests.
const Rgb BLACK{0, 0, 0}, RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, YELLOW{255, 255, 0};

class GL1 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The first get() creates the window and its GL context, which must exist before a texture
        // can be made.
        GLTestContext::get();
        atlas = new Orvex::Texture(writeTestAtlas());
    }
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so nothing below runs on a GL
        // 2 context.
        ASSERT_FALSE(Orvex::OpenGL2()) << "run with MESA_GL_VERSION_OVERRIDE=1.5";
        GLTestContext::get().beginFrame();
        atlas->bind();
    }
    // The batch test sets a batch that lives on its own stack, so the class-wide pointer has to be
    // dropped before another test draws.
    void TearDown() override {
        Orvex::Sprite::STATICXOFFSET = 0;
        Orvex::Sprite::SetBatcher(nullptr);
    }

    // Draws one texel per pixel, since the size and the frame are both 8 x 8. The caller owns the
    // returned sprite.
    static Orvex::Sprite* quadSprite(float x, float y) {
        Orvex::Sprite* s = new Orvex::Sprite(GLTestContext::get().renderer());
        s->setTexture(atlas);
        s->setSize(8, 8);
        s->setSubrectPixels(0, QUAD_X, QUAD_Y, 8, 8);
        s->setX(x);
        s->setY(y);
        return s;
    }

    static Rgb pixel(int x, int y) { return GLTestContext::get().pixel(x, y); }

    static Orvex::Texture* atlas;
};

Orvex::Texture* GL1::atlas = nullptr;

TEST_F(GL1, ShadersRefuseWithTheVersionLine) {
    EXPECT_EQ(GLTestContext::get().renderer()->getGLVersion(), 1);
    testing::internal::CaptureStdout();
    Orvex::Shader* shader = GLTestContext::buildShader("Shader");
    fflush(stdout);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shader, nullptr);
    EXPECT_NE(log.find("Shaders require OpenGL 2.0 or higher to run. Currently running 1.500000\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("MUNCHIES"), std::string::npos) << "no GL object is made";

    Orvex::Shader empty;
    // A value no call here would write, so an untouched record can be told from one set to 0.
    Orvex::Shader::currentProgram = 99999;
    empty.makeActive();  // does nothing on OpenGL 1
    EXPECT_EQ(Orvex::Shader::currentProgram, 99999);
    empty.setActive(true);  // records it; a context without shaders gets no call
    EXPECT_EQ(Orvex::Shader::currentProgram, 0);
    EXPECT_TRUE(empty.isActive());
}

TEST_F(GL1, SpriteDrawsFromClientArrays) {
    std::unique_ptr<Orvex::Sprite> s(quadSprite(10, 20));
    EXPECT_FALSE(s->isOpenGL2());
    s->draw();
    EXPECT_EQ(pixel(10, 20), RED);
    EXPECT_EQ(pixel(14, 20), GREEN);
    EXPECT_EQ(pixel(10, 24), BLUE);
    EXPECT_EQ(pixel(17, 27), YELLOW);
    EXPECT_EQ(pixel(9, 20), BLACK);
    EXPECT_EQ(pixel(18, 27), BLACK);
}

// Nothing is set on the sprite between the two draws, so the offset has to be read inside draw():
// 10 + 30 = 40.
TEST_F(GL1, MarkedSpriteFollowsTheShakeOffsetAtEveryDraw) {
    std::unique_ptr<Orvex::Sprite> s(quadSprite(10, 20));
    s->draw();
    GLTestContext::get().beginFrame();
    Orvex::Sprite::STATICXOFFSET = 30;
    atlas->bind();
    s->draw();
    EXPECT_EQ(pixel(40, 20), RED);
    EXPECT_EQ(pixel(10, 20), BLACK);
}

TEST_F(GL1, FlipsTintAndAlpha) {
    std::unique_ptr<Orvex::Sprite> s(quadSprite(50, 50));
    s->setFlipX(true);
    s->setFlipY(true);
    s->setColor(0xFF808080u);
    s->setAlpha(0.25f);  // ignored on OpenGL 1
    EXPECT_EQ(s->getAlpha(), 0.0f);
    s->draw();
    // Both flips together bring the bottom-right yellow to the top left, and the tint scales it to
    // 255 * 0x80 / 255 = 128.
    const Rgb topLeft = pixel(50, 50);  // yellow, halved
    EXPECT_NEAR(topLeft.r, 128, 2);
    EXPECT_NEAR(topLeft.g, 128, 2);
    EXPECT_EQ(topLeft.b, 0);
}

TEST_F(GL1, BatchDrawsThroughTheOrthographicMatrix) {
    Orvex::SpriteBatch batch(0);
    Orvex::Sprite::SetBatcher(&batch);
    std::unique_ptr<Orvex::Sprite> s(quadSprite(100, 200));
    Orvex::Sprite::BeginBatch();
    // Between BeginBatch and EndBatch the quad is only collected; RenderBatch puts it on the
    // screen.
    s->draw();
    Orvex::Sprite::EndBatch();
    Orvex::Sprite::RenderBatch();
    EXPECT_EQ(pixel(100, 200), RED);
    EXPECT_EQ(pixel(107, 207), YELLOW);
    EXPECT_EQ(pixel(99, 200), BLACK);
    GLfloat matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    // In a 4 x 4 matrix stored as 16 values the diagonal sits at 0, 5, 10 and 15, the multiples of
    // 5.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(matrix[i], i % 5 == 0 ? 1.0f : 0.0f) << "identity restored, element " << i;
}

}  // namespace
