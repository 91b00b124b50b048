// Sprite and batch bookkeeping against worked numbers: the uniform block, the
// batch vertices, frame rectangles, frame wrap, the bounding box, the
// class-wide batch switches and the per-frame GL objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "GLTestContext.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "Orvex-Texture.h"

using namespace rendering_test;

namespace {

// Compares what sprites and batches compute with numbers worked out by hand. A sprite either draws
// directly, filling a 16-float uniform block and uploading it, or, while batching is on, appends
// six vertices to the class-wide batch. SetUp and TearDown put the shader, shake offsets, batch
// pointer and batching switch back to known values because all sprites share them. The two shaders
// are built once per process, and the fixture owns the sprites, which are destroyed before the
// atlas they point to.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        GLTestContext::get();
        ASSERT_TRUE(Orvex::OpenGL2());
        static Orvex::Shader* spriteShader = GLTestContext::buildShader("Shader");
        static Orvex::Shader* batchShader = GLTestContext::buildShader("XTremeBatch");
        this->spriteShader = spriteShader;
        this->batchShader = batchShader;
        Orvex::Sprite::setSpriteShader(spriteShader);
        Orvex::Sprite::STATICXOFFSET = 0;
        Orvex::Sprite::STATICYOFFSET = 0;
        Orvex::Sprite::SetBatcher(nullptr);
        atlas.setApparentSize(1024, 1024);
    }
    void TearDown() override {
        Orvex::Sprite::static_batching = false;
        Orvex::Sprite::SetBatcher(nullptr);
        Orvex::Sprite::STATICXOFFSET = 0;
        Orvex::Sprite::STATICYOFFSET = 0;
    }

    Orvex::Sprite* sprite() {
        sprites.emplace_back(new Orvex::Sprite(GLTestContext::get().renderer()));
        sprites.back()->setTexture(&atlas);
        return sprites.back().get();
    }

    Orvex::Shader* spriteShader = nullptr;
    Orvex::Shader* batchShader = nullptr;
    Orvex::Texture atlas;  // an empty texture with the atlas's apparent size
    std::vector<std::unique_ptr<Orvex::Sprite>> sprites;
};

// The worked sprite: at (10.5, 20.9), offset (5, 5), 10 x 10, alpha 1/2,
// colour 0xFF80FF00.
Orvex::Sprite* makeWorkedSprite(Orvex::Sprite* s) {
    // setX and setY keep the fraction, which setPosition would drop. The direct draw then loses it
    // and the batched draw keeps it.
    s->setX(10.5f);
    s->setY(20.9f);
    s->setOffset(5, 5);
    s->setSize(10, 10);
    s->setAlpha(0.5f);
    s->setColor(0xFF80FF00u);
    return s;
}

TEST_F(SpriteTest, DirectDrawUploadsTheUniformBlock) {
    Orvex::Sprite* s = makeWorkedSprite(sprite());
    EXPECT_EQ(s->getUniformLocation(), spriteShader->getUniformIDFromName("supermatrix"));
    Orvex::Sprite::STATICXOFFSET = 2;
    Orvex::Sprite::STATICYOFFSET = -1;
    GLTestContext::get().beginFrame();  // logical 320 x 480
    // Forces makeActive to bind the program for real, since uniform uploads go to the program GL
    // has in use.
    Orvex::Shader::currentProgram = 99999;
    spriteShader->makeActive();
    s->draw();
    // The position is 10.5 + 2 and 20.9 - 1 without their fractions, 12 and 19. Further on come
    // the offset, the size 10 x 10, the logical screen 320 x 480, the alpha 0.5 and the colour's
    // red, green and blue, 0x80 / 255, 1 and 0.
    const float expected[16] = {12,   19,           5, 5, 1, 1, 10, 10, 320, 480, 0,
                                0.5f, 128 / 255.0f, 1, 0, 1};
    float uploaded[16] = {};
    // Reads the values back from GL, so the loop checks the sprite's own block and also that it
    // reached the program.
    spriteShader->getUniform_f("supermatrix", uploaded);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(s->getUniformBlock()[i], expected[i]) << "element " << i;
        EXPECT_FLOAT_EQ(uploaded[i], expected[i]) << "uploaded element " << i;
    }
}

