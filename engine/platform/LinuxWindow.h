// Linux layer: the program's SFML window. Re-creating an open window (the
// game's full-screen key) changes its size, title and full-screen state in
// place, so the window keeps its one GL context and every vertex array,
// framebuffer and binding made in it stays valid. Should a new context
// appear anyway, the engine's GL state is set again and
// Orvex::GL::ContextGeneration() moves on: the engine hands the window both
// as its GL hooks, since the platform calls nothing of the engine itself.
#pragma once

#include <SFML/Window.hpp>

namespace Orvex {

// What the window asks of the engine's GL state: that its drawing state be
// applied to the current context, and that a new context be told (old
// vertex arrays and framebuffers are gone). Either may be null.
struct GLHooks {
    void (*applyDrawingState)();
    void (*contextRecreated)();
};

class Window : public sf::Window {
public:
    explicit Window(GLHooks hooks) : hooks(hooks) {}
    ~Window() override {}

    // On a closed window: sf::Window::create. On an open one: the style's
    // full-screen bit decides between desktop-sized full screen and a
    // windowed mode of the given size; the context is kept.
    void create(sf::VideoMode mode, const sf::String& title, sf::Uint32 style = sf::Style::Default,
                const sf::ContextSettings& settings = sf::ContextSettings());
    void create(sf::WindowHandle handle,
                const sf::ContextSettings& settings = sf::ContextSettings());

    bool isFullscreenState() const { return fullscreenState; }
    // Asks the window manager for (or out of) full screen and places the
    // window over the whole desktop (or at the given size).
    void setFullscreenState(bool on, unsigned width, unsigned height);

    // The engine's GL state of start-up, applied to the current context:
    // viewport of the window size, scissor test, client arrays, 2D
    // texturing and alpha blending.
    void applyEngineGLState();

    // The frame-rate limit, remembered so that a new context keeps it.
    void setFrameRate(unsigned rate);

    // The pointer relative to the window's content; a scripted position
    // (tests) replaces the real pointer, which is shared by every window on
    // the display.
    sf::Vector2i pointerPosition() const;
    void setScriptedPointer(int x, int y);

protected:
    void onCreate() override;

private:
    GLHooks hooks;
    bool fullscreenState = false;
    unsigned frameRate = 0;
    bool pointerScripted = false;
    sf::Vector2i scriptedPointer;
};

}  // namespace Orvex
