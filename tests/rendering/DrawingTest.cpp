// Pixels read back from the window (and an offscreen target) after drawing
// on the OpenGL 2 path: single sprites, batched sprites, flips, colour and
// alpha, the virtual render target's scissor and viewport, lines.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "GLTestContext.h"
#include "Orvex-DrawSubmission.h"
#include "Orvex-LineDrawer.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "Orvex-Texture.h"
#include "TestImages.h"

using namespace rendering_test;

namespace {

// Draws small pieces of a test atlas through sprites, a sprite batch and a line drawer, then
// compares single window pixels with known colours. One fixture builds the shaders, atlas and
// batch once for the suite, and before a test body runs it starts a frame, binds the atlas and
// registers the batch with the sprite class. A draw passes through state that outlives it: the
// active shader, the bound texture, the static sprite offsets and the renderer's virtual target.
// Tests therefore activate a shader before rendering and put changed statics back. The batch adds
// an order of its own: fill, update, then render.
const Rgb BLACK{0, 0, 0}, WHITE{255, 255, 255}, RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255},
    YELLOW{255, 255, 0}, CYAN{0, 255, 255};

// Compares channel by channel, so blended results may round either way: half of 255 is 127.5,
// which can be read back as 127 or 128.
bool near(const Rgb& a, const Rgb& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The static members are made once and shared by the whole suite, so what one test leaves in the
// batch is still there for the next; tests that fill it directly call clear() first. Only the
// sprite belongs to a single test.
class Drawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Called first because shaders and textures can only be made while a GL context exists.
        GLTestContext::get();
        spriteShader = GLTestContext::buildShader("Shader");
        batchShader = GLTestContext::buildShader("XTremeBatch");
        Orvex::Sprite::setSpriteShader(spriteShader);
        atlas = new Orvex::Texture(writeTestAtlas());
        // The batch is given the uniform's location in batchShader, so that shader has to be built
        // before it and be the active one when the batch renders.
        batch = new Orvex::SpriteBatch(unsigned(batchShader->getUniformIDFromName("supermatrix")));
    }

    void SetUp() override {
        ASSERT_TRUE(Orvex::OpenGL2());
        ASSERT_NE(spriteShader, nullptr);
        ASSERT_NE(batchShader, nullptr);
        ctx().beginFrame();
        // Sprites, batch and lines in this suite all sample the atlas, so it is bound here once; a
        // test that binds another texture or changes context has to bind its own again.
        atlas->bind();
        Orvex::Sprite::SetBatcher(batch);
    }

    // The batcher is a static of the sprite class, so it is cleared here instead of staying
    // registered after the test. The batch object itself lives on.
    void TearDown() override { Orvex::Sprite::SetBatcher(nullptr); }

    static GLTestContext& ctx() { return GLTestContext::get(); }

    // The four-quadrant frame, 8 x 8, at (x, y).
    Orvex::Sprite* quadSprite(float x, float y) {
        // Replaces the fixture's only sprite, so a pointer from an earlier call dangles after the
        // next one. Tests that need the same sprite twice move it with setX and setY instead.
        sprite.reset(new Orvex::Sprite(ctx().renderer()));
        sprite->setTexture(atlas);
        sprite->setSize(8, 8);
        sprite->setSubrectPixels(0, QUAD_X, QUAD_Y, 8, 8);
        sprite->setX(x);
        sprite->setY(y);
        return sprite.get();
    }

    // Draws one sprite the way the game does for the given path.
    void drawOne(Orvex::Sprite* s, bool batched) {
        if (batched) {
            // Between BeginBatch and EndBatch, draw() only collects the sprite; pixels appear at
            // RenderBatch, which is why the batch shader is activated just before that call and
            // not before draw().
            Orvex::Sprite::BeginBatch();
            s->draw();
            Orvex::Sprite::EndBatch();
            batchShader->makeActive();
            Orvex::Sprite::RenderBatch();
        } else {
            spriteShader->makeActive();
            s->draw();
        }
    }

    static Orvex::Shader* spriteShader;
    static Orvex::Shader* batchShader;
    static Orvex::Texture* atlas;
    static Orvex::SpriteBatch* batch;
    std::unique_ptr<Orvex::Sprite> sprite;
};