TEST_F(SpriteTest, BatchedDrawAppendsTheQuadWithoutShakeOffsets) {
    Orvex::SpriteBatch batch(unsigned(batchShader->getUniformIDFromName("supermatrix")));
    Orvex::Sprite::SetBatcher(&batch);
    Orvex::Sprite* s = makeWorkedSprite(sprite());
    s->setSubrectPixels(0, 80, 160, 10, 10);
    // Set to nonzero values so that a batched vertex that included them would show: x would be 7.5
    // instead of 5.5.
    Orvex::Sprite::STATICXOFFSET = 2;
    Orvex::Sprite::STATICYOFFSET = -1;
    Orvex::Sprite::BeginBatch();
    s->draw();
    Orvex::Sprite::EndBatch();
    ASSERT_EQ(batch.getVertexCount(), 6);
    const Orvex::BatchVertex* v = batch.getVertices();
    // The corner is the position less the offset, 10.5 - 5 = 5.5 and 20.9 - 5 = 15.9. Vertex 4 is
    // the opposite corner, 10 further on each axis.
    EXPECT_FLOAT_EQ(v[0].x, 5.5f);
    EXPECT_FLOAT_EQ(v[0].y, 15.9f);
    EXPECT_FLOAT_EQ(v[4].x, 15.5f);
    EXPECT_FLOAT_EQ(v[4].y, 25.9f);
    EXPECT_EQ(v[0].a, 127);  // 0xFF * 1/2, truncated
    EXPECT_EQ(v[0].r, 0x80);
    EXPECT_EQ(v[0].g, 0xFF);
    EXPECT_EQ(v[0].b, 0);
    // 80 / 1024 = 0.078125 and 160 / 1024 = 0.15625. The batch stores t negated, unlike the
    // per-frame coordinates, which use 1 - v.
    EXPECT_FLOAT_EQ(v[0].s, 0.078125f);
    EXPECT_FLOAT_EQ(v[0].t, -0.15625f);
}

TEST_F(SpriteTest, PushspriteWorkedExample) {
    Orvex::SpriteBatch batch(0);
    batch.pushsprite(0, 0, 10, 20, 0x80FF0000u, 0.5f, 0.1f, 0.2f, 0.01f, 0.02f);
    ASSERT_EQ(batch.getVertexCount(), 6);
    // Two triangles: top left, top right, bottom left, then top right, bottom right, bottom left.
    // The far texture edges are 0.1 + 0.01 = 0.11 and -(0.2 + 0.02) = -0.22, and the alpha is 0x80
    // * 0.5 = 64.
    const float expected[6][4] = {{0, 0, 0.1f, -0.2f},     {10, 0, 0.11f, -0.2f},
                                  {0, 20, 0.1f, -0.22f},   {10, 0, 0.11f, -0.2f},
                                  {10, 20, 0.11f, -0.22f}, {0, 20, 0.1f, -0.22f}};
    for (int i = 0; i < 6; ++i) {
        const Orvex::BatchVertex& v = batch.getVertices()[i];
        EXPECT_FLOAT_EQ(v.x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(v.y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(v.z, 0) << i;
        EXPECT_FLOAT_EQ(v.s, expected[i][2]) << i;
        EXPECT_FLOAT_EQ(v.t, expected[i][3]) << i;
        EXPECT_EQ((std::vector<int>{v.r, v.g, v.b, v.a}), (std::vector<int>{255, 0, 0, 64})) << i;
    }
}

TEST_F(SpriteTest, PushspriteAlphaFactor) {
    // The factor scales the alpha alone and the product is truncated: 255 * 0.5 = 127.5 gives 127.
    // Red, green and blue pass through unchanged, even at alpha 0.
    struct Case {
        unsigned argb;
        float factor;
        int alpha;
    } cases[] = {{0x80FF0000u, 1.0f, 0x80},
                 {0x80FF0000u, 0.0f, 0},
                 {0xFF123456u, 0.5f, 127},
                 {0x00FFFFFFu, 1.0f, 0}};
    for (const Case& c : cases) {
        Orvex::SpriteBatch batch(0);
        batch.pushsprite(0, 0, 1, 1, c.argb, c.factor, 0, 0, 1, 1);
        const Orvex::BatchVertex& v = batch.getVertices()[0];
        EXPECT_EQ(v.a, c.alpha) << std::hex << c.argb << " x " << c.factor;
        EXPECT_EQ(v.r, (c.argb >> 16) & 0xFF);
        EXPECT_EQ(v.g, (c.argb >> 8) & 0xFF);
        EXPECT_EQ(v.b, c.argb & 0xFF);
    }
}

TEST_F(SpriteTest, ReplaceUVStoresTheValuesAsGiven) {
    Orvex::SpriteBatch batch(0);
    batch.pushsprite(0, 0, 1, 1, 0xFFFFFFFFu, 1, 0, 0, 1, 1);
    // Vertex 5 is the last one of the quad. The t value is not negated here as pushsprite does, so
    // a caller passes the stored form.
    batch.replaceUV(5, 0.3f, 0.4f);
    EXPECT_FLOAT_EQ(batch.getVertices()[5].s, 0.3f);
    EXPECT_FLOAT_EQ(batch.getVertices()[5].t, 0.4f);
    batch.replaceUV(36000, 1, 1);  // beyond the store: ignored
}

TEST_F(SpriteTest, BatchDropsWhatDoesNotFitWithOneLogLine) {
    Orvex::SpriteBatch batch(0);
    testing::internal::CaptureStdout();
    // The store holds 36000 vertices, which is 6000 sprites of 6. The last sprite does not fit and
    // is dropped whole with one log line, and the single vertex after it is dropped silently.
    for (int i = 0; i < 6001; ++i) batch.pushsprite(0, 0, 1, 1, 0xFFFFFFFFu, 1, 0, 0, 1, 1);
    batch.pushvertex(0, 0, 0, 0xFFFFFFFFu, 0, 0);
    fflush(stdout);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(batch.getVertexCount(), 36000);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("SpriteBatch"), std::string::npos);

    // Emptying the batch also rearms the log: the next run drops two sprites and again prints one
    // line.
    batch.clear();
    EXPECT_EQ(batch.getVertexCount(), 0);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 6002; ++i) batch.pushsprite(0, 0, 1, 1, 0xFFFFFFFFu, 1, 0, 0, 1, 1);
    fflush(stdout);
    log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(batch.getVertexCount(), 36000);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "a new fill logs again";

    batch.clear();  // filled a vertex at a time (a script's triangles)
    testing::internal::CaptureStdout();
    for (int i = 0; i < 36001; ++i) batch.pushvertex(0, 0, 0, 0xFFFFFFFFu, 0, 0);
    fflush(stdout);
    log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(batch.getVertexCount(), 36000);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("SpriteBatch"), std::string::npos);
}

