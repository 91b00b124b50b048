// Leak checks under AddressSanitizer with leak detection on (its report comes
// at exit and fails the run): a second super_input::init, a render target
// initialized twice and then destroyed on the game's own context, and the
// game program's start-up, which must keep no pixel block for its
// full-screen copy. Such a block would stay reachable through the program's
// texture, so no leak report would name it: the start-up is watched with the
// sanitizer's allocation hooks instead.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <atomic>
#include <cstddef>

#include "Orvex-GL.h"
#include "Orvex-Renderer.h"
#include "Orvex-Texture.h"
#include "QUORLSSSprogram.h"
#include "SuperInput.h"
#include "harness/Harness.h"

// The sanitizer runtime's allocation hooks; GCC ships no header declaring them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*,
                                                                            size_t),
                                                         void (*onFree)(const volatile void*));

namespace {

// The size of the full-screen copy's pixels, 512 x 512 RGBA.
constexpr size_t PIXEL_BLOCK = size_t(512) * 512 * 4;

// Blocks of PIXEL_BLOCK bytes allocated while watching and not freed since.
// The hooks run inside the allocator, on any thread, so they only swap
// pointers in a fixed table.
std::atomic<bool> watching{false};
std::atomic<const volatile void*> liveBlocks[16];

void onAllocate(const volatile void* block, size_t size) {
    if (size != PIXEL_BLOCK || !watching) return;
    for (auto& slot : liveBlocks) {
        const volatile void* empty = nullptr;
        if (slot.compare_exchange_strong(empty, block)) return;
    }
}

void onFree(const volatile void* block) {
    for (auto& slot : liveBlocks) {
        const volatile void* held = block;
        if (slot.compare_exchange_strong(held, nullptr)) return;
    }
}

// Whether the block's allocation was called from this executable (the game
// and engine are linked in) rather than from a system library: the GL driver
// keeps texture storage of the same size. A block without a known caller
// counts as ours.
bool allocatedByOurCode(const volatile void* block) {
    void* trace[2] = {nullptr, nullptr};
    int thread = 0;
    if (__asan_get_alloc_stack(const_cast<void*>(block), trace, 2, &thread) < 2) return true;
    Dl_info caller, self;
    if (!dladdr(trace[1], &caller) || !dladdr(reinterpret_cast<void*>(&allocatedByOurCode), &self))
        return true;
    return caller.dli_fbase == self.dli_fbase;
}

int liveBlocksOfOurCode() {
    int n = 0;
    for (auto& slot : liveBlocks) {
        const volatile void* block = slot.load();
        n += block != nullptr && allocatedByOurCode(block);
    }
    return n;
}

GLint textureWidth(GLuint name) {
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glBindTexture(GL_TEXTURE_2D, 0);
    return width;
}

}  // namespace

// The first table must be freed; the leak check at exit names it otherwise.
TEST(SuperInputTable, SecondInitStartsAFreshTable) {
    super_input::init();
    const int first = super_input::addKey(37);
    super_input::init();
    EXPECT_EQ(super_input::get_input(first), nullptr);
    EXPECT_EQ(super_input::addKey(39), first);
}

// One program per process: the tests share one harness.
class GameStart : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        hooked = __sanitizer_install_malloc_and_free_hooks(onAllocate, onFree) != 0;
        harness::Options options;
        options.captureOutput = false;  // keeps the failures of the tests in view
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        watching = true;
        h->launch();
        watching = false;
        blocksKeptByStart = liveBlocksOfOurCode();
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }

    static harness::Harness* h;
    static bool hooked;
    static int blocksKeptByStart;
};

harness::Harness* GameStart::h = nullptr;
bool GameStart::hooked = false;
int GameStart::blocksKeptByStart = 0;

TEST_F(GameStart, FullScreenCopyKeepsNoPixelBlock) {
    ASSERT_TRUE(hooked) << "the sanitizer refused the allocation hooks";
    EXPECT_EQ(blocksKeptByStart, 0) << "512 x 512 pixel blocks that begin made and still holds";
    auto* program = dynamic_cast<QUORLSSSprogram*>(h->program());
    ASSERT_NE(program, nullptr);
    ASSERT_NE(program->fullscreenTexture, nullptr);
    // The frame is still copied into a 512-wide texture on the GPU.
    const GLuint copy = program->fullscreenTexture->getTexture();
    EXPECT_TRUE(glIsTexture(copy));
    EXPECT_EQ(textureWidth(copy), 512);
}

// A freed name may be handed out again at once, so a first name still in use
// is only a fault when the newer target did not get it back.
TEST_F(GameStart, RenderTargetFreesWhatEachInitializeMade) {
    Orvex::Renderer* renderer = h->program()->getRenderer();
    GLuint secondTexture = 0, secondFramebuffer = 0;
    {
        Orvex::RenderTarget target(renderer, 64, 64);
        ASSERT_TRUE(target.isAvailable());
        const GLuint firstTexture = target.getTexture()->getTexture();
        const GLuint firstFramebuffer = target.getFramebuffer();
        target.initialize(renderer, 32, 32);
        ASSERT_TRUE(target.isAvailable());
        secondTexture = target.getTexture()->getTexture();
        secondFramebuffer = target.getFramebuffer();
        EXPECT_TRUE(firstTexture == secondTexture || !glIsTexture(firstTexture));
        EXPECT_TRUE(firstFramebuffer == secondFramebuffer || !glIsFramebuffer(firstFramebuffer));
        EXPECT_EQ(textureWidth(secondTexture), 32);
    }
    EXPECT_FALSE(glIsTexture(secondTexture));
    EXPECT_FALSE(glIsFramebuffer(secondFramebuffer));
}