Orvex::Shader* Drawing::spriteShader = nullptr;
Orvex::Shader* Drawing::batchShader = nullptr;
Orvex::Texture* Drawing::atlas = nullptr;
Orvex::SpriteBatch* Drawing::batch = nullptr;

TEST_F(Drawing, SingleSpriteLandsOnWholePixels) {
    // The fractions are dropped, so the sprite covers columns 10 to 17 and rows 20 to 27. With
    // quadrants four pixels wide, red ends at 13 and green starts at 14; columns 9 and 18 and row
    // 28 must stay black.
    drawOne(quadSprite(10.7f, 20.2f), false);
    EXPECT_EQ(ctx().pixel(10, 20), RED);
    EXPECT_EQ(ctx().pixel(13, 23), RED);
    EXPECT_EQ(ctx().pixel(14, 20), GREEN);
    EXPECT_EQ(ctx().pixel(10, 24), BLUE);
    EXPECT_EQ(ctx().pixel(17, 27), YELLOW);
    EXPECT_EQ(ctx().pixel(9, 20), BLACK);
    EXPECT_EQ(ctx().pixel(18, 20), BLACK);
    EXPECT_EQ(ctx().pixel(10, 28), BLACK);
}

TEST_F(Drawing, OffsetScaleAndShakeOnTheDirectPath) {
    Orvex::Sprite* s = quadSprite(100, 100);
    s->setOffset(4, 4);
    s->setScale(2, 2);
    Orvex::Sprite::STATICXOFFSET = 3;
    Orvex::Sprite::STATICYOFFSET = -2;
    drawOne(s, false);
    // Reset before the checks because these offsets are static and would shift the direct draws of
    // later tests.
    Orvex::Sprite::STATICXOFFSET = 0;
    Orvex::Sprite::STATICYOFFSET = 0;
    // Left edge 100 + 3 - 4 * 2 = 95, top 100 - 2 - 8 = 90, 16 x 16.
    EXPECT_EQ(ctx().pixel(95, 90), RED);
    // The last covered pixel: 95 + 16 - 1 = 110 across and 90 + 16 - 1 = 105 down.
    EXPECT_EQ(ctx().pixel(110, 105), YELLOW);
    EXPECT_EQ(ctx().pixel(94, 90), BLACK);
    EXPECT_EQ(ctx().pixel(111, 105), BLACK);
}

TEST_F(Drawing, BatchedSpriteUsesThePositionUnchanged) {
    Orvex::Sprite* s = quadSprite(40, 60);
    Orvex::Sprite::STATICXOFFSET = 5;  // ignored by the batch
    drawOne(s, true);
    Orvex::Sprite::STATICXOFFSET = 0;
    // The left edge is at 40 and not at 45, which shows that the static offset of 5 had no effect.
    EXPECT_EQ(ctx().pixel(40, 60), RED);
    EXPECT_EQ(ctx().pixel(44, 60), GREEN);
    EXPECT_EQ(ctx().pixel(40, 64), BLUE);
    EXPECT_EQ(ctx().pixel(47, 67), YELLOW);
    EXPECT_EQ(ctx().pixel(39, 60), BLACK);
    EXPECT_EQ(ctx().pixel(48, 67), BLACK);
}

