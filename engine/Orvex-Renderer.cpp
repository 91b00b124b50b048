// Orvex::Renderer, Orvex::RenderTarget, OpenGL2() and the vertex-array cache
// (see Orvex-Renderer.h). Window size, position and title go through the
// program's window; the desktop size through SFML's desktop mode.
#include "Orvex-Renderer.h"

#include <cstdio>

#include "Orvex-GL.h"
#include "Orvex-Program.h"
#include "Orvex-Texture.h"

namespace Orvex {

// Copies the target's rectangle and virtual size together with the name of the texture bound at
// this moment, so it needs a current context and must be called after the bind it is meant to
// record.
DrawPlace drawPlace(const VirtualRenderTarget& target) {
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    DrawPlace place;
    place.x = target.x;
    place.y = target.y;
    place.width = target.width;
    place.height = target.height;
    place.virtualWidth = target.virtualWidth;
    place.virtualHeight = target.virtualHeight;
    place.texture = int(texture);
    return place;
}

bool Renderer::fullscreen = false;

Renderer::Renderer(Program* owner, int version) : program(owner), glVersion(version) {
    // The flag is static, so constructing another renderer resets it for all of them.
    fullscreen = false;
}

void Renderer::setFullscreen(bool on) { fullscreen = on; }
bool Renderer::getFullscreen() { return fullscreen; }

void Renderer::setDisplaySize(int w, int h) {
    std::printf("set display size: %u %u\n", static_cast<unsigned>(w), static_cast<unsigned>(h));
    displayWidth = w;
    displayHeight = h;
    Window* window = program ? program->getSFMLWindow() : nullptr;
    // The size is recorded above even when there is no open window or a side is not positive; only
    // the window resize is skipped.
    if (window && window->isOpen() && w > 0 && h > 0) {
        window->setSize(sf::Vector2u(static_cast<unsigned>(w), static_cast<unsigned>(h)));
    }
}

// Differs from setDisplaySize() only in leaving the window untouched.
void Renderer::forceDisplaySize(int w, int h) {
    std::printf("set display size: %u %u\n", static_cast<unsigned>(w), static_cast<unsigned>(h));
    displayWidth = w;
    displayHeight = h;
}

Point<int> Renderer::getScreenSize() const {
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return Point<int>(static_cast<int>(desktop.width), static_cast<int>(desktop.height));
}

void Renderer::setTitle(const std::string& text) {
    // Kept even when no window is open to show it.
    title = text;
    Window* window = program ? program->getSFMLWindow() : nullptr;
    if (window && window->isOpen()) window->setTitle(text);
}

Point<int> Renderer::centredPosition(unsigned dw, unsigned dh, unsigned w, unsigned h) {
    // Each half is converted to int before subtracting, so a window larger than the desktop gets
    // negative coordinates instead of a wrapped unsigned value. A 1920 x 1080 desktop and a 320 x
    // 480 window give (960 - 160, 540 - 240) = (800, 300).
    return Point<int>(static_cast<int>(dw / 2) - static_cast<int>(w / 2),
                      static_cast<int>(dh / 2) - static_cast<int>(h / 2));
}

void Renderer::centerDisplayOnScreen() {
    Window* window = program ? program->getSFMLWindow() : nullptr;
    if (!window || !window->isOpen()) return;
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    sf::Vector2u size = window->getSize();
    // The recorded display size takes precedence over the window's own when both sides are
    // positive.
    if (displayWidth > 0 && displayHeight > 0) {
        size =
            sf::Vector2u(static_cast<unsigned>(displayWidth), static_cast<unsigned>(displayHeight));
    }
    Point<int> at = centredPosition(desktop.width, desktop.height, size.x, size.y);
    window->setPosition(sf::Vector2i(at.x, at.y));
}

void Renderer::setVirtualRenderTarget(VirtualRenderTarget target) {
    std::printf("Renderer::setVirtualRenderTarget(%i,%i,%i,%i)\n", target.x, target.y, target.width,
                target.height);
    current = target;
    // The flip is measured against the surface being drawn to: the render target if one is set,
    // else the display.
    int reference = renderTarget ? static_cast<int>(renderTarget->getHeight()) : displayHeight;
    // target.y counts down from the top, while OpenGL counts up from the bottom. With a reference
    // of 480, y 100 and height 200 the bottom edge is 480 - 100 - 200 = 180.
    int bottom = reference - target.y - target.height;
    // The viewport alone does not limit glClear, the scissor box does; it acts only while
    // GL_SCISSOR_TEST is enabled, which is not done here.
    glScissor(target.x, bottom, target.width, target.height);
    glViewport(target.x, bottom, target.width, target.height);
}

void Renderer::setVirtualRenderTargetForced(VirtualRenderTarget target) {
    current = target;
    // No flip here: y goes to OpenGL as it is, counted from the bottom edge.
    glScissor(target.x, target.y, target.width, target.height);
    glViewport(target.x, target.y, target.width, target.height);
}

void Renderer::resetVirtualRenderTarget() {
    // Virtual and real size are equal, so one virtual unit is one display pixel.
    current = VirtualRenderTarget(0, 0, displayWidth, displayHeight, displayWidth, displayHeight);
    glScissor(0, 0, displayWidth, displayHeight);
    glViewport(0, 0, displayWidth, displayHeight);
}

// Only builds the value; the caller has to apply it.
VirtualRenderTarget Renderer::getFullscreenRenderTarget() const {
    Point<int> desktop = getScreenSize();
    return VirtualRenderTarget(0, 0, desktop.x, desktop.y, desktop.x, desktop.y);
}

void Renderer::setRenderTarget(RenderTarget* target) {
    if (glVersion == 1) {
        std::puts("Renderer::setRenderTarget() is not available in OpenGL 1.x");
        return;
    }
    // Viewport and scissor keep their old values, so setVirtualRenderTarget() has to follow this
    // call for its flip to use the new target's height.
    renderTarget = target;
    if (target) target->bind();
}

void Renderer::resetRenderTarget() {
    if (glVersion == 1) {
        std::puts("Renderer::resetRenderTarget() is not available in OpenGL 1.x");
        return;
    }
    renderTarget = nullptr;
    removeBind();
}

RenderTarget::RenderTarget(Renderer* renderer, unsigned w, unsigned h) {
    initialize(renderer, w, h);
}

RenderTarget::~RenderTarget() { release(); }

// Frees the texture and the framebuffer. With no context current (a target
// in a static object at exit) the context took them with it; a framebuffer
// of an older context went with that one.
void RenderTarget::release() {
    delete textureObject;
    textureObject = nullptr;
    if (initialized && glGetString(GL_VERSION) != nullptr) {
        // In a newer context the same number could name a different framebuffer, which must not be
        // deleted.
        if (generation == GL::ContextGeneration()) GL::DeleteFramebuffer(framebuffer);
        GLuint name = texture;
        glDeleteTextures(1, &name);
    }
    // Zeroed so that a repeated release() finds nothing left to free.
    texture = 0;
    framebuffer = 0;
    initialized = false;
    available = false;
}

void RenderTarget::initialize(Renderer* renderer, unsigned w, unsigned h) {
    // Lets an existing target be initialized again with another size; it also resets available,
    // which the next line only ever turns on.
    release();
    if (renderer && renderer->getGLVersion() == 2 && GL::hasFramebufferObjects()) available = true;
    width = w;
    height = h;
    // Without framebuffer support only the size is kept, and bind() and getTexture() decline
    // later.
    if (!available) {
        std::puts("RenderTarget::initialize is not available in OpenGL 1.x");
        return;
    }
    initialized = true;
    GLuint name = 0;
    glGenTextures(1, &name);
    texture = name;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer reserves storage without filling it, so the contents are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(w), static_cast<GLsizei>(h), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter needs mipmaps, and without them the texture would count as
    // incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    createFramebuffer();
    std::printf("renderbuff %i tex %i\n", static_cast<int>(framebuffer), static_cast<int>(texture));
    textureObject = new Texture(texture, w, h);
}

void RenderTarget::createFramebuffer() {
    // Remembers which context owns the framebuffer; bind() and release() compare this with the
    // current one.
    generation = GL::ContextGeneration();
    framebuffer = GL::GenFramebuffer();
    GL::BindFramebuffer(framebuffer);
    GL::FramebufferTexture2D(texture);
    // A driver may refuse the attachment; drawing into such a target would
    // silently go nowhere, so say so once, where it was made.
    if (!GL::FramebufferComplete())
        std::printf("RenderTarget: framebuffer %u is incomplete; drawing into it shows nothing\n",
                    framebuffer);
    // Ends on framebuffer 0 and does not restore an earlier binding.
    GL::BindFramebuffer(0);
}

void RenderTarget::bind() {
    if (!available) {
        std::puts("RenderTarget::bind is not available in OpenGL 1.x");
        return;
    }
    // Framebuffers belong to one context: a new window context needs a new one
    // (the colour texture is shared and survives).
    if (generation != GL::ContextGeneration()) createFramebuffer();
    // Needed even right after createFramebuffer(), which leaves 0 bound.
    GL::BindFramebuffer(framebuffer);
}

Texture* RenderTarget::getTexture() {
    if (!available) {
        std::puts("RenderTarget::getTexture is not available in OpenGL 1.x");
        return nullptr;
    }
    return textureObject;
}

bool versionStringIsGL2(const char* version) {
    if (!version) return false;
    double value = 0.0;
    const char* c = version;
    while (*c >= '0' && *c <= '9') value = value * 10.0 + (*c++ - '0');
    if (*c == '.') {
        double scale = 0.1;
        for (++c; *c >= '0' && *c <= '9'; ++c, scale *= 0.1) value += (*c - '0') * scale;
    }
    return value >= 2.0;
}

bool OpenGL2() {
    // Once a context has given a version, the answer holds for the rest of the process, and later
    // contexts are not asked.
    static bool decided = false;
    static bool answer = false;
    if (decided) return answer;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) return false;  // no context yet: decide on a later call
    decided = true;
    answer = versionStringIsGL2(version);
    // The version number alone is not enough: all three features must be present too, or the
    // OpenGL 1 path is chosen.
    if (answer && !(GL::hasShaders() && GL::hasVertexArrays() && GL::hasFramebufferObjects())) {
        std::fprintf(
            stderr,
            "OpenGL %s lacks shaders, vertex arrays or framebuffer objects: using OpenGL 1\n",
            version);
        answer = false;
    }
    return answer;
}

// Framebuffer 0 is the context's default one, so drawing goes to the window again.
void removeBind() { GL::BindFramebuffer(0); }

namespace GL {

// Has to match the vertex array really bound. A bind that bypasses BindVertexArray(), or a new
// context, makes it stale, and a needed bind would then be skipped.
unsigned Orvex_BindVertexArrayValue = 0;
static unsigned long bindsIssued = 0;

void BindVertexArray(unsigned id) {
    if (id == Orvex_BindVertexArrayValue) return;
    Orvex_BindVertexArrayValue = id;
    // Counts only binds passed on to OpenGL, not the repeats dropped above.
    ++bindsIssued;
    BindVertexArrayNow(id);
}

unsigned long BindVertexArrayCallsIssued() { return bindsIssued; }

}  // namespace GL

}  // namespace Orvex
