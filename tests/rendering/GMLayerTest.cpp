// The GameMaker-style texture and sprite handle layers and the sprite sheet.
#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "GM-Sprite.h"
#include "GM-Texture.h"
#include "GM.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteSheet.h"
#include "Orvex-Texture.h"

using namespace rendering_test;

namespace {

// Checks the integer handles that stand for textures and sprites, and the sprite sheet's table of
// rectangles. Creating calls return a handle, the getters and setters go through it to the Orvex
// object, and a bad handle or frame is answered with -1, null or false, or ignored when writing.
// Handles live in process-wide tables, so the tests compare them with each other and not with
// fixed numbers.
class GMLayer : public ::testing::Test {
protected:
    void SetUp() override {
        GLTestContext::get();
        // The handle layer takes its renderer from this global, so it is set before a test creates
        // a sprite.
        GM::__GM_ORVEX_RENDERER = GLTestContext::get().renderer();
    }
};

TEST_F(GMLayer, TextureHandlesAreHandedOutInOrder) {
    const int first = GM::texture_add();
    const int second = GM::texture_add();
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(GM::texture_get_width(first), 1);  // an empty texture is 1 x 1
    EXPECT_EQ(GM::texture_get_height(first), 1);
    EXPECT_TRUE(GM::texture_exists(first));
    for (int bad : {-1, GM::__GM_TEXTURE_NEWEST, 5000}) {
        EXPECT_FALSE(GM::texture_exists(bad)) << bad;
        EXPECT_EQ(GM::texture_get_orvex(bad), nullptr) << bad;
        EXPECT_EQ(GM::texture_get_width(bad), -1) << bad;
    }
    // Wrapping a null texture still returns a number, but that handle answers as one that does not
    // exist.
    const int null = GM::texture_create_from_orvex(nullptr);
    EXPECT_FALSE(GM::texture_exists(null));
    EXPECT_EQ(GM::texture_get_height(null), -1);
}

TEST_F(GMLayer, SpritesOnOneTextureShareItsHandle) {
    Orvex::Texture one, other;
    auto onTexture = [](Orvex::Texture* t) {
        Orvex::Sprite* s = new Orvex::Sprite(GM::__GM_ORVEX_RENDERER);
        s->setTexture(t);
        return s;
    };
    const int a = GM::sprite_create_from_orvex(onTexture(&one));
    // The second sprite on the same texture finds the handle made for the first; a texture not
    // seen before gets a new one.
    const int b = GM::sprite_create_from_orvex(onTexture(&one));
    const int c = GM::sprite_create_from_orvex(onTexture(&other));
    EXPECT_EQ(GM::sprite_get_texture(a), GM::sprite_get_texture(b));
    EXPECT_NE(GM::sprite_get_texture(a), GM::sprite_get_texture(c));
    EXPECT_EQ(GM::texture_get_orvex(GM::sprite_get_texture(c)), &other);

    const int bare = GM::sprite_create_with_texture(-1);
    EXPECT_EQ(GM::sprite_get_texture(bare), -1);
    EXPECT_EQ(GM::sprite_get_orvex(bare)->getTexture(), nullptr);
    // Setting the handle must change both sides: the number the layer reports and the texture the
    // Orvex sprite draws with.
    GM::sprite_set_texture(bare, GM::sprite_get_texture(c));
    EXPECT_EQ(GM::sprite_get_orvex(bare)->getTexture(), &other);
    GM::sprite_set_texture(bare, -7);  // invalid: nothing changes
    EXPECT_EQ(GM::sprite_get_texture(bare), GM::sprite_get_texture(c));
}

TEST_F(GMLayer, SubimageAccessChecksHandleAndFrame) {
    Orvex::Texture atlas;
    // Frames are kept as fractions of this size. With 1024, a power of two, 40 / 1024 is exact in
    // a float and reads back as 40.
    atlas.setApparentSize(1024, 1024);
    const int t = GM::texture_create_from_orvex(&atlas);
    const int h = GM::sprite_create_with_texture(t);
    GM::sprite_get_orvex(h)->setSubimageCount(2);
    GM::sprite_set_subimage(h, 0, 80, 160, 10, 10);
    // Replaces u alone: the frame goes from (80, 160, 10, 10) to (40, 160, 10, 10).
    GM::sprite_set_subimage_u(h, 0, 40);
    EXPECT_EQ(GM::sprite_get_subimage_u(h, 0), 40);
    EXPECT_EQ(GM::sprite_get_subimage_v(h, 0), 160);
    EXPECT_EQ(GM::sprite_get_subimage_width(h, 0), 10);
    EXPECT_EQ(GM::sprite_get_subimage_height(h, 0), 10);
    GM::sprite_set_subimage_height(h, 1, 20);
    EXPECT_EQ(GM::sprite_get_subimage_height(h, 1), 20);
    EXPECT_EQ(GM::sprite_get_subimage_count(h), 2);

    // Frames outside 0 .. count - 1 and bad handles: no write, -1 answers.
    for (int frame : {-1, 2, 1000}) {
        GM::sprite_set_subimage(h, frame, 1, 2, 3, 4);
        GM::sprite_set_subimage_v(h, frame, 5);
        EXPECT_EQ(GM::sprite_get_subimage_u(h, frame), -1) << frame;
    }
    // Shows that a bad frame number is not wrapped: with two frames, 2 would wrap to 0 and leave u
    // at 1.
    EXPECT_EQ(GM::sprite_get_subimage_u(h, 0), 40);
    for (int bad : {-1, GM::__GM_SPRITE_NEWEST}) {
        EXPECT_EQ(GM::sprite_get_subimage_count(bad), -1);
        EXPECT_EQ(GM::sprite_get_width(bad), -1);
        EXPECT_EQ(GM::sprite_get_texture(bad), -1);
        EXPECT_FALSE(GM::sprite_exists(bad));
        // Neither call has a result to compare; the test asks only that they return on a bad
        // handle.
        GM::sprite_set_size(bad, 1, 1);
        GM::sprite_draw(bad, 0, 0, 0);
    }
    GM::sprite_set_size(h, 12, 7);
    EXPECT_EQ(GM::sprite_get_width(h), 12);
    EXPECT_EQ(GM::sprite_get_height(h), 7);
}

TEST(SpriteSheet, OutOfRangeEntries) {
    Orvex::SpriteSheet sheet;
    sheet.set(3, 1, 2, 3, 4);
    sheet.set(1023, Orvex::Rectangle<int>(5, 6, 7, 8));
    // The table has entries 0 to 1023, so this write is dropped, and reading 1024 gives the
    // default (0, 0, 1, 1) instead of the nines.
    sheet.set(1024, 9, 9, 9, 9);
    const auto r = sheet.get(3);
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(sheet.get(1023).height, 8);
    const auto out = sheet.get(1024);
    EXPECT_EQ((std::vector<int>{out.x, out.y, out.width, out.height}),
              (std::vector<int>{0, 0, 1, 1}));
}

}  // namespace
