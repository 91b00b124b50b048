// LOAD_ALL_THE_SPRITES_WOW on a real GL context (Xvfb, Mesa): every global
// made with the table's frames, sizes, rectangles, boxes and offsets, the
// shared colours read from the atlas, and the 96 draws of rand() for the
// glitch portals, which repeat under the same seed.
#include <gtest/gtest.h>

#include <SFML/Window.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "Orvex-Functions.h"
#include "Orvex-GL.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "Orvex-ShaderBuilder.h"
#include "Orvex-Sprite.h"
#include "Orvex-Texture.h"

namespace {

// Where each row's sprite went, in table order (the loader's own list is private).
#define TEST_GLOBAL(g, ...) &g,
#define TEST_ENTRY(g, i, ...) &g[i],
// These are the addresses of the global pointers, not their values: the array is set up before the
// sprites exist, and the test follows each address after the load. Entry i has to belong to row i
// of SpriteTable::rows(), so both must keep the table's order.
Orvex::Sprite** const kGlobals[] = {QUORLS_SPRITE_TABLE(TEST_GLOBAL, TEST_ENTRY)};
#undef TEST_GLOBAL
#undef TEST_ENTRY

// One window and renderer for the process (with the shell's GL state and the
// single-sprite shader), the game's resources beside a pretend application
// path, and the table loaded once from seed 1234.
struct Loaded {
    // As a member, the window is built before the constructor's body runs, so a GL context exists
    // by the first GL call. Its 320 by 480 size is repeated in forceDisplaySize and in the y flip
    // of the pixel probes; the three must change together.
    sf::Window window{sf::VideoMode(320, 480), "atlas test", sf::Style::Titlebar,
                      sf::ContextSettings(24, 0, 0, 2, 0)};
    Orvex::Renderer* renderer = nullptr;
    std::vector<int> glitchDraws;  // the first 97 values of rand() % 100 from the seed
    // One more draw taken right after the load. It starts at -1, which rand() % 100 cannot give.
    int drawAfterTable = -1;
    Orvex::Shader* shader = nullptr;
    Loaded() {
        window.setActive(true);
        renderer = new Orvex::Renderer(nullptr, Orvex::OpenGL2() ? 2 : 1);
        renderer->forceDisplaySize(320, 480);
        Orvex::__quickyRenderer = renderer;
        Orvex::setApplicationPath(std::string(QUORLS_RESOURCES_DIR) + "/../quorls");
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        shader = Orvex::ShaderBuilder::BuildSpriteShader(
            Orvex::BundleResource(std::string("GRAPHICS/Shader.vsh")),
            Orvex::BundleResource(std::string("GRAPHICS/Shader.fsh")));
        Orvex::Sprite::setSpriteShader(shader);
        std::srand(1234);
        for (int i = 0; i < 97; ++i) glitchDraws.push_back(std::rand() % 100);
        // Seeding again rewinds the sequence just recorded, so the loader's first draw is
        // glitchDraws[0]. A call of rand() between here and the load would shift every expected
        // portal rectangle.
        std::srand(1234);
        LOAD_ALL_THE_SPRITES_WOW();
        drawAfterTable = std::rand() % 100;
    }
};

// Built on the first call and shared afterwards, so each test calls it first and can run alone or
// in another order. Sprites are shared too: a position, scale or colour set in one test stays set
// for the next.
Loaded& loaded() {
    static Loaded l;
    return l;
}

}  // namespace