TEST_F(Drawing, FlipsOnBothPaths) {
    struct Case {
        bool flipX, flipY;
        Rgb topLeft, bottomRight;
    } cases[] = {{false, false, RED, YELLOW},
                 {true, false, GREEN, BLUE},
                 {false, true, BLUE, GREEN},
                 {true, true, YELLOW, RED}};
    for (bool batched : {false, true}) {
        for (const Case& c : cases) {
            // A new frame for each case, so that a sprite which failed to draw cannot pass on the
            // pixels of the case before it.
            ctx().beginFrame();
            Orvex::Sprite* s = quadSprite(50, 50);
            s->setFlipX(c.flipX);
            s->setFlipY(c.flipY);
            drawOne(s, batched);
            const std::string label = std::string(batched ? "batched" : "direct") + " flip " +
                                      (c.flipX ? "x" : "-") + (c.flipY ? "y" : "-");
            // The two opposite corners tell all four cases apart. With flipX alone the right half
            // moves left, so green is at the top left and blue at the bottom right, at 50 + 8 - 1
            // = 57.
            EXPECT_EQ(ctx().pixel(50, 50), c.topLeft) << label;
            EXPECT_EQ(ctx().pixel(57, 57), c.bottomRight) << label;
        }
    }
}

TEST_F(Drawing, ColourAndAlpha) {
    struct Case {
        unsigned color;
        float alpha;
        bool batched;
        Rgb expected;
    } cases[] = {
        // clang-format off
        {0xFF808080u, 1.0f, false, {128, 0, 0}},   // tint
        {0xFFFFFFFFu, 0.5f, false, {128, 0, 0}},   // alpha over black
        {0x00FFFFFFu, 1.0f, false, {255, 0, 0}},   // the colour's alpha byte is not used directly
        {0xFF808080u, 1.0f, true, {128, 0, 0}},
        {0x80FFFFFFu, 1.0f, true, {128, 0, 0}},    // the batch's alpha is the colour's
        {0xFFFFFFFFu, 0.5f, true, {127, 0, 0}},    // times the factor
        // clang-format on
    };
    for (const Case& c : cases) {
        ctx().beginFrame();
        Orvex::Sprite* s = quadSprite(30, 30);
        s->setColor(c.color);
        s->setAlpha(c.alpha);
        drawOne(s, c.batched);
        // Pixel (31, 31) lies in the red quadrant, which spans 30 to 33, so only the red channel
        // can be non-zero: 255 scaled by 0x80 / 0xFF gives 128.
        const Rgb got = ctx().pixel(31, 31);
        EXPECT_TRUE(near(got, c.expected)) << std::hex << c.color << " alpha " << c.alpha
                                           << (c.batched ? " batched" : " direct") << ": " << got;
    }
}

