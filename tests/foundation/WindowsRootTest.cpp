// The portable frame loop: begins the program, runs frames until the window
// closes, then ends the scene once; each frame reads the input and draws on
// the whole display; a program without a renderer stops it.
#include <gtest/gtest.h>

#include <vector>

#include "Orvex-Renderer.h"
#include "Orvex-WindowsRoot.h"
#include "TinyProgram.h"
#include "platform/LinuxWindow.h"

namespace {

// Closes its window after a few updates, as the close button would.
struct ClosingProgram : tiny::TinyProgram {
    int updates = 0;
    void update() override {
        tiny::TinyProgram::update();
        if (++updates == 4) getSFMLWindow()->close();
    }
};

}  // namespace

TEST(WindowsRoot, RunsUntilTheWindowClosesThenEndsTheScene) {
    ClosingProgram program;
    {
        Orvex::WindowsRoot root;
        root.go(&program);
    }
    EXPECT_EQ(program.updates, 4);
    EXPECT_EQ(program.scene0->begins, 1);
    EXPECT_EQ(program.scene0->updates, 4);
    EXPECT_EQ(program.scene0->ends, 1);
    EXPECT_EQ(program.getSFMLWindow(), nullptr);
}

TEST(WindowsRoot, ProgramBeginsOnTheEngineDrawingState) {
    struct Recording : ClosingProgram {
        tiny::DrawingState atBegin;
        void begin() override {
            atBegin = tiny::DrawingState::current();
            ClosingProgram::begin();
        }
    } program;
    {
        Orvex::WindowsRoot root;
        root.go(&program);
    }
    EXPECT_TRUE(program.atBegin.isEngineStateFor(32, 32));
}

// Every frame of the loop reads the input again and starts drawing on the
// whole display, whatever target the last frame left behind.
TEST(WindowsRoot, EachFrameReadsTheInputAndDrawsOnTheWholeDisplay) {
    struct Framing : ClosingProgram {
        std::vector<Orvex::VirtualRenderTarget> targets;
        void update() override {
            if (updates == 1) getSFMLWindow()->setScriptedPointer(11, 12);
            ClosingProgram::update();
        }
        void render() override {
            targets.push_back(getRenderer()->getVirtualRenderTarget());
            getRenderer()->setVirtualRenderTargetForced(
                Orvex::VirtualRenderTarget(5, 6, 7, 8, 9, 10));
            ClosingProgram::render();
        }
    } program;
    {
        Orvex::WindowsRoot root;
        root.go(&program);
    }
    ASSERT_EQ(program.frames.size(), 4u);
    EXPECT_NE(program.frames[1].mouseX, 11) << "moved during the second update";
    EXPECT_EQ(program.frames[2].mouseX, 11);
    EXPECT_EQ(program.frames[2].mouseY, 12);
    EXPECT_EQ(program.frames[3].mouseX, 11);
    ASSERT_EQ(program.targets.size(), 4u);
    for (size_t i = 0; i < program.targets.size(); ++i) {
        const Orvex::VirtualRenderTarget& t = program.targets[i];
        EXPECT_EQ(std::vector<int>({t.x, t.y, t.width, t.height, t.virtualWidth, t.virtualHeight}),
                  std::vector<int>({0, 0, 320, 480, 320, 480}))
            << "frame " << i;
    }
}

TEST(WindowsRoot, StopsWithoutARenderer) {
    ClosingProgram program;
    program.makeRenderer = false;
    testing::internal::CaptureStdout();
    Orvex::WindowsRoot root;
    root.go(&program);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("FATAL Orvex-WindowsRoot:"), std::string::npos);
    EXPECT_NE(out.find(" -- Program has no Renderer! ... Dying.\n"), std::string::npos);
    EXPECT_EQ(program.updates, 1);  // the update before the loop
}
