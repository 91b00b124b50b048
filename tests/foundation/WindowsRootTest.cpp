// The portable frame loop: begins the program, runs frames until the window
// closes, then ends the scene once; a program without a renderer stops it.
#include <gtest/gtest.h>

#include "Orvex-WindowsRoot.h"
#include "TinyProgram.h"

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
