// The operating system inside the real program, stepped tick by tick in a
// temporary game folder: the boot and loading sequence, the desktop list and
// its pixels, script apps (bindings, failures, the budget), the force-quit
// dialog, the jukebox, and the launcher's parameter and travel screens up to
// COMMIT into the world. One program per process: each case starts on the
// idle desktop, but for the boot and the entry into the world, which run
// each in a process of its own.
#include <gtest/gtest.h>

#include <lua5.2/lua.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Orvex-GL.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "Orvex-Sprite.h"
#include "Orvex-Texture.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "ScriptEval.h"
#include "SoundIdsDarkWorld.h"
#include "SoundIdsExplosions.h"
#include "SoundIdsMusic.h"
#include "SoundIdsRope.h"
#include "SoundIdsTraversal.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTUAPP_JUKEBOX.h"
#include "VANTUAPP_QUORLS.h"
#include "VANTUAPP_SHARING.h"
#include "VANTU_437.h"
#include "VANTU_API.h"
#include "VANTU_RestingFrame.h"
#include "harness/CellPicture.h"
#include "harness/OnlyCase.h"
#include "harness/OsTestSupport.h"
#include "harness/SoundCounts.h"

namespace {

using ostest::tapCell;

class OsDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    // Every case but the boot's starts on the idle desktop's first page,
    // no app or dialog open, whichever case ran before.
    void SetUp() override {
        if (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) ==
            "BootsThroughTheLoadingSceneToTheDesktop")
            return;
        for (int i = 0; i < 40 && !(SCENE_IS_GAME && VANTUINSTANCE->inputLock == 0); ++i)
            h->tick();
        ASSERT_TRUE(SCENE_IS_GAME && VANTUINSTANCE->inputLock == 0) << "the desktop never came";
        if (VANTUINSTANCE->dialogState == 2) tapCell(*h, 15, 22);  // the notification's OK
        if (VANTUINSTANCE->dialogState == 1) tapCell(*h, 21, 23);  // force quit's NO
        if (VANTUINSTANCE->currentApp != nullptr) {
            tapCell(*h, 10, -2);
            tapCell(*h, 8, 23);  // force quit: YES
        }
        ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
        ASSERT_EQ(VANTUINSTANCE->dialogState, 0);
        VANTUINSTANCE->desktopPage = 0;
        // At rest, then at the frame drawn once in 30: the rest starts anew.
        for (int i = 0; i < 40 && !Orvex::Renderer::frameUnchanged(); ++i) h->tick();
        for (int i = 0; i < 40 && Orvex::Renderer::frameUnchanged(); ++i) h->tick();
    }
    static void removeApp(const std::string& name) {
        std::filesystem::remove_all(h->gameFolder() + "/VANTU/" + name);
    }
    // Installs and launches a script app by its desktop button.
    static void launchScript(const std::string& name, const std::string& source) {
        h->writeFile("VANTU/" + name, source);
        VANTUINSTANCE->refreshApplicationList();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, name)) << name;
        ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    }
    static harness::Harness* h;
};

harness::Harness* OsDesktop::h = nullptr;

using cellpicture::palette;
using cellpicture::titleBarShows;