TEST_F(SpriteTest, BatchConstructionFillsTheStoreAndLogsTheLocation) {
    testing::internal::CaptureStdout();
    Orvex::SpriteBatch batch(7);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "matrixUniformID = 7\n");
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(batch.getVertices());
    // A vertex is 24 bytes: three floats of position, four colour bytes and two floats of texture
    // coordinates. The whole store starts with each byte set to 1, although the vertex count is 0.
    EXPECT_TRUE(std::all_of(bytes, bytes + 24 * 36000, [](unsigned char b) { return b == 1; }));
    EXPECT_EQ(batch.getVertexCount(), 0);
}

TEST_F(SpriteTest, SubrectPixelsRoundTrip) {
    Orvex::Sprite* s = sprite();
    s->setSubrectPixels(0, 80, 160, 10, 10);
    const Orvex::Rectangle<float> r = s->getSubrect(0);
    // Exact comparison works because 80, 160 and 10 divided by 1024, a power of two, have exact
    // float values; this is also why the pixels read back unchanged.
    EXPECT_EQ(r.x, 0.078125f);
    EXPECT_EQ(r.y, 0.15625f);
    EXPECT_EQ(r.width, 0.009765625f);
    EXPECT_EQ(r.height, 0.009765625f);
    const Orvex::Rectangle<int> p = s->getSubrectPixels(0);
    EXPECT_EQ((std::vector<int>{p.x, p.y, p.width, p.height}), (std::vector<int>{80, 160, 10, 10}));
}