TEST_F(Drawing, VirtualRenderTargetMapsAndClips) {
    ctx().renderer()->setVirtualRenderTarget(Orvex::VirtualRenderTarget(10, 20, 100, 50, 100, 50));
    GLint viewport[4], scissor[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    // GL counts rows from the bottom of the 480-pixel window, so a rectangle 50 high whose top is
    // at 20 starts at 480 - 20 - 50 = 410.
    EXPECT_EQ(std::vector<int>(viewport, viewport + 4), (std::vector<int>{10, 410, 100, 50}));
    EXPECT_EQ(std::vector<int>(scissor, scissor + 4), (std::vector<int>{10, 410, 100, 50}));

    // White over more than the whole logical area: only the rectangle shows.
    const float u = WHITE_X / 64.0f, v = WHITE_Y / 64.0f, w = 8 / 64.0f;
    batch->clear();
    // The first four arguments are the left, top, right and bottom edges. The quad runs from -50
    // to 200 in a logical area of 100 x 50, so it spills over on every side and the clipping is
    // really tested.
    batch->pushsprite(-50, -50, 200, 200, 0xFFFFFFFFu, 1, u, v, w, w);
    batch->update();
    batchShader->makeActive();
    batch->render();
    EXPECT_EQ(ctx().pixel(10, 20), WHITE);
    EXPECT_EQ(ctx().pixel(109, 69), WHITE);
    EXPECT_EQ(ctx().pixel(9, 20), BLACK);
    EXPECT_EQ(ctx().pixel(110, 20), BLACK);
    EXPECT_EQ(ctx().pixel(10, 19), BLACK);
    EXPECT_EQ(ctx().pixel(10, 70), BLACK);

    // A logical resolution of half the rectangle doubles every pixel.
    ctx().beginFrame();
    // 160 x 240 logical units are spread over 320 x 480 pixels, a factor of 2, so the sprite at 10
    // with size 8 covers pixels 20 to 35.
    ctx().renderer()->setVirtualRenderTarget(Orvex::VirtualRenderTarget(0, 0, 320, 480, 160, 240));
    drawOne(quadSprite(10, 10), false);
    EXPECT_EQ(ctx().pixel(20, 20), RED);
    EXPECT_EQ(ctx().pixel(35, 35), YELLOW);
    EXPECT_EQ(ctx().pixel(36, 36), BLACK);
}

TEST_F(Drawing, EmptyBatchDrawsNothing) {
    batch->clear();
    // Updating and rendering with no vertices must be accepted and must leave the frame black.
    batch->update();
    batchShader->makeActive();
    batch->render();
    EXPECT_EQ(ctx().pixel(0, 0), BLACK);
    EXPECT_EQ(ctx().pixel(160, 240), BLACK);
}

TEST_F(Drawing, BatchRendersWhatWasUploaded) {
    const float u = WHITE_X / 64.0f, v = WHITE_Y / 64.0f, w = 8 / 64.0f;
    batch->clear();
    batch->pushsprite(0, 0, 10, 10, 0xFFFFFFFFu, 1, u, v, w, w);
    batch->update();
    // Pushing changes only the batch's own vertices; render() draws what the last update()
    // uploaded, so this quad must not show.
    batch->pushsprite(100, 100, 110, 110, 0xFFFFFFFFu, 1, u, v, w, w);  // not uploaded
    batchShader->makeActive();
    batch->render();
    batch->render();  // drawn again without being cleared
    EXPECT_EQ(ctx().pixel(5, 5), WHITE);
    EXPECT_EQ(ctx().pixel(105, 105), BLACK);
}

// A full batch, far longer than the pieces a driver may cut a draw into:
// every quad lands, and the last quad still covers the first.
TEST_F(Drawing, FullBatchDrawsEveryQuadInOrder) {
    const float u = WHITE_X / 64.0f, v = WHITE_Y / 64.0f, w = 8 / 64.0f;
    // A quad takes six vertices, two triangles, so CAPACITY / 6 quads fill the batch exactly.
    const int VERTICES = Orvex::SpriteBatch::CAPACITY, QUADS = VERTICES / 6;
    // Lays 2 x 2 quads side by side, 160 to a row, which fills the 320-pixel width: quad 159 is at
    // (318, 0), quad 160 at (0, 2).
    auto corner = [](int k) { return std::make_pair(float(k % 160 * 2), float(k / 160 * 2)); };
    batch->clear();
    // Stops one quad short, leaving the last place in the batch for the red quad.
    for (int k = 0; k + 1 < QUADS; ++k) {
        const auto at = corner(k);
        batch->pushsprite(at.first, at.second, at.first + 2, at.second + 2, 0xFFFFFFFFu, 1, u, v, w,
                          w);
    }
    batch->pushsprite(0, 0, 2, 2, 0xFFFF0000u, 1, u, v, w, w);  // the last, over the first
    ASSERT_EQ(batch->getVertexCount(), VERTICES);
    batch->update();
    batchShader->makeActive();
    batch->render();
    EXPECT_EQ(ctx().pixel(1, 1), RED);
    int missing = 0;
    // Starts at 1 because quad 0 lies under the red one. Misses are counted so that a broken draw
    // gives one failure and not one per quad.
    for (int k = 1; k + 1 < QUADS; ++k) {
        const auto at = corner(k);
        if (!(ctx().pixel(int(at.first) + 1, int(at.second) + 1) == WHITE)) ++missing;
    }
    EXPECT_EQ(missing, 0);
    const auto last = corner(QUADS - 1);  // its own place stays empty
    EXPECT_EQ(ctx().pixel(int(last.first), int(last.second)), BLACK);
}

TEST_F(Drawing, RenderTargetReceivesDrawing) {
    Orvex::RenderTarget target(ctx().renderer(), 64, 64);
    ASSERT_TRUE(target.isAvailable());
    ctx().renderer()->setRenderTarget(&target);
    EXPECT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), GLenum(GL_FRAMEBUFFER_COMPLETE_EXT));
    // Sets the scissor as well as the viewport, and glClear obeys the scissor, so this comes
    // before the clear; a rectangle left from the window could otherwise leave part of the target
    // uncleared.
    ctx().renderer()->setVirtualRenderTarget(Orvex::VirtualRenderTarget(0, 0, 64, 64, 64, 64));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    atlas->bind();
    drawOne(quadSprite(0, 0), false);
    glFinish();
    unsigned char topLeft[4], belowQuad[4];
    // glReadPixels counts rows from the bottom: row 63 of 64 is the logical top row, and row 55 is
    // logical row 8, the first one below the 8-pixel sprite.
    glReadPixels(0, 63, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, topLeft);
    glReadPixels(0, 55, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, belowQuad);
    // Drawing has to go back to the window before the next frame starts, and the target's texture
    // should not be sampled while it is still being drawn into.
    ctx().renderer()->resetRenderTarget();
    EXPECT_EQ((Rgb{topLeft[0], topLeft[1], topLeft[2]}), RED);
    EXPECT_EQ((Rgb{belowQuad[0], belowQuad[1], belowQuad[2]}), BLACK);

    // Sampled back through its texture object (t = 1 is the logical top),
    // the target shows the sprite upright.
    ctx().beginFrame();
    Orvex::Sprite copy(ctx().renderer());
    copy.setTexture(target.getTexture());
    copy.setSize(64, 64);
    copy.setSubrectPixels(0, 0, 0, 64, 64);
    // Takes the place of the atlas bound earlier, since the copy has to sample the target.
    target.getTexture()->bind();
    spriteShader->makeActive();
    copy.setX(200);
    copy.setY(200);
    copy.draw();
    EXPECT_EQ(ctx().pixel(200, 200), RED);
    EXPECT_EQ(ctx().pixel(207, 207), YELLOW);
}