TEST_F(OsDesktop, BootsThroughTheLoadingSceneToTheDesktop) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    h->markOutput();
    h->tick();  // the shell's first tick: one black frame
    EXPECT_EQ(h->pixel(160, 240), 0xFF000000u);
    EXPECT_EQ(h->outputSinceMark().find("loadcount"), std::string::npos);
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1);

    h->markOutput();
    h->tick();
    std::string out = h->outputSinceMark();
    EXPECT_NE(out.find("HEY!\nloadcount 1\n"), std::string::npos);
    EXPECT_EQ(out.find("LOADING PLZ"), std::string::npos);

    // The eight glitch sprites come next from the generator: from its state 1
    // the first three draws of randomi(100) are 61, 35 and 27.
    Randomizer::seed(1);
    h->markOutput();
    h->tick();
    out = h->outputSinceMark();
    EXPECT_NE(out.find("loadcount 2\n"), std::string::npos);
    const Orvex::Rectangle<int> first = _GLOBAL_sprite1->getSubrectPixels(0);
    EXPECT_TRUE(first.x == 61 && first.y == 435) << first.x << ", " << first.y;
    EXPECT_EQ(_GLOBAL_sprite2->getSubrectPixels(0).x, 27);
    for (Orvex::Sprite* s : {_GLOBAL_sprite1, _GLOBAL_sprite2, _GLOBAL_sprite3, _GLOBAL_sprite4,
                             _GLOBAL_sprite5, _GLOBAL_sprite6, _GLOBAL_sprite7, _GLOBAL_sprite8}) {
        const Orvex::Rectangle<int> r = s->getSubrectPixels(0);
        EXPECT_TRUE(r.width == 10 && r.height == 10 && s->getWidth() == 10) << r.width;
    }
    EXPECT_NE(out.find("LOADING PLZ"), std::string::npos);
    EXPECT_NE(out.find("37 / 74"), std::string::npos);  // the bar's fill, before its limit
    // The loading screen: the white bar along the bottom.
    EXPECT_EQ(h->pixel(150, 465), 0xFFFFFFFFu);
    // In white: glyph 1 twenty times its size, "VANTU" four times, and the
    // bar's two rows of 30 cells, full.
    EXPECT_EQ(cellpicture::windowTextAt(*h, 60, 120, "\x01", 0xFFFFFFFFu, nullptr, 20), "");
    EXPECT_EQ(cellpicture::windowTextAt(*h, 60, 320, "VANTU", 0xFFFFFFFFu, nullptr, 4), "");
    for (int y : {450, 460})
        EXPECT_EQ(cellpicture::windowTextAt(*h, 10, y, std::string(30, '\xDB'), 0xFFFFFFFFu), "");
    EXPECT_EQ(size_t(ss_getnextsoundid()), SOUND_COUNT);
    struct IdCase {
        double id;
        double expected;
    };
    for (IdCase c : {IdCase{_GLOBAL_rope1, 0},
                     {_GLOBAL_walk, 3},
                     {_GLOBAL_glorp, 22},
                     {_GLOBAL_glorp5, 27},
                     {_GLOBAL_yum, 72},
                     {_GLOBAL_strangeclimes, 73},
                     {_GLOBAL_xssspaceburial, 91}})
        EXPECT_EQ(c.id, c.expected);
    EXPECT_EQ(_GLOBAL_walkFreq, 44100);
    EXPECT_NE(_GLOBAL_sprite8, nullptr);
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1);

    // The render targets a shell frame sets, as the renderer logs them: the
    // first three frames clear the whole window twice, two targets more.
    auto targetsSet = [](const std::string& frame) {
        size_t at = frame.find("SNORFOFOFOFOFOOFFOOFOFOF\n");
        int n = 0;
        while (at != std::string::npos && (at = frame.find("\nRenderer::setVirtualRenderTarget(",
                                                           at + 1)) != std::string::npos)
            ++n;
        return n;
    };
    h->markOutput();
    h->tick();
    out = h->outputSinceMark();
    EXPECT_NE(out.find("loadcount 3\n"), std::string::npos);
    EXPECT_EQ(VANTUINSTANCE->worldActive, 0);
    EXPECT_TRUE(SCENE_IS_GAME);
    EXPECT_EQ(targetsSet(out), 15) << "shell frame 1";

    // The input lock holds for the shell's first four frames.
    const std::vector<std::string> builtins = {"ART.VANTU", "JUKEBOX.VANTU", "SHARING.VANTU"};
    EXPECT_EQ(ostest::desktopNames(), builtins);
    EXPECT_EQ(VANTUINSTANCE->inputLock, 1);
    h->markOutput();
    tapCell(*h, 10, 3);  // shell frame 2: ignored
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_EQ(targetsSet(h->outputSinceMark()), 15) << "shell frame 2";
    for (int frame = 3; frame <= 5; ++frame) {
        h->markOutput();
        h->tick();
        EXPECT_EQ(targetsSet(h->outputSinceMark()), frame == 3 ? 15 : 13)
            << "shell frame " << frame;
    }
    EXPECT_EQ(VANTUINSTANCE->inputLock, 0);
    EXPECT_EQ(VANTUINSTANCE->title.substr(9, 13), " VANTU III.I ");
}

TEST_F(OsDesktop, ListsAppsCaseBlindSortedAndWithoutBuiltinDuplicates) {
    for (const char* name : {"QUORLS.VANTU", "foo.vantu", "Zed.VANTU", "ART.VANTU", "notes.txt",
                             "b.vantu.bak", ".hidden.vantu"})
        h->writeFile(std::string("VANTU/") + name, "-- app\n");
    std::filesystem::create_directories(h->gameFolder() + "/VANTU/folder.vantu");
    VANTUINSTANCE->refreshApplicationList();
    // A file named like a built-in is listed once, as the built-in.
    const std::vector<std::string> expected = {"ART.VANTU",    "foo.vantu",     "JUKEBOX.VANTU",
                                               "QUORLS.VANTU", "SHARING.VANTU", "Zed.VANTU"};
    EXPECT_EQ(ostest::desktopNames(), expected);
    EXPECT_EQ(VANTUINSTANCE->apps[3].path, h->gameFolder() + "/VANTU/QUORLS.VANTU");

    // Names equal but for case keep one order whatever the directory gives.
    h->writeFile("VANTU/FOO.vantu", "-- app\n");
    VANTUINSTANCE->refreshApplicationList();
    std::vector<std::string> names = ostest::desktopNames();
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(names[1], "foo.vantu");
    EXPECT_EQ(names[2], "FOO.vantu");

    // Seven entries: five a page, the right arrow on page 0.
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->desktopPage, 0);
    tapCell(*h, 27, 39);
    EXPECT_EQ(VANTUINSTANCE->desktopPage, 1);
    tapCell(*h, 27, 39);  // no right arrow on the last page
    EXPECT_EQ(VANTUINSTANCE->desktopPage, 1);
    tapCell(*h, 4, 39);
    EXPECT_EQ(VANTUINSTANCE->desktopPage, 0);

    for (const char* name : {"foo.vantu", "FOO.vantu", "Zed.VANTU", "ART.VANTU", "notes.txt",
                             "b.vantu.bak", ".hidden.vantu", "folder.vantu"})
        removeApp(name);
    VANTUINSTANCE->refreshApplicationList();
    const std::vector<std::string> withLauncher = {"ART.VANTU", "JUKEBOX.VANTU", "QUORLS.VANTU",
                                                   "SHARING.VANTU"};
    EXPECT_EQ(ostest::desktopNames(), withLauncher);
}

