// Orvex::WindowsRoot (see Orvex-WindowsRoot.h). The frames run the same
// steps as the shell's tick; the window's close button closes the window
// and ends the loop.
#include "Orvex-WindowsRoot.h"

#include <cstdio>

#include "Orvex-GL.h"
#include "Orvex-InputManager.h"
#include "Orvex-Program.h"
#include "Orvex-Renderer.h"
#include "Orvex-Scene.h"
#include "platform/LinuxWindow.h"

namespace Orvex {

WindowsRoot::~WindowsRoot() {
    if (program && program->getSFMLWindow() == window) program->setSFMLWindow(nullptr);
    delete window;
}

void WindowsRoot::go(Program* driven) {
    program = driven;
    if (!program) return;
    window = new Window({GL::ApplyDrawingState, GL::ContextRecreated});
    window->create(sf::VideoMode(32, 32, 32), "Orvex", sf::Style::Close,
                   sf::ContextSettings(0, 0, 0, 1, 1));
    // The new context already has the engine's GL state and key repeat off
    // (Window::onCreate).
    program->setSFMLWindow(window);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);

    program->begin();
    if (InputManager* input = program->getInputManager()) input->update();
    program->update();
    if (Renderer* renderer = program->getRenderer()) renderer->resetVirtualRenderTarget();
    program->render();
    window->display();

    while (frame()) {
    }
    if (program->getScene()) program->getScene()->end();
}

bool WindowsRoot::frame() {
    Renderer* renderer = program->getRenderer();
    if (!renderer) {
        std::printf("FATAL %s:%i -- %s\n", "Orvex-WindowsRoot", __LINE__,
                    "Program has no Renderer! ... Dying.");
        return false;
    }
    InputManager* input = program->getInputManager();
    sf::Event e;
    while (window->isOpen() && window->pollEvent(e)) {
        if (input) input->handleWindowEvent(e);
        if (e.type == sf::Event::Closed) window->close();
    }
    if (!window->isOpen()) return false;
    if (input) input->update();
    program->update();
    renderer->resetVirtualRenderTarget();
    program->render();
    window->display();
    input = program->getInputManager();
    if (input) input->endFrame();
    return true;
}

}  // namespace Orvex
