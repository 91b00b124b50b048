// A small game for the process test: the engine's real entry and run loop
// with the tiny program. Every update prints "tick N"; the scene's end
// prints "SCENE END" (a close request must never reach it).
#include <cstdio>

#include "Orvex-Main-OSX.h"
#include "TinyProgram.h"

namespace {

struct AppScene : tiny::RedScene {
    void end() override { std::puts("SCENE END"); }
};

struct AppProgram : tiny::TinyProgram {
    unsigned long updates = 0;
    AppProgram() {
        delete scene0;
        scene0 = new AppScene();
    }
    void update() override {
        std::printf("tick %lu\n", ++updates);
        std::fflush(stdout);
        tiny::TinyProgram::update();
    }
};

}  // namespace

Orvex::Program* ORVEXFRAMEWORK_GETPROGRAM() {
    static AppProgram* program = new AppProgram();
    return program;
}