TEST_F(OsDesktop, DesktopPixelsShowTheTitleBarAndButtonFaces) {
    h->tick(2);
    // The bar in shared colour 11 (its left edge has no title glyph).
    EXPECT_EQ(h->pixel(2, 2), SHARECARTCOLORS[11] | 0xFF000000u);
    // Inside the first button's face, above its label: colour 9.
    EXPECT_EQ(h->pixel(ostest::cellX(10), ostest::cellY(3)), SHARECARTCOLORS[9] | 0xFF000000u);
    // The desktop's background, right of the buttons: colour 15.
    EXPECT_EQ(h->pixel(315, 300), SHARECARTCOLORS[15] | 0xFF000000u);
    EXPECT_EQ(titleBarShows(*h, "VANTU III.I"), "");
    // The first entry's button: white on colour 9, its shadow black.
    cellpicture::Screen first(palette(15));
    first.button(2, 2, 28, 5, "ART.VANTU", palette(9), palette(15));
    EXPECT_EQ(first.differencesIn(*h, 2, 2, 29, 6), "");
}

std::vector<uint32_t> wholeFrame(const harness::Harness& h) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h.frameHeight(); ++y)
        for (int x = 0; x < h.frameWidth(); ++x) pixels.push_back(h.pixel(x, y));
    return pixels;
}

// One frame of the idle desktop sets its render targets, each one logged, in
// the frame's order: the whole window for its clear and the target put back,
// viewports 1, 2, 3 and 2 for the clears, 3 for the desktop, 4 and then 4
// widened by two rows for the app layer, 4 for the copy and 2 after it, 3 for
// the dialogs and 1 for the title bar.
TEST_F(OsDesktop, AnIdleDesktopFrameSetsItsRenderTargetsInTheFramesOrder) {
    h->markOutput();
    h->tick();
    const std::string out = h->outputSinceMark();
    size_t at = out.find("SNORFOFOFOFOFOOFFOOFOFOF\n");
    ASSERT_NE(at, std::string::npos);
    const std::string prefix = "Renderer::setVirtualRenderTarget(";
    std::vector<std::string> targets;
    while ((at = out.find("\n" + prefix, at)) != std::string::npos) {
        at += 1 + prefix.size();
        targets.push_back(out.substr(at, out.find(')', at) - at));
    }
    const std::vector<std::string> expected = {
        "0,0,320,480",  "0,0,320,480",  "0,0,320,480", "0,30,320,480", "0,30,320,450",
        "0,30,320,480", "0,30,320,450", "0,0,320,480", "0,-2,320,482", "0,0,320,480",
        "0,30,320,480", "0,30,320,450", "0,0,320,480"};
    EXPECT_EQ(targets, expected);
}

// An unchanged desktop is not drawn again (the window keeps showing it), while
// a change is drawn in the very frame it happens, and the screen is the same
// frame for frame as if every frame were drawn.
TEST_F(OsDesktop, AnIdleDesktopRestsAndAChangeShowsInItsOwnFrame) {
    h->tick(2);
    EXPECT_TRUE(Orvex::Renderer::frameUnchanged());
    const std::vector<uint32_t> idle = wholeFrame(*h);
    ASSERT_EQ(idle.size(), 320u * 480u);
    // The desktop's first frames are drawn as they are made: the same screen.
    VANTUINSTANCE->earlyFrames = 0;
    h->tick();
    EXPECT_FALSE(Orvex::Renderer::frameUnchanged());
    EXPECT_EQ(wholeFrame(*h), idle);
    h->tick(3);

    const std::string title = VANTUINSTANCE->title;
    _TITLE("RESTING");
    h->tick();
    EXPECT_FALSE(Orvex::Renderer::frameUnchanged());
    const std::vector<uint32_t> retitled = wholeFrame(*h);
    EXPECT_NE(retitled, idle);
    h->tick();
    EXPECT_TRUE(Orvex::Renderer::frameUnchanged());
    EXPECT_EQ(wholeFrame(*h), retitled);

    VANTUINSTANCE->title = title;
    h->tick();
    EXPECT_EQ(wholeFrame(*h), idle);
    // However long it rests, it is drawn again now and then, the same.
    for (int i = 0; i < 40; ++i) {
        h->tick();
        EXPECT_EQ(h->pixel(2, 2), idle[2 * 320 + 2]);
    }
    EXPECT_EQ(wholeFrame(*h), idle);
}

// However long the desktop rests, one frame in every 30 reaches the window
// (at least once a second), drawn through the shell's own batch: one
// "matrixUniformID" line a batch (the game's sprite batch and the shell's)
// and no more.
TEST_F(OsDesktop, AnIdleDesktopIsDrawnOnceInEveryThirtyFramesThroughTheShellsBatch) {
    h->tick(2);
    ASSERT_TRUE(Orvex::Renderer::frameUnchanged());
    int longestRest = 0, resting = 0, drawn = 0;
    for (int i = 0; i < 95; ++i) {
        h->tick();
        resting = Orvex::Renderer::frameUnchanged() ? resting + 1 : 0;
        drawn += resting == 0;
        longestRest = std::max(longestRest, resting);
    }
    EXPECT_EQ(longestRest, 29);
    EXPECT_GE(drawn, 3);
    const std::string out = h->output();
    int batches = 0;
    for (size_t at = out.find("matrixUniformID = "); at != std::string::npos;
         at = out.find("matrixUniformID = ", at + 1))
        ++batches;
    EXPECT_EQ(batches, 2);
}

