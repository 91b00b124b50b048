// Texture loading, the row flip, pixel read-back and reloading, on a real
// GL context.
#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "GLTestContext.h"
#include "Orvex-Texture.h"
#include "TestImages.h"

using namespace rendering_test;

namespace {

// 2 x 2: top row A, B; bottom row C, D.
const unsigned char A[4] = {0x11, 0x22, 0x33, 0x44};
// B to D differ from A and from each other, so a mixed-up row or column shows in whichever pixel
// comes back. Byte order needs A, whose four bytes all differ: swapping green and blue in B would
// change nothing.
const unsigned char B[4] = {0xFF, 0x00, 0x00, 0xFF};
const unsigned char C[4] = {0x00, 0xFF, 0x00, 0xFF};
const unsigned char D[4] = {0x00, 0x00, 0xFF, 0x80};

// Pixel i lands at byte 4 * i, so C (i = 2) starts at byte 8, the second row. The file name is the
// same on each call, so a call also puts back a two.png that a test has removed or left behind.
std::string writeTwoByTwo() {
    // Copied into a sized vector: growing it by insert() trips GCC 12's
    // -Wstringop-overflow at -O3 (a false alarm inside std::vector).
    const unsigned char* pixels[] = {A, B, C, D};
    std::vector<unsigned char> rgba(16);
    for (int i = 0; i < 4; ++i) std::copy(pixels[i], pixels[i] + 4, rgba.begin() + 4 * i);
    return writePng("two.png", 2, 2, rgba);
}

// Gives the packed value expected of get(): A becomes 0x44112233. The casts come before the shifts
// because an unsigned char promotes to signed int, where D's alpha 0x80 shifted by 24 would not
// fit.
unsigned argb(const unsigned char* p) {
    return unsigned(p[3]) << 24 | unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
}

class TextureTest : public ::testing::Test {
protected:
    // Runs before each test body, since the textures built there make GL calls, which need a
    // current context.
    void SetUp() override { GLTestContext::get(); }
};

TEST_F(TextureTest, LoadKeepsTopLeftAddressingAndUploadsBottomRowFirst) {
    Orvex::Texture texture(writeTwoByTwo());
    ASSERT_TRUE(texture.isLoaded());
    EXPECT_EQ(texture.get(0, 0), argb(A));
    EXPECT_EQ(texture.get(1, 0), argb(B));
    EXPECT_EQ(texture.get(0, 1), argb(C));
    EXPECT_EQ(texture.get(1, 1), argb(D));
    EXPECT_EQ(texture.getWidth(), 2u);
    EXPECT_EQ(texture.getHeight(), 2u);

    // The 2 x 2 RGBA image fills 16 bytes, 8 to a row. glGetTexImage reads the bound texture and
    // returns the first uploaded row first, so bytes 0 to 7 must be C, D although get(0, 0)
    // answers A.
    unsigned char uploaded[16] = {};
    texture.bind();
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, uploaded);
    EXPECT_EQ(std::vector<unsigned char>(uploaded, uploaded + 4),
              std::vector<unsigned char>(C, C + 4));
    EXPECT_EQ(std::vector<unsigned char>(uploaded + 4, uploaded + 8),
              std::vector<unsigned char>(D, D + 4));

    // These queries still read the texture bound above. Zero is none of the expected values, so a
    // query that writes nothing fails. GL's own default filters are not GL_NEAREST, so both
    // filters have to come from the load.
    GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    EXPECT_EQ(minFilter, GL_NEAREST);
    EXPECT_EQ(magFilter, GL_NEAREST);
    EXPECT_EQ(wrapS, GL_REPEAT);
    EXPECT_EQ(wrapT, GL_REPEAT);
}

TEST_F(TextureTest, ByteOrdersOfTheReadBacks) {
    Orvex::Texture texture(writeTwoByTwo());
    // A is stored as 11 22 33 44. getRGBPixel puts the first byte lowest, getBGRPixel puts it in
    // bits 16 to 23 as get() does, and alpha stays on top in all three.
    EXPECT_EQ(texture.getRGBPixel(0, 0), 0x44332211u);
    EXPECT_EQ(texture.getBGRPixel(0, 0), 0x44112233u);
    EXPECT_EQ(texture.get(0, 0), 0x44112233u);
}

TEST_F(TextureTest, ReadsOutsideTheImageOrWithoutPixelsAnswerZero) {
    Orvex::Texture texture(writeTwoByTwo());
    texture.setApparentSize(1024, 1024);
    EXPECT_EQ(texture.getWidth(), 1024u);
    EXPECT_EQ(texture.get(1, 1), argb(D));  // still addresses the 2 x 2 image
    // One past each side, then a point inside the apparent 1024 x 1024 but outside the real
    // pixels, then the largest unsigned x, which would wrap to 0 in a check written as x + 1.
    const unsigned outside[][2] = {{2, 0}, {0, 2}, {600, 511}, {0xFFFFFFFFu, 0}};
    for (const auto& at : outside) {
        EXPECT_EQ(texture.get(at[0], at[1]), 0u) << at[0] << "," << at[1];
        EXPECT_EQ(texture.getRGBPixel(at[0], at[1]), 0u);
    }

    Orvex::Texture empty;
    EXPECT_EQ(empty.getWidth(), 1u);
    EXPECT_EQ(empty.getHeight(), 1u);
    EXPECT_EQ(empty.get(0, 0), 0u);
    // Wrapping an existing GL name records the name and size only: there are no pixels to read,
    // and isLoaded() stays false even though getTexture() answers 7.
    Orvex::Texture wrapped(7, 512, 256);
    EXPECT_EQ(wrapped.getWidth(), 512u);
    EXPECT_EQ(wrapped.getHeight(), 256u);
    EXPECT_EQ(wrapped.getTexture(), 7u);
    EXPECT_FALSE(wrapped.isLoaded());
    EXPECT_EQ(wrapped.get(0, 0), 0u);
}