TEST(AllSprites, EveryGlobalFollowsItsRow) {
    Loaded& l = loaded();
    ASSERT_NE(texOdin, nullptr);
    ASSERT_TRUE(texOdin->isLoaded())
        << "atlas not found at " << Orvex::BundleResource(std::string("GRAPHICS"));
    EXPECT_EQ(texOdin->getWidth(), 1024u);
    const std::vector<SpriteTable::SpriteRow>& rows = SpriteTable::rows();
    // Index of the next recorded draw. It runs on across rows and is not reset, so rows and frames
    // must be visited in the order the loader makes them.
    size_t draw = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SpriteTable::SpriteRow& row = rows[i];
        SCOPED_TRACE(row.global);
        Orvex::Sprite* s = *kGlobals[i];
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getTexture(), texOdin);
        EXPECT_EQ(s->getSubimageCount(), unsigned(row.frames));
        float w = row.width, h = row.height;
        if (s == spr_sprite61) w = h = 32;  // resized after it is made
        EXPECT_EQ(s->getWidth(), w);
        EXPECT_EQ(s->getHeight(), h);
        for (int k = 0; k < row.frames; ++k) {
            SpriteTable::FramePoint p{0, 0};
            int rw = row.rectWidth, rh = row.rectHeight;
            if (row.rule.kind == SpriteTable::FrameRule::Random) {
                // A random frame uses two draws, x before y: the first such frame lies at baseX +
                // glitchDraws[0], baseY + glitchDraws[1], and the second starts from
                // glitchDraws[2].
                p = SpriteTable::FramePoint{row.rule.baseX + l.glitchDraws[draw],
                                            row.rule.baseY + l.glitchDraws[draw + 1]};
                draw += 2;
            } else if (!SpriteTable::framePoint(row, k, p)) {
                rw = rh = 0;  // never set: the empty rectangle
            }
            Orvex::Rectangle<int> r = s->getSubrectPixels(k);
            EXPECT_TRUE(r.x == p.x && r.y == p.y && r.width == rw && r.height == rh)
                << "frame " << k << ": (" << r.x << ", " << r.y << ", " << r.width << ", "
                << r.height << ")";
        }
        Orvex::Rectangle<int> box = s->getBoundingBox();
        if (row.hasBox) {
            EXPECT_EQ(box.x, row.boxLeft);
            EXPECT_EQ(box.y, row.boxTop);
            // The table's box edges are inclusive, hence the + 1: a box from left 2 to right 7 is
            // 6 wide.
            EXPECT_EQ(box.width, row.boxRight - row.boxLeft + 1);
            EXPECT_EQ(box.height, row.boxBottom - row.boxTop + 1);
        } else {
            EXPECT_TRUE(box.x == 0 && box.y == 0 && box.width == 0 && box.height == 0);
        }
        EXPECT_EQ(s->getXOffset(), float(row.offsetX));
        EXPECT_EQ(s->getYOffset(), float(row.offsetY));
    }
    // 48 random frames at two draws each. This counts what the table's rows ask for, while the
    // next check counts what the loader really drew.
    EXPECT_EQ(draw, 96u);
    EXPECT_EQ(l.drawAfterTable, l.glitchDraws[96]) << "the table draws exactly 96 values";
}

TEST(AllSprites, WorkedExamples) {
    loaded();
    // The code page has 16 glyphs a row in 10-pixel cells from (512, 640). Glyph 65 is column 1,
    // row 4, so 512 + 10 = 522 and 640 + 40 = 680.
    Orvex::Rectangle<int> a = spr_codePage437->getSubrectPixels(65);
    EXPECT_TRUE(a.x == 522 && a.y == 680 && a.width == 10 && a.height == 10);
    Orvex::Rectangle<int> f = spr_font->getSubrectPixels(40);
    EXPECT_TRUE(f.x == 150 && f.y == 190);
    Orvex::Hitbox rock = spr_rock->getHitbox();
    EXPECT_TRUE(rock.left == 0 && rock.top == 9 && rock.width == 1 && rock.height == 1);
    Orvex::Hitbox player = spr_scientist->getHitbox();
    EXPECT_TRUE(player.left == -1 && player.top == -5 && player.width == 4 && player.height == 10);
    // A sprite's width is independent of the width cut from the atlas: 160 against 16 here, a
    // factor of ten, and 80 against 10 below, a factor of eight.
    EXPECT_EQ(spr_boss->getWidth(), 160);
    EXPECT_EQ(spr_boss->getSubrectPixels(0).width, 16);
    EXPECT_EQ(spr_VANTU->getWidth(), 80);
    EXPECT_EQ(spr_VANTU->getSubrectPixels(1).width, 10);
    // The rectangle drawers' pixel and the colours, read from the atlas.
    Orvex::Rectangle<int> white = SPR_WHITEBLOCK->getSubrectPixels(0);
    EXPECT_TRUE(white.x == 0 && white.y == 511 && white.width == 1 && white.height == 1);
    EXPECT_EQ(texOdin->get(0, 511), 0xFFFFFFFFu);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(SHARECARTCOLORS[i], texOdin->get(512 + i, 511)) << i;
    // The loop above would also pass if the atlas row itself held wrong colours, so three entries
    // are pinned to fixed 0xAARRGGBB values.
    EXPECT_EQ(SHARECARTCOLORS[0], 0xFF000000u);
    EXPECT_EQ(SHARECARTCOLORS[3], 0xFF00AAAAu);
    EXPECT_EQ(SHARECARTCOLORS[15], 0xFFFFFFFFu);
}