// The resting frame's comparison, input by input: a frame that differs from
// the one shown in any one of them alone is drawn, and rests from the next
// frame on. Made on the shell's batch between two of the program's frames.
TEST_F(OsDesktop, EachInputOfTheRestingFrameChangedAloneMakesItDrawn) {
    h->tick(2);
    Orvex::Renderer* r = Orvex::__quickyRenderer;
    ASSERT_NE(r, nullptr);
    ASSERT_NE(texOdin, nullptr);
    ASSERT_NE(circleShader, nullptr);
    ASSERT_NE(megaShader, nullptr);
    Orvex::RenderTarget offscreen(r, 64, 64);
    ASSERT_TRUE(offscreen.isAvailable());
    GLuint otherTexture = 0;
    glGenTextures(1, &otherTexture);

    struct Inputs {
        Orvex::VirtualRenderTarget target{0, 30, 320, 450, 320, 450};
        GLint viewport[4] = {0, 0, 320, 450};
        GLint scissor[4] = {0, 0, 320, 450};
        GLuint framebuffer = 0;
        GLuint texture = 0;
        GLuint program = 0;
        GLenum blendSource = GL_SRC_ALPHA, blendDestination = GL_ONE_MINUS_SRC_ALPHA;
        GLfloat clearColor[4] = {1, 1, 1, 1};
        uint32_t colour = 0xFF5555FFu;
    };
    Inputs base;
    base.texture = texOdin->getTexture();
    base.program = circleShader->getProgramID();

    RestingFrame frame;
    // The desktop's steps in small: a clear, then one filled quad uploaded and drawn.
    auto makeFrame = [&](const Inputs& in) {
        frame.start(true);
        r->restoreVirtualRenderTarget(in.target);
        glViewport(in.viewport[0], in.viewport[1], in.viewport[2], in.viewport[3]);
        glScissor(in.scissor[0], in.scissor[1], in.scissor[2], in.scissor[3]);
        Orvex::GL::BindFramebuffer(in.framebuffer);
        glBindTexture(GL_TEXTURE_2D, in.texture);
        glUseProgram(in.program);
        glBlendFunc(in.blendSource, in.blendDestination);
        glClearColor(in.clearColor[0], in.clearColor[1], in.clearColor[2], in.clearColor[3]);
        frame.clear(GL_COLOR_BUFFER_BIT);
        __437_BATCH->clear();
        _437_COLOR = in.colour;
        push_437glyph(0, 0, 100, 100, 219);
        frame.updateBatch(__437_BATCH);
        frame.renderBatch(__437_BATCH);
        return !frame.finish();
    };
    auto pixelDrawn = [] {
        unsigned char rgba[4] = {};
        glReadPixels(50, 400, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return 0xFF000000u | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    };

    ASSERT_TRUE(makeFrame(base));
    // The replay drew the kept quad.
    EXPECT_EQ(pixelDrawn(), base.colour);
    EXPECT_FALSE(makeFrame(base));

    struct Row {
        const char* input;
        void (*change)(Inputs&, GLuint otherTexture, GLuint otherProgram, GLuint otherFramebuffer);
    };
    const Row rows[] = {
        // clang-format off
        {"vertices", [](Inputs& in, GLuint, GLuint, GLuint) { in.colour = 0xFF55FF55u; }},
        {"texture", [](Inputs& in, GLuint texture, GLuint, GLuint) { in.texture = texture; }},
        {"program", [](Inputs& in, GLuint, GLuint program, GLuint) { in.program = program; }},
        {"blend", [](Inputs& in, GLuint, GLuint, GLuint) { in.blendSource = GL_ONE; }},
        {"target", [](Inputs& in, GLuint, GLuint, GLuint) { in.target.virtualHeight = 480; }},
        {"viewport", [](Inputs& in, GLuint, GLuint, GLuint) { in.viewport[1] = 1; }},
        {"scissor", [](Inputs& in, GLuint, GLuint, GLuint) { in.scissor[3] = 449; }},
        {"framebuffer", [](Inputs& in, GLuint, GLuint, GLuint framebuffer) { in.framebuffer = framebuffer; }},
        {"clear colour", [](Inputs& in, GLuint, GLuint, GLuint) { in.clearColor[2] = 0.5f; }},
        // clang-format on
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        makeFrame(base);
        ASSERT_FALSE(makeFrame(base)) << "the unchanged frame rests";
        Inputs changed = base;
        row.change(changed, otherTexture, megaShader->getProgramID(), offscreen.getFramebuffer());
        EXPECT_TRUE(makeFrame(changed)) << "the changed frame is drawn";
        EXPECT_FALSE(makeFrame(changed)) << "and rests from the next frame on";
    }
    makeFrame(base);
    EXPECT_EQ(pixelDrawn(), base.colour);

    Orvex::GL::BindFramebuffer(0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDeleteTextures(1, &otherTexture);
    // The program's own frames go on as before.
    h->tick(2);
    EXPECT_EQ(h->pixel(2, 2), SHARECARTCOLORS[11] | 0xFF000000u);
}

using ostest::evalInScript;

const char* const IDLE_APP = "function open() end\nfunction run() end\nfunction close() end\n";

TEST_F(OsDesktop, ScriptBindingsCheckCountsRangesKeysAndClamps) {
    launchScript("probe.vantu", IDLE_APP);
    h->tick();
    struct Case {
        const char* chunk;
        const char* expected;
    };
    const Case cases[] = {
        // clang-format off
        // Plain 5.2: the compatibility leftovers are gone, the five libraries only.
        {"return unpack, loadstring, math.log10, table.maxn, module", "(5) nil,nil,nil,nil,nil"},
        {"return io, os, package, coroutine, debug", "(5) nil,nil,nil,nil,nil"},
        {"return type(table.unpack), type(bit32.band), type(string.rep)", "(3) function,function,function"},
        // Binary chunks cannot be loaded from a script either.
        {"return load(string.dump(function() return 1 end))", "(2) nil,attempt to load a binary chunk (mode is 't')"},
        {"return load('return 7')()", "(1) 7"},
        // No way to the machine's files.
        {"return dofile, loadfile", "(2) nil,nil"},
        // Argument counts.
        {"return BUTTON(2, 2, 28, 5)", "(0)"},
        {"return BUTTON(2, 2, 28, 5, 'X')", "(1) false"},
        {"return select('#', COLOR()) + select('#', COLOR(1, 2, 3))", "(1) 0"},
        {"return TEXT(1, 1, 12)", "(1) false"},
        {"return select('#', TEXT(1, 1, nil)) + select('#', TEXT(1, 1, {}))", "(1) 0"},
        {"return select('#', TITLE(nil)) + select('#', TITLE())", "(1) 0"},
        {"return CHECKBOX(1, 1, 'L', true, false)", "(1) false"},
        {"return INPUT(0, 0, 3, 3), TOUCH(0, 0, 0, 0)", "(2) false,false"},
        {"return EXIT(1)", "(0)"},
        // Sound ids 0..72 only.
        {"return AUDIOISPLAYING(5)", "(0)"},
        {"return AUDIOISPLAYING(5, 0)", "(1) 0"},
        {"return AUDIOISPLAYING(73, 0), AUDIOISPLAYING(-1, 0)", "(2) false,false"},
        {"return AUDIOGETFREQ(-1), AUDIOGETFREQ(73), AUDIOGETFREQ(7)", "(3) 0,0,44100"},
        {"AUDIOSETFREQ(5, 22050) return AUDIOGETFREQ(5)", "(1) 22050"},
        {"AUDIOSETFREQ(73, 100) return AUDIOGETFREQ(72)", "(1) 44100"},
        {"return select('#', AUDIOPLAY(73)) + select('#', AUDIOLOOP(-1))", "(1) 0"},
        // Shared-cartridge values: keys as written, clamps before narrowing.
        {"return VANTUGET('ROOM')", "(1) 0"},
        {"VANTUSET('MAPX', 5000) return VANTUGET('MAPX')", "(1) 1023"},
        {"VANTUSET('MAPY', -3) return VANTUGET('MAPY')", "(1) 0"},
        {"VANTUSET('MISC2', 70000) return VANTUGET('MISC2')", "(1) 65535"},
        {"VANTUSET('MISC1', 2^40) return VANTUGET('MISC1')", "(1) 65535"},
        {"VANTUSET('MISC0', -2^40) return VANTUGET('MISC0')", "(1) 0"},
        {"VANTUSET('MISC3', '77') return VANTUGET('MISC3')", "(1) 77"},
        {"VANTUSET('ROOM', 1e300) return VANTUGET('ROOM')", "(1) 65535"},
        {"VANTUSET('SWITCH3', 'TRUE') VANTUSET('SWITCH4', 'yes') return VANTUGET('SWITCH3')", "(1) TRUE"},
        {"VANTUSET('PLAYERNAME', 'ZED') return VANTUGET('PLAYERNAME')", "(1) ZED"},
        {"return VANTUGET('switch0'), VANTUGET('NOPE')", "(2) 0,0"},
        {"return select('#', VANTUGET(nil)) + select('#', VANTUGET())", "(1) 0"},
        {"VANTUSET(nil, 1) VANTUSET('MAPY', 9, 9) return VANTUGET('MAPY')", "(1) 0"},
        {"VANTUSET('SWITCH5', nil) return VANTUGET('SWITCH5')", "(1) FALSE"},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(evalInScript(c.chunk), c.expected) << c.chunk;

    // The frequency a script changed returns when the app closes; the
    // switch texts reach the world switches and both INI files are rewritten.
    evalInScript("EXIT()");
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_EQ(VANTUINSTANCE->scriptState, nullptr);
    EXPECT_EQ(ss_getfreq(5), 44100);
    EXPECT_TRUE(_GLOBAL_ferry);
    EXPECT_FALSE(_GLOBAL_magic);
    std::string cart = h->readFile("../dat/o_o.ini");
    for (const char* line : {"Switch3 = TRUE", "Switch4 = FALSE", "MapX = 1023", "MapY = 0",
                             "Misc2 = 65535", "Misc3 = 77", "PlayerName = ZED"})
        EXPECT_NE(cart.find(line), std::string::npos) << line << "\n" << cart;
    EXPECT_EQ(VANTUINSTANCE->title.substr(9, 13), " VANTU III.I ");
    removeApp("probe.vantu");
}

// OK of the system notification, at its button (4, 5, 24, 23 gives OK at 13, 20).
void tapNotificationOk(harness::Harness& h) { tapCell(h, 15, 22); }

TEST_F(OsDesktop, ScriptFailuresShowTheirNotificationAndTheDesktopGoesOn) {
    // Each character differs from the next, so a piece cut a character off shows.
    std::string longText;
    for (int i = 0; i < 150; ++i)
        longText += "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"[i % 62];
    struct Case {
        const char* name;
        std::string source;
        std::vector<std::string> lines;  // notification lines 0 to 7
    };
    auto failedCall = [](const char* function) {
        return std::vector<std::string>{
            "ERROR ATTEMPTING TO", "CALL FUNCTION NAMED:", "", function, "",
            "UNABLE TO CONTINUE",  "EXECUTION OF PROGRAM", ""};
    };
    const Case cases[] = {
        {"syntax.vantu",
         std::string(11, '\n') + "x = = 1\n",
         {"SYNTAX ERROR AT LINE", "12:", "", "unexpected symbol ne", "ar '='", "", "", ""}},
        {"longerror.vantu",
         "error('" + longText + "', 0)\n",
         {"SYNTAX ERROR AT LINE", "", "", longText.substr(0, 20), longText.substr(20, 20),
          longText.substr(40, 20), longText.substr(60, 20), longText.substr(80, 20)}},
        {"tablechunk.vantu",
         "error({})\n",
         // clang-format off
         {"SYNTAX ERROR AT LINE", "", "", "", "", "", "", ""}},
        {"norun.vantu", "function open() end\nfunction close() end\n", failedCall("run")},
        {"tableerror.vantu", "function open() end\nfunction run() error({}) end\n", failedCall("run")},
        {"nilerror.vantu", "function open() error(nil) end\n", failedCall("open")},
        {"spin.vantu", "function open() end\nfunction run() while true do end end\n", failedCall("run")},
        // clang-format on
        {"topspin.vantu",
         "while true do end\n",
         {"SYNTAX ERROR AT LINE", "1:", "", "script ran too long", "", "", "", ""}},
        {"binary.vantu",
         std::string("\x1bLua\x52\x00\x01\x04\x08\x04\x08\x00", 12),
         {"SYNTAX ERROR AT LINE", "", "", "attempt to load a bi", "nary chunk (mode is ", "'t')",
          "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchScript(c.name, c.source);
        h->tick();
        ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(VANTUINSTANCE->notification[i], c.lines[i]) << i;
        if (std::string(c.name) == "syntax.vantu") {
            // The box as drawn: white on grey, OK white on brown.
            h->tick();
            cellpicture::Screen box;
            box.dialog(4, 5, 24, 23, "SYSTEM NOTIFICATION", "SYNTAX ERROR AT LINE", palette(7),
                       palette(15));
            box.text(6, 12, "12:", palette(15), palette(7));
            box.text(6, 14, "unexpected symbol ne", palette(15), palette(7));
            box.text(6, 15, "ar '='", palette(15), palette(7));
            box.button(13, 20, 6, 5, "OK", palette(6), palette(15));
            EXPECT_EQ(box.differencesIn(*h, 4, 5, 24, 23), "");
        }
        tapNotificationOk(*h);
        EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
        EXPECT_EQ(VANTUINSTANCE->scriptState, nullptr);
        EXPECT_EQ(VANTUINSTANCE->dialogState, 0);
        removeApp(c.name);
    }
    // A file gone between listing and launch: the whole message, no line.
    h->writeFile("VANTU/gone.vantu", IDLE_APP);
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
    removeApp("gone.vantu");
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "gone.vantu"));
    EXPECT_EQ(VANTUINSTANCE->dialogState, 2);
    EXPECT_EQ(VANTUINSTANCE->notification[1], "");
    EXPECT_EQ(VANTUINSTANCE->notification[3], "cannot open " + h->gameFolder().substr(0, 8));
    tapNotificationOk(*h);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    // One turned into a folder: it opens, but reading it fails.
    const std::string folder = h->gameFolder() + "/VANTU/folder.vantu";
    h->writeFile("VANTU/folder.vantu", IDLE_APP);
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
    removeApp("folder.vantu");
    std::filesystem::create_directory(folder);
    h->markOutput();
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "folder.vantu"));
    EXPECT_EQ(VANTUINSTANCE->dialogState, 2);
    EXPECT_EQ(VANTUINSTANCE->notification[3], "cannot read " + h->gameFolder().substr(0, 8));
    EXPECT_NE(h->outputSinceMark().find("script " + folder + " failed to load: cannot read " +
                                        folder + ": Is a directory\n"),
              std::string::npos)
        << h->outputSinceMark();
    tapNotificationOk(*h);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("folder.vantu");

    // The desktop still launches apps.
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "ART.VANTU"));
    EXPECT_NE(VANTUINSTANCE->currentApp, nullptr);
}