TEST_F(Drawing, LinesSampleTheFixedTexelInCyan) {
    Orvex::LineDrawer lines(ctx().renderer(), batchShader);
    EXPECT_EQ(lines.getUniformLocation(), batchShader->getUniformIDFromName("supermatrix"));
    // Points are used in pairs, one line for each pair. The y of 100.5 is the centre of pixel row
    // 100, so the line falls clearly on that row.
    lines.addPoint(20, 100.5f);
    lines.addPoint(200, 100.5f);
    lines.addCircle(160, 300, 50, 32);
    lines.recalculate();
    batchShader->makeActive();
    lines.draw();
    EXPECT_EQ(ctx().pixel(100, 100), CYAN);
    EXPECT_EQ(ctx().pixel(100, 102), BLACK);
    // The circle's centre 160 plus its radius 50 gives an edge at 210, and the last pixel inside
    // it is 209. The centre stays black because only the outline is drawn.
    EXPECT_EQ(ctx().pixel(209, 300), CYAN);  // the circle's rightmost point
    EXPECT_EQ(ctx().pixel(160, 300), BLACK);
}

TEST_F(Drawing, LineDrawerDropsPointsBeyondItsCapacity) {
    Orvex::LineDrawer lines(ctx().renderer(), batchShader);
    testing::internal::CaptureStdout();
    // Each of the 1000 segments adds two points; 1820 are kept and the other 180 dropped, with a
    // single line of output for the whole overflow.
    lines.addCircle(100, 100, 10, 1000);  // 2000 points
    // Pushes text still buffered by stdio into the capture before it is read.
    fflush(stdout);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(lines.getPointCount(), 1820);
    EXPECT_EQ(lines.getFloatCount(), 1820 * 9);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    lines.recalculate();
    batchShader->makeActive();
    lines.draw();
    lines.clear();
    EXPECT_EQ(lines.getPointCount(), 0);
}