TEST_F(SpriteTest, ActiveFrameWrapsIntoTheFrameCount) {
    // Negative indexes count back from the end: -4 % 3 is -1 in C++, and adding 3 gives 2. Past
    // the end, 7 % 3 = 1 and 300 % 256 = 44.
    struct Case {
        unsigned count;
        int index;
        int active;
    } cases[] = {{3, -1, 2}, {3, 7, 1}, {3, 3, 0},  {3, -4, 2},
                 {3, 2, 2},  {1, 5, 0}, {1, -1, 0}, {256, 300, 44}};
    for (const Case& c : cases) {
        Orvex::Sprite* s = sprite();
        s->setSubimageCount(c.count);
        s->setActiveSubimage(c.index);
        EXPECT_EQ(s->getActiveSubimage(), c.active) << c.count << " frames, index " << c.index;
    }
    // Fewer frames than the active one: it wraps into the new count, and
    // more frames leave it where it was.
    Orvex::Sprite* s = sprite();
    s->setSubimageCount(5);
    s->setActiveSubimage(4);
    // The active frame 4 becomes 4 % 3 = 1. The old index is not remembered, so growing to 8
    // frames later leaves it at 1.
    s->setSubimageCount(3);
    EXPECT_EQ(s->getActiveSubimage(), 1);
    s->setSubimageCount(8);
    EXPECT_EQ(s->getActiveSubimage(), 1);
}

TEST_F(SpriteTest, PositionTruncationAndBoundingBox) {
    Orvex::Sprite* s = sprite();
    s->setPosition(10.7f, -3.7f);
    // setPosition truncates toward zero, so -3.7 becomes -3 where rounding down would give -4.
    EXPECT_EQ(s->getX(), 10.0f);
    EXPECT_EQ(s->getY(), -3.0f);
    s->setX(10.7f);
    EXPECT_EQ(s->getX(), 10.7f);

    // The arguments run left, right, top, bottom, and both ends are included: the width is 7 - 4 +
    // 1 = 4 and the height 9 - 0 + 1 = 10.
    s->setBoundingBox(4, 7, 0, 9);
    Orvex::Rectangle<int> box = s->getBoundingBox();
    EXPECT_EQ((std::vector<int>{box.x, box.y, box.width, box.height}),
              (std::vector<int>{4, 0, 4, 10}));
    s->setOffset(5, 5);
    // The hitbox is relative to the sprite's origin: left is 4 - 5 = -1 and top is 0 - 5 = -5. Its
    // x and y stay 0 although the sprite stands elsewhere, so the position has to be filled in
    // before two boxes are compared.
    const Orvex::Hitbox h = s->getHitbox();
    EXPECT_EQ((std::vector<int>{h.x, h.y, h.left, h.top, h.width, h.height}),
              (std::vector<int>{0, 0, -1, -5, 4, 10}));
    // Read in the order left, right, top, bottom this is the single pixel at (0, 9), not a 10 x 10
    // box.
    s->setBoundingBox(0, 0, 9, 9);
    box = s->getBoundingBox();
    EXPECT_EQ((std::vector<int>{box.x, box.y, box.width, box.height}),
              (std::vector<int>{0, 9, 1, 1}));
}

TEST_F(SpriteTest, FlippedFrameTextureCorners) {
    Orvex::Sprite* s = sprite();
    s->setSubrect(0, 0.1f, 0.2f, 0.01f, 0.02f);
    s->setFlipX(true);
    s->recalculateTextureCoords();
    const float* t = s->getTextureCoords(0);
    // Two floats per corner, in the order top left, top right, bottom left. Flipping swaps the s
    // values, so the left edge gets 0.1 + 0.01 = 0.11.
    EXPECT_FLOAT_EQ(t[0], 0.11f);  // top-left s
    EXPECT_FLOAT_EQ(t[2], 0.1f);   // top-right s
    EXPECT_FLOAT_EQ(t[1], 0.8f);   // t = 1 - v
    EXPECT_FLOAT_EQ(t[5], 0.78f);  // bottom-left t = 1 - (v + h)

    Orvex::SpriteBatch batch(0);
    Orvex::Sprite::SetBatcher(&batch);
    Orvex::Sprite::BeginBatch();
    s->draw();
    Orvex::Sprite::EndBatch();
    EXPECT_FLOAT_EQ(batch.getVertices()[0].s, 0.11f);  // u + w
    EXPECT_FLOAT_EQ(batch.getVertices()[1].s, 0.1f);   // (u + w) + (-w)
}