TEST_F(OsDesktop, ForceQuitDialogAsksAndClosesOnYes) {
    h->tick();
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "ART.VANTU"));
    ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    h->tick();
    tapCell(*h, 10, -2);  // the title bar
    EXPECT_EQ(VANTUINSTANCE->dialogState, 1);
    h->tick();
    cellpicture::Screen question;
    question.dialog(4, 12, 24, 17, "SYSTEM NOTIFICATION", "FORCE QUIT PROGRAM?", palette(7),
                    palette(15));
    question.button(6, 21, 7, 5, "YES", palette(6), palette(15));
    question.button(19, 21, 6, 5, "NO", palette(6), palette(15));
    EXPECT_EQ(question.differencesIn(*h, 4, 12, 24, 17), "");
    tapCell(*h, 10, -2);  // taps on the bar do nothing while it is open
    EXPECT_EQ(VANTUINSTANCE->dialogState, 1);
    tapCell(*h, 21, 23);  // NO at (19, 21)
    EXPECT_EQ(VANTUINSTANCE->dialogState, 0);
    ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    tapCell(*h, 10, -2);
    tapCell(*h, 8, 23);  // YES at (6, 21)
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_EQ(VANTUINSTANCE->title.substr(9, 13), " VANTU III.I ");
}

TEST_F(OsDesktop, ScriptExitInOpenClosesInTheLaunchFrame) {
    h->writeFile("VANTU/quick.vantu",
                 "function open() EXIT() end\nfunction run() error('ran') end\n");
    VANTUINSTANCE->refreshApplicationList();
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "quick.vantu"));
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);  // closed at the end of that frame
    EXPECT_EQ(VANTUINSTANCE->dialogState, 0);
    removeApp("quick.vantu");

    // No close, or a failing one: closed without a notification.
    for (const char* source : {"function open() end\nfunction run() EXIT() end\n",
                               "function open() end\nfunction run() EXIT() end\n"
                               "function close() error('x') end\n"}) {
        launchScript("noclose.vantu", source);
        h->tick();
        EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr) << source;
        EXPECT_EQ(VANTUINSTANCE->dialogState, 0) << source;
        h->tick();
        EXPECT_EQ(VANTUINSTANCE->dialogState, 0) << source;
    }
    removeApp("noclose.vantu");
    VANTUINSTANCE->refreshApplicationList();
}

