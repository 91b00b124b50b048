// Linux layer: the program's window (see LinuxWindow.h). Full screen is the
// window manager's _NET_WM_STATE_FULLSCREEN plus a desktop-sized window at
// the origin, which also serves where no window manager runs (Xvfb).
#include "platform/LinuxWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <epoxy/gl.h>

namespace Orvex {

namespace {

Display* display() {
    static Display* connection = XOpenDisplay(nullptr);
    return connection;
}

void askWindowManager(sf::WindowHandle handle, bool on) {
    Display* d = display();
    if (!d || !handle) return;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = handle;
    message.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = on ? 1 : 0;  // add / remove
    message.xclient.data.l[1] =
        static_cast<long>(XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
    message.xclient.data.l[2] = 0;
    message.xclient.data.l[3] = 1;  // normal application
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &message);
    XFlush(d);
}

}  // namespace

void Window::create(sf::VideoMode mode, const sf::String& title, sf::Uint32 style,
                    const sf::ContextSettings& settings) {
    if (!isOpen()) {
        sf::Window::create(mode, title, style, settings);
        return;
    }
    setTitle(title);
    setFullscreenState((style & sf::Style::Fullscreen) != 0, mode.width, mode.height);
}

void Window::create(sf::WindowHandle handle, const sf::ContextSettings& settings) {
    sf::Window::create(handle, settings);
}

void Window::setFullscreenState(bool on, unsigned width, unsigned height) {
    if (!isOpen()) return;
    if (on != fullscreenState) askWindowManager(getSystemHandle(), on);
    fullscreenState = on;
    if (on) setPosition(sf::Vector2i(0, 0));
    if (width > 0 && height > 0) setSize(sf::Vector2u(width, height));
}

void Window::setFrameRate(unsigned rate) {
    frameRate = rate;
    setFramerateLimit(rate);
}

sf::Vector2i Window::pointerPosition() const {
    return pointerScripted ? scriptedPointer : sf::Mouse::getPosition(*this);
}

void Window::setScriptedPointer(int x, int y) {
    pointerScripted = true;
    scriptedPointer = sf::Vector2i(x, y);
}

void Window::applyEngineGLState() {
    sf::Vector2u size = getSize();
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    if (hooks.applyDrawingState) hooks.applyDrawingState();
}

void Window::onCreate() {
    // A new GL context: vertex arrays and framebuffers of the old one are gone.
    if (hooks.contextRecreated) hooks.contextRecreated();
    fullscreenState = false;
    applyEngineGLState();
    setKeyRepeatEnabled(false);
    setFramerateLimit(frameRate);
}

}  // namespace Orvex