// What the draw-submission listener hears: the bytes a draw used (the batch
// as uploaded, not as filled since), where it went and with which texture.
struct Heard {
    // Keeps its own copy of the bytes, so a record can be examined after the test has gone on to
    // change the batch or the lines.
    std::string what;
    std::vector<char> bytes;
    template <typename Record>
    Record as() const {
        // Copied with memcpy because a char buffer need not be aligned for Record, which must be
        // trivially copyable. A size mismatch fails the test, and the smaller size is copied so
        // that neither side is overrun; the rest of the record stays zero.
        Record record{};
        EXPECT_EQ(bytes.size(), sizeof record) << what;
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }
};
// Global because hear() receives no pointer to the test. It keeps growing while the listener is
// set, so a test has to clear it first.
std::vector<Heard> heard;
void hear(const char* what, const void* bytes, size_t size) {
    const char* from = static_cast<const char*>(bytes);
    heard.push_back({what, std::vector<char>(from, from + size)});
}

TEST_F(Drawing, TheListenerHearsEachDrawAndStateChange) {
    const float u = WHITE_X / 64.0f, v = WHITE_Y / 64.0f, w = 8 / 64.0f;
    Orvex::Sprite* s = quadSprite(10, 20);
    Orvex::LineDrawer lines(ctx().renderer(), batchShader);
    heard.clear();
    // Set only after the sprite and the line drawer exist, so that the list covers just the calls
    // that follow.
    Orvex::draw_submission_listener = &hear;
    Orvex::GL::SetClearColour(0.25f, 0.5f, 0.75f, 1);
    Orvex::GL::SetBlend(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    // Puts back the usual alpha blending, which the draws below and later tests rely on; it is
    // heard as the second "blend".
    Orvex::GL::SetBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    batch->clear();
    batch->pushsprite(0, 0, 10, 10, 0xFF00FF00u, 1, u, v, w, w);
    batch->update();
    batch->pushsprite(100, 100, 110, 110, 0xFFFFFFFFu, 1, u, v, w, w);  // not uploaded
    batchShader->makeActive();
    batch->render();
    drawOne(s, false);
    lines.addPoint(20, 100.5f);
    lines.addPoint(200, 100.5f);
    lines.recalculate();
    batchShader->makeActive();
    lines.draw();
    // Turned off before the clear colour is restored to black, so the list ends with the lines'
    // draw.
    Orvex::draw_submission_listener = nullptr;
    Orvex::GL::SetClearColour(0, 0, 0, 1);  // unheard

    std::vector<std::string> names;
    for (const Heard& h : heard) names.push_back(h.what);
    // Uploads and draws are reported separately: update() and recalculate() give the vertex and
    // point records, the render and draw calls the others. The names are asserted first because
    // the checks below index by this order.
    ASSERT_EQ(names,
              (std::vector<std::string>{"clear colour", "blend", "blend", "batch vertices",
                                        "batch draw", "sprite", "line points", "lines draw"}));
    const auto colour = heard[0].as<std::array<float, 4>>();
    EXPECT_EQ(colour, (std::array<float, 4>{0.25f, 0.5f, 0.75f, 1}));
    const auto factors = heard[1].as<std::array<unsigned, 2>>();
    EXPECT_EQ(factors, (std::array<unsigned, 2>{GL_ONE_MINUS_DST_COLOR, GL_ZERO}));

    // Six vertices are one quad, though the batch holds two by now. The second quad was added
    // behind the first, so the start of getVertices() still matches what was uploaded.
    ASSERT_EQ(heard[3].bytes.size(), 6 * sizeof(Orvex::BatchVertex));
    EXPECT_EQ(std::memcmp(heard[3].bytes.data(), batch->getVertices(), heard[3].bytes.size()), 0);
    const auto batchDraw = heard[4].as<Orvex::BatchDrawRecord>();
    EXPECT_EQ(batchDraw.vertexCount, 6);
    EXPECT_EQ(batchDraw.place.virtualWidth, 320);
    EXPECT_EQ(batchDraw.place.virtualHeight, 480);
    EXPECT_EQ(batchDraw.place.texture, int(atlas->getTexture()));
    EXPECT_EQ(batchDraw.uniform[2], 320);

    const auto sprite = heard[5].as<Orvex::SpriteDrawRecord>();
    EXPECT_EQ(sprite.frame, 0);
    EXPECT_EQ(sprite.uniform[0], 10);
    EXPECT_EQ(sprite.uniform[1], 20);
    EXPECT_EQ(sprite.place.texture, int(atlas->getTexture()));
    EXPECT_EQ(
        std::memcmp(sprite.textureCoords, s->getTextureCoords(0), sizeof sprite.textureCoords), 0);

    // Two points of nine floats each.
    ASSERT_EQ(heard[6].bytes.size(), 2 * 9 * sizeof(float));
    EXPECT_EQ(std::memcmp(heard[6].bytes.data(), lines.getPoints(), heard[6].bytes.size()), 0);
    EXPECT_EQ(heard[7].as<Orvex::LinesDrawRecord>().pointCount, 2);
}

TEST_F(Drawing, VertexArraysAreMadeAnewInANewContext) {
    Orvex::Sprite* s = quadSprite(10, 10);
    // This first draw matters: it leaves vertex arrays from the old context behind, which GL does
    // not share between contexts, so reusing them in the second window would fail.
    drawOne(s, false);  // frame objects made and used in the first context
    Orvex::LineDrawer lines(ctx().renderer(), batchShader);
    lines.addPoint(20, 100.5f);
    lines.addPoint(200, 100.5f);
    lines.recalculate();

    {
        // A second window: a new context sharing buffers, textures and
        // programs, as the shell's full-screen switch makes.
        sf::Window other(sf::VideoMode(320, 480), "second context", sf::Style::Titlebar,
                         sf::ContextSettings(24, 0, 0, 2, 0));
        other.setActive(true);
        // Has to follow setActive, since whatever is made anew must belong to the context that is
        // current.
        Orvex::GL::ContextRecreated();
        // The program in use is context state too. Overwriting the remembered one keeps it from
        // matching a shader here, so that makeActive() does not take that shader as already in
        // use.
        Orvex::Shader::currentProgram = 99999;
        // Blending is off in a fresh context and its factors are not shared, so both are set again
        // by hand.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        ctx().beginFrame();
        atlas->bind();
        drawOne(s, false);
        s->setX(40);
        s->setY(60);
        drawOne(s, true);
        // Back to the first position, which the draw in the fixture's context below expects.
        s->setX(10);
        s->setY(10);
        batchShader->makeActive();
        lines.draw();
        EXPECT_EQ(ctx().pixel(10, 10), RED);
        EXPECT_EQ(ctx().pixel(17, 17), YELLOW);
        EXPECT_EQ(ctx().pixel(40, 60), RED);
        EXPECT_EQ(ctx().pixel(100, 100), CYAN);
    }
    // The second window is destroyed at the end of the block, so the fixture's context has to be
    // made current before any more GL calls. The same steps then follow as for the switch the
    // other way.
    ctx().activate();
    Orvex::GL::ContextRecreated();  // back to the fixture's context
    Orvex::Shader::currentProgram = 99999;
    ctx().beginFrame();
    atlas->bind();
    drawOne(s, false);
    EXPECT_EQ(ctx().pixel(10, 10), RED);
}

}  // namespace