TEST(AllSprites, CreateStaticSpriteCutsOneRectangle) {
    loaded();
    std::unique_ptr<Orvex::Sprite> s(CreateStaticSprite(texOdin, 37, 412, 10, 10));
    EXPECT_EQ(s->getSubimageCount(), 1u);
    Orvex::Rectangle<int> r = s->getSubrectPixels(0);
    EXPECT_TRUE(r.x == 37 && r.y == 412 && r.width == 10 && r.height == 10);
    EXPECT_TRUE(s->getX() == 0 && s->getY() == 0 && s->getXOffset() == 0 && s->getWidth() == 10);
    std::unique_ptr<Orvex::Sprite> a(CreateAnimatedSprite(texOdin, 4, 20, 30));
    EXPECT_EQ(a->getSubimageCount(), 4u);
    EXPECT_TRUE(a->getWidth() == 20 && a->getHeight() == 30);
    // The animated maker takes a frame count and a size but no atlas position, so a frame's
    // rectangle is still empty until the caller sets it.
    EXPECT_EQ(a->getSubrectPixels(3).width, 0);
}

// Drawn for real: the stretched white pixel takes its tint, glyph 219 fills
// its cell, and glyph 0 leaves the background showing.
TEST(AllSprites, AtlasPixelsReachTheScreen) {
    Loaded& l = loaded();
    ASSERT_NE(l.shader, nullptr);
    ASSERT_TRUE(Orvex::OpenGL2());
    l.renderer->resetVirtualRenderTarget();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    l.shader->makeActive();
    texOdin->bind();

    // The single white texel, scaled by 20 from (10, 10), covers pixels 10 to 29 on both axes. The
    // probes at 20 and 29 must therefore be red and the one at 31 black.
    SPR_WHITEBLOCK->setPosition(10, 10);
    SPR_WHITEBLOCK->setScale(20, 20);
    SPR_WHITEBLOCK->setColor(0xFFFF0000u);
    SPR_WHITEBLOCK->draw();
    spr_codePage437->setPosition(100, 100);
    spr_codePage437->setActiveSubimage(219);
    spr_codePage437->draw();
    spr_codePage437->setPosition(200, 100);
    spr_codePage437->setActiveSubimage(0);
    spr_codePage437->draw();
    glFinish();

    struct Probe {
        int x, y;
        unsigned rgb;
    };
    // (100, 100) and (109, 109) are opposite corners of glyph 219's 10 by 10 cell, so a cell drawn
    // too small or shifted fails one of them. (205, 105) is inside glyph 0's cell.
    const Probe probes[] = {{20, 20, 0xFF0000},   {29, 29, 0xFF0000},   {31, 31, 0x000000},
                            {100, 100, 0xFFFFFF}, {109, 109, 0xFFFFFF}, {205, 105, 0x000000}};
    for (const Probe& p : probes) {
        unsigned char px[4] = {};
        // GL counts rows from the bottom while the probes count from the top, so y = 20 is read at
        // row 459.
        glReadPixels(p.x, 480 - 1 - p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        unsigned rgb = unsigned(px[0]) << 16 | unsigned(px[1]) << 8 | px[2];
        EXPECT_EQ(rgb, p.rgb) << "at " << p.x << ", " << p.y;
    }
}