TEST_F(TextureTest, LoadIsOnceAndAFailedLoadCanBeRetried) {
    const std::string missing = scratchDir() + "/later.png";
    Orvex::Texture texture;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(texture.load(missing));
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error loading file: " + missing + "\n");
    EXPECT_FALSE(texture.isLoaded());

    const std::string present = writeTwoByTwo();
    ASSERT_TRUE(texture.load(present));
    const unsigned name = texture.getTexture();
    // The path does not exist, so true can only come from the early answer. The unchanged name and
    // path below show that the call left the texture's state alone.
    EXPECT_TRUE(texture.load(missing));  // already loaded: nothing decoded
    EXPECT_EQ(texture.getTexture(), name);
    EXPECT_EQ(texture.getPath(), present);
}

// Decoded ahead, an image loads as it would have, once: a second load of the
// path decodes the file again, so it sees the file as it is then.
TEST_F(TextureTest, DecodedAheadLoadsTheSameOnce) {
    const std::string path = writeTwoByTwo();
    Orvex::Texture::decodeAhead(path);
    Orvex::Texture ahead(path);
    ASSERT_TRUE(ahead.isLoaded());
    const unsigned char* const rowByRow[4] = {A, B, C, D};
    for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(ahead.get(i % 2, i / 2), argb(rowByRow[i])) << i;

    // With the file gone, this load could succeed only from a decoded image still being kept, so
    // its failure shows that the first load used it up.
    std::remove(path.c_str());
    Orvex::Texture again;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(again.load(path));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error loading file: " + path + "\n");

    const std::string missing = scratchDir() + "/never.png";
    Orvex::Texture::decodeAhead(missing);
    Orvex::Texture failed;
    // Capture starts after decodeAhead(), so the error line has to come from load() itself,
    // exactly once.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(failed.load(missing));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error loading file: " + missing + "\n");
}

TEST_F(TextureTest, UnloadThenReloadDecodesAgain) {
    Orvex::Texture texture(writeTwoByTwo());
    const GLuint first = texture.getTexture();
    texture.unload();
    EXPECT_FALSE(texture.isLoaded());
    // Checked before reload(), because GL may hand a deleted name out again. For the same reason
    // the new name is never compared with the old one.
    EXPECT_FALSE(glIsTexture(first));
    EXPECT_EQ(texture.get(1, 1), argb(D));  // the pixel copy survives unload
    ASSERT_TRUE(texture.reload());
    EXPECT_TRUE(texture.isLoaded());
    EXPECT_TRUE(glIsTexture(texture.getTexture()));
}

TEST_F(TextureTest, FromMemoryTakesTheBufferAndFlipsIt) {
    // Nothing here frees the buffer: it is handed over to the texture, and the test reads it
    // afterwards only while the texture is alive.
    unsigned char* pixels = static_cast<unsigned char*>(malloc(16));
    const unsigned char* rows[] = {A, B, C, D};
    for (int i = 0; i < 4; ++i) std::copy(rows[i], rows[i] + 4, pixels + i * 4);
    Orvex::Texture texture;
    ASSERT_TRUE(texture.loadLinearFromMemory(pixels, 2, 2));
    EXPECT_EQ(texture.get(0, 0), argb(A));
    EXPECT_EQ(texture.get(1, 1), argb(D));
    EXPECT_EQ(pixels[0], C[0]);  // the buffer itself, now bottom row first
    GLint filter = 0;
    texture.bind();
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
    EXPECT_TRUE(texture.getPath().empty());
}

TEST_F(TextureTest, FlipOfAnOddRowCountKeepsTheMiddleRow) {
    // 1 x 3: rows A, B, C top to bottom; stored C, B, A after the flip.
    unsigned char* pixels = static_cast<unsigned char*>(malloc(12));
    // Three rows need a single swap, 0 with 2, and row 1 stays put. Reading row y then means
    // stored row 2 - y: get(0, 0) finds A at byte 8, get(0, 1) finds B at byte 4.
    const unsigned char* rows[] = {A, B, C};
    for (int i = 0; i < 3; ++i) std::copy(rows[i], rows[i] + 4, pixels + i * 4);
    Orvex::Texture texture;
    ASSERT_TRUE(texture.loadLinearFromMemory(pixels, 1, 3));
    EXPECT_EQ(texture.get(0, 0), argb(A));
    EXPECT_EQ(texture.get(0, 1), argb(B));
    EXPECT_EQ(texture.get(0, 2), argb(C));
    EXPECT_TRUE(std::equal(C, C + 4, pixels));
    EXPECT_TRUE(std::equal(B, B + 4, pixels + 4));
    EXPECT_TRUE(std::equal(A, A + 4, pixels + 8));
}

}  // namespace
