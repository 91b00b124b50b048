// Orvex::Program (see Orvex-Program.h). Pointers in the log lines print as
// upper-case hex addresses of the platform's pointer width.
#include "Orvex-Program.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "Orvex-Scene.h"

namespace Orvex {

Program::Program() {}

Program::~Program() {}

void Program::begin() {
    std::puts("Program::begin() -- This method must be overridden by a child class.");
}

void Program::update() {
    std::puts("program::update()");
    if (sceneChanged) {
        std::puts("a new scene has been set");
        if (scene) {
            // The old scene is ended and deleted before the new one begins, so the new scene's
            // begin() must not use it.
            scene->end();
            delete scene;
        }
        scene = nullptr;
        sceneChanged = false;
        if (nextScene) {
            // While begin() runs, getScene() still answers null; the new scene becomes current
            // afterwards and gets its first update in this same call.
            nextScene->begin();
            scene = nextScene;
            std::puts("old scene terminated. new scene has taken its place.");
        }
    }
    if (scene) {
        std::puts("scene::update()");
        scene->update();
    } else {
        std::printf("DAMNIT");
    }
}

void Program::render() {
    if (scene) scene->render();
}

void Program::end() {
    std::puts("Program::end() -- This method must be overridden by a child class.");
}

void Program::background() {
    std::puts("Program::background() -- This method only called on mobile.");
}

void Program::setScene(Scene* requested) {
    std::printf("setScene(%" PRIXPTR ")\n", reinterpret_cast<uintptr_t>(requested));
    // Ignoring a request for the current scene keeps update() from deleting that object and then
    // beginning it again.
    if (requested == scene) return;
    std::printf("HOORAY WE SET IT. %" PRIXPTR "\n", reinterpret_cast<uintptr_t>(requested));
    // A further request before the next update replaces this one.
    nextScene = requested;
    sceneChanged = true;
}

void Program::setAssignedFrameRate(int rate) {
    assignedFrameRate = rate;
    // Zero and negative rates are passed as 0, so a negative one cannot wrap to a huge unsigned
    // value.
    if (sfmlWindow) sfmlWindow->setFrameRate(rate > 0 ? static_cast<unsigned>(rate) : 0);
}

void Program::setSFMLWindow(Window* window) {
    sfmlWindow = window;
    // Applies a rate that was stored while there was no window, 30 by default.
    setAssignedFrameRate(assignedFrameRate);
}

}  // namespace Orvex