// Only opened and closed here: nothing is sent before SEND or RECV (the
// exchange itself is tested in a private network, tests/exchange).
TEST_F(OsDesktop, SharingOpensIdleAndExitClosesIt) {
    h->tick();
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "SHARING.VANTU"));
    auto* sharing = dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(sharing, nullptr);
    h->tick(2);
    EXPECT_EQ(sharing->exchangeMode, 'X');
    EXPECT_NE(VANTUINSTANCE->title.find(" SHARING "), std::string::npos);
    EXPECT_EQ(h->pixel(ostest::cellX(1), ostest::cellY(30) - 5), SHARECARTCOLORS[15] | 0xFF000000u);
    tapCell(*h, 26, 40);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
}

TEST_F(OsDesktop, JukeboxStepsWrapAndFrequenciesComeBack) {
    struct Step {
        int from, delta, to;
    };
    for (Step s : {Step{0, -1, 72},
                   {0, -10, 63},
                   {72, 1, 0},
                   {72, 10, 9},
                   {5, -10, 68},
                   {70, 10, 7},
                   {7, 1, 8}})
        EXPECT_EQ(jukeboxStep(s.from, s.delta), s.to) << s.from << " " << s.delta;
    EXPECT_EQ(jukeboxLowerFrequency(1), 1);
    EXPECT_EQ(jukeboxRaiseFrequency(1e6), 1e6);
    EXPECT_DOUBLE_EQ(jukeboxLowerFrequency(44100), 44100 * (double)0.9f);
    EXPECT_NE(jukeboxRaiseFrequency(jukeboxLowerFrequency(44100)), 44100);

    h->tick();
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "JUKEBOX.VANTU"));
    auto* jukebox = dynamic_cast<VANTUAPP_JUKEBOX*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(jukebox, nullptr);
    h->tick();
    tapCell(*h, 4, 26);  // left arrow: 0 -> 72
    EXPECT_EQ(jukebox->soundIndex, 72);
    tapCell(*h, 19, 33);  // ten right: 72 -> 9
    EXPECT_EQ(jukebox->soundIndex, 9);
    tapCell(*h, 4, 40);  // "-" on sound 9
    EXPECT_NEAR(ss_getfreq(9), 44100 * (double)0.9f, 0.5);
    tapCell(*h, 4, 19);  // PLAY sound 9
    EXPECT_EQ(jukebox->playingSound, 9);
    tapCell(*h, 19, 26);  // right arrow: 10
    tapCell(*h, 27, 40);  // "+" on sound 10
    EXPECT_GT(ss_getfreq(10), 44100);
    // Sound 10, "ope", raised once: 44100 x 1.1111112f reads 49000.004.
    h->tick();
    EXPECT_EQ(cellpicture::textAt(*h, 7, 10, "  111111  ", palette(14), palette(0)), "");
    EXPECT_EQ(cellpicture::textAt(*h, 15, 10, "   0000   ", palette(14), palette(0)), "");
    EXPECT_EQ(cellpicture::textAt(*h, 15, 12, "ope", palette(14), palette(0)), "");
    EXPECT_EQ(cellpicture::textAt(*h, 12, 14, "49000 Hz", palette(14), palette(0)), "");
    tapCell(*h, 10, -2);
    tapCell(*h, 8, 23);  // force quit: YES
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_EQ(ss_getfreq(9), 44100);
    EXPECT_EQ(ss_getfreq(10), 44100);
}