TEST_F(SpriteTest, ClassWideBatchSwitches) {
    // Without a batch there is nowhere to collect vertices, so the switch stays off and later
    // draws go straight to the screen.
    Orvex::Sprite::BeginBatch();  // no batch set
    EXPECT_FALSE(Orvex::Sprite::static_batching);

    Orvex::SpriteBatch batch(0);
    Orvex::Sprite::SetBatcher(&batch);
    batch.pushsprite(0, 0, 1, 1, 0xFFFFFFFFu, 1, 0, 0, 1, 1);
    Orvex::Sprite::BeginBatch();
    EXPECT_TRUE(Orvex::Sprite::static_batching);
    EXPECT_EQ(batch.getVertexCount(), 0) << "BeginBatch empties the batch";
    // Because of this side effect, a test that wants a batched draw has to construct its sprites
    // before BeginBatch.
    sprite();  // constructing a sprite ends batching
    EXPECT_FALSE(Orvex::Sprite::static_batching);
    sprites.back()->draw();
    EXPECT_EQ(batch.getVertexCount(), 0) << "the draw went to the screen";
}

TEST_F(SpriteTest, ShrinkingAndGrowingFramesDeletesAndMakesGLObjects) {
    Orvex::Sprite* s = sprite();
    s->setSubimageCount(5);
    std::vector<unsigned> arrays, buffers;
    for (int f = 0; f < 5; ++f) {
        // The names are saved before the count shrinks, so GL can be asked about the objects after
        // the sprite has let go of them.
        arrays.push_back(s->getFrameVertexArray(f));
        buffers.push_back(s->getFrameBuffer(f));
        EXPECT_TRUE(glIsVertexArray(arrays.back())) << f;
        EXPECT_TRUE(glIsBuffer(buffers.back())) << f;
    }
    s->setActiveSubimage(4);
    s->setSubimageCount(2);
    EXPECT_EQ(s->getSubimageCount(), 2u);
    // Frame 4 no longer exists, so the active index has to land on 0 or 1 or a draw would use
    // deleted objects.
    EXPECT_LT(s->getActiveSubimage(), 2);
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(bool(glIsVertexArray(arrays[f])), f < 2) << f;
        EXPECT_EQ(bool(glIsBuffer(buffers[f])), f < 2) << f;
    }
    s->setSubimageCount(5);
    // GL may hand out freed names again, so the new frames are only checked for being live
    // objects, not for having new numbers.
    for (int f = 2; f < 5; ++f) {
        EXPECT_TRUE(glIsVertexArray(s->getFrameVertexArray(f))) << f;
        EXPECT_TRUE(glIsBuffer(s->getFrameBuffer(f))) << f;
        EXPECT_EQ(s->getSubrect(f).width, 0.0f) << "a new frame starts empty";
    }
    // Changing the count leaves the surviving frames' objects in place; they are not made again.
    EXPECT_EQ(s->getFrameVertexArray(0), arrays[0]);
}

TEST_F(SpriteTest, AlphaAndRecalculateKinds) {
    Orvex::Sprite* s = sprite();
    EXPECT_FLOAT_EQ(s->getAlpha(), 1.0f);
    s->setAlpha(0.25f);
    EXPECT_FLOAT_EQ(s->getAlpha(), 0.25f);
    s->setColor(0x11, 0x22, 0x33, 0x44);
    // The arguments are red, green, blue, alpha, but the packed colour has the alpha in its top
    // byte.
    EXPECT_EQ(s->getColor(), 0x44112233u);
    testing::internal::CaptureStdout();
    s->recalculate(Orvex::Sprite::RECALC_VERTEX);
    s->recalculate(12345);
    fflush(stdout);
    // The two calls together print this one line, and the unknown kind 12345 is tolerated.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "THIS ISN'T NEEDED. YES!\n");
}

TEST_F(SpriteTest, CheckGLErrorReportsNoError) {
    // GL keeps an error until it is read, so one left by an earlier test would otherwise show up
    // in the first check.
    while (glGetError() != GL_NO_ERROR) {
    }
    testing::internal::CaptureStdout();
    CHECK_GL_ERROR("here");
    // GL records GL_INVALID_ENUM for this and otherwise ignores the call, which gives the second
    // check a known error to name.
    glEnable(0x7FFFFFFF);  // an invalid enum
    CHECK_GL_ERROR("there");
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GLERRORCHECK: here\nNO OPENGL ERROR\nGLERRORCHECK: there\nOpenGL Error = "
              "GL_INVALID_ENUM\n");
}

}  // namespace