TEST_F(OsDesktop, ShippedExampleAppRunsAndExits) {
    std::ifstream file(std::string(QUORLS_SOURCE_DIR) + "/data/vantu/TONES.vantu");
    std::stringstream source;
    source << file.rdbuf();
    launchScript("TONES.vantu", source.str());
    EXPECT_EQ(VANTUINSTANCE->title.substr(12, 7), " TONES ");
    h->tick();
    tapCell(*h, 4, 10);  // PLAY
    tapCell(*h, 4, 10);
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->dialogState, 0);
    // The script's lines black on white, its label yellow on black, and the
    // triangle in the colour of the text drawn before it.
    EXPECT_EQ(titleBarShows(*h, "TONES"), "");
    EXPECT_EQ(cellpicture::textAt(*h, 1, 3, "SOUND 0  44100 HZ", palette(0), palette(15)), "");
    EXPECT_EQ(cellpicture::textAt(*h, 1, 22, "PITCH", palette(14), palette(0)), "");
    EXPECT_EQ(h->pixel(160, 30 + 270), palette(14));
    tapCell(*h, 10, 39);  // EXIT
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_EQ(_GLOBAL_1, 2);
    removeApp("TONES.vantu");
    VANTUINSTANCE->refreshApplicationList();
}

// The launcher, listed once its file is in the apps' folder.
void installLauncher(harness::Harness& h) {
    h.writeFile("VANTU/QUORLS.VANTU", "-- app\n");
    VANTUINSTANCE->refreshApplicationList();
    h.tick();
}

TEST_F(OsDesktop, ParameterScreenTogglesSwitchesAndSavesOnExit) {
    installLauncher(*h);
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "QUORLS.VANTU"));
    auto* launcher = dynamic_cast<VANTUAPP_QUORLS*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(launcher, nullptr);
    h->tick();
    tapCell(*h, 10, 11);  // PARAMETERS
    ASSERT_EQ(launcher->screen, 1);
    EXPECT_EQ(VANTUINSTANCE->title.substr(10, 12), " PARAMETERS ");
    ASSERT_EQ(_GLOBAL_SWITCH0, "FALSE");
    _GLOBAL_SWITCH2 = "maybe";
    tapCell(*h, 12, 32);  // TOGGLE switch 0: FALSE -> TRUE
    tapCell(*h, 27, 32);  // down
    tapCell(*h, 27, 32);  // down: switch 2
    EXPECT_EQ(launcher->parameterCursor, 2);
    tapCell(*h, 12, 32);  // anything but FALSE -> FALSE
    tapCell(*h, 4, 32);   // up
    tapCell(*h, 4, 32);   // up
    tapCell(*h, 4, 32);   // up from 0 wraps to 7
    EXPECT_EQ(launcher->parameterCursor, 7);
    EXPECT_EQ(_GLOBAL_SWITCH0, "TRUE");
    EXPECT_EQ(_GLOBAL_SWITCH2, "FALSE");
    EXPECT_FALSE(_GLOBAL_bombs);  // the world switches change on the way out
    // The boxes black on white; the label under the cursor (WARP) white on green.
    h->tick();
    EXPECT_EQ(titleBarShows(*h, "PARAMETERS"), "");
    EXPECT_EQ(cellpicture::textAt(*h, 1, 1, "[X]BOMBS", palette(0), palette(15)), "");
    EXPECT_EQ(cellpicture::textAt(*h, 1, 5, "[ ]ESCALATORS", palette(0), palette(15)), "");
    EXPECT_EQ(cellpicture::textAt(*h, 4, 15, "WARP", palette(15), palette(10)), "");
    tapCell(*h, 10, 39);  // EXIT PARAMETERS
    EXPECT_EQ(launcher->screen, 0);
    EXPECT_TRUE(_GLOBAL_bombs);
    std::string cart = h->readFile("../dat/o_o.ini");
    EXPECT_NE(cart.find("Switch0 = TRUE"), std::string::npos) << cart;
    EXPECT_NE(cart.find("Switch2 = FALSE"), std::string::npos) << cart;
}

TEST_F(OsDesktop, TravelListsDiscoveredRoomsAndCommitEntersAtNine) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    installLauncher(*h);
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "QUORLS.VANTU"));
    auto* launcher = dynamic_cast<VANTUAPP_QUORLS*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(launcher, nullptr);
    h->tick();
    ASSERT_EQ(game->nextRoom, 2);
    tapCell(*h, 10, 18);  // TRAVEL
    ASSERT_EQ(launcher->screen, 2);
    EXPECT_EQ(launcher->travelNames, std::vector<std::string>{"PIZZAPLACE"});
    EXPECT_EQ(launcher->mapRoom, 2u);
    // The first travel frame of the process shows map rows from 8.
    h->tick();
    EXPECT_FLOAT_EQ(VANTU_TRAVEL_TICK, 0.03926991f);
    // The map has the room's walls and objects; the left arrow wraps to itself.
    int marked = 0;
    for (const std::string& row : launcher->mapRows) {
        EXPECT_EQ(row.size(), 32u);
        for (char c : row) marked += c != ' ';
    }
    EXPECT_GT(marked, 20);
    tapCell(*h, 4, 33);
    EXPECT_EQ(launcher->travelIndex, 0);
    h->tick(30);
    // The room's name framed in stars, white on black; below the map a
    // white strip with the arrows on green, COMMIT on brown, ABORT on blue.
    EXPECT_EQ(titleBarShows(*h, "TRAVEL"), "");
    EXPECT_EQ(cellpicture::textAt(*h, 0, 0, "************", palette(15), palette(0)), "");
    EXPECT_EQ(cellpicture::textAt(*h, 0, 1, "*PIZZAPLACE*", palette(15), palette(0)), "");
    EXPECT_EQ(cellpicture::textAt(*h, 0, 2, "************", palette(15), palette(0)), "");
    cellpicture::Screen strip(palette(15));
    strip.button(2, 31, 5, 5, "\x10", palette(10), palette(15));
    strip.button(24, 31, 5, 5, "\x11", palette(10), palette(15));
    strip.button(9, 31, 13, 5, "* COMMIT", palette(6), palette(15));
    strip.button(2, 38, 27, 5, std::string(8, ' ') + "\x10 ABORT", palette(1), palette(15));
    EXPECT_EQ(strip.differencesIn(*h, 0, 30, 32, 15), "");
    tapCell(*h, 14, 33);  // COMMIT
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1);
    EXPECT_EQ(game->entryPosition, 9);
    EXPECT_EQ(VANTUINSTANCE->firstWorldEntry, 0);
    h->tick();
    EXPECT_EQ(room, 2);
    EXPECT_EQ(game->entryPosition, 9);
    h->tick(2);
    EXPECT_EQ(room, 2);
}
}  // namespace
