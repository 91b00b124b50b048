// Orvex::Renderer: the engine's view of the window and its GL context:
// display size, title, GL path (1 or 2), the class-wide full-screen flag and
// the current virtual render target, mapped onto scissor and viewport with y
// flipped. Also Orvex::OpenGL2(), the vertex-array binding cache and the
// offscreen Orvex::RenderTarget (framebuffer object, GL 2 path only), and
// drawPlace, where a draw lands, for the draw-submission listener.
// Needs the window's context current for every GL call.
#pragma once

#include <string>

#include "Orvex-DrawSubmission.h"
#include "Orvex-Geometry.h"

namespace Orvex {

class Program;
class Texture;
class RenderTarget;

using ScreenRotation = int;

// A window rectangle in pixels (origin top left, y down) and the logical
// resolution it shows.
struct VirtualRenderTarget {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int virtualWidth = 0;
    int virtualHeight = 0;
    VirtualRenderTarget() {}
    VirtualRenderTarget(int px, int py, int w, int h, int vw, int vh)
        : x(px), y(py), width(w), height(h), virtualWidth(vw), virtualHeight(vh) {}
};

// Where a draw on target lands, with the bound 2D texture, as the
// draw-submission listener is told it.
DrawPlace drawPlace(const VirtualRenderTarget& target);

class Renderer {
public:
    Renderer(Program* program, int glVersion);

    Program* getProgram() { return program; }
    int getGLVersion() const { return glVersion; }

    static void setFullscreen(bool on);
    static bool getFullscreen();

    void setDisplaySize(int w, int h);    // also resizes the window content
    void forceDisplaySize(int w, int h);  // records only
    Point<int> getDisplaySize() const { return Point<int>(displayWidth, displayHeight); }
    Point<int> getScreenSize() const;  // the desktop mode

    void setTitle(const std::string& text);
    const std::string& getTitle() const { return title; }
    void centerDisplayOnScreen();
    // Where centring puts a window of size (w, h) on a desktop (dw, dh).
    static Point<int> centredPosition(unsigned dw, unsigned dh, unsigned w, unsigned h);

    void setRotation(ScreenRotation r) { rotation = r; }
    ScreenRotation getRotation() const { return rotation; }

    void setVirtualRenderTarget(VirtualRenderTarget target);
    void setVirtualRenderTargetForced(VirtualRenderTarget target);
    void resetVirtualRenderTarget();
    VirtualRenderTarget getVirtualRenderTarget() const { return current; }
    // Only the remembered target, no GL call and no log line: for a caller
    // that sets the viewport itself.
    void restoreVirtualRenderTarget(VirtualRenderTarget target) { current = target; }
    // Set by a program whose frame was not drawn because it equals the frame
    // the window shows; the shell then neither captures nor shows it. The
    // shell clears it before each render.
    static void setFrameUnchanged(bool unchanged) { frameUnchangedFlag = unchanged; }
    static bool frameUnchanged() { return frameUnchangedFlag; }
    VirtualRenderTarget getFullscreenRenderTarget() const;

    void setRenderTarget(RenderTarget* target);
    void resetRenderTarget();
    RenderTarget* getRenderTarget() { return renderTarget; }

    void iOSFix() {}

private:
    Program* program;
    int displayWidth = 0;
    int displayHeight = 0;
    std::string title;
    ScreenRotation rotation = 0;
    VirtualRenderTarget current;
    RenderTarget* renderTarget = nullptr;
    int glVersion;

    static bool fullscreen;
    static inline bool frameUnchangedFlag = false;
};

// A texture-backed framebuffer object; refuses every operation unless it was
// initialised on a GL 2 renderer whose context has framebuffer objects.
class RenderTarget {
public:
    RenderTarget() {}
    RenderTarget(Renderer* renderer, unsigned w, unsigned h);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // A second initialize frees what the first one made.
    void initialize(Renderer* renderer, unsigned w, unsigned h);
    void bind();
    unsigned getWidth() const { return width; }
    unsigned getHeight() const { return height; }
    Texture* getTexture();
    bool isAvailable() const { return available; }
    unsigned getFramebuffer() const { return framebuffer; }

private:
    void createFramebuffer();
    void release();

    unsigned texture = 0;
    unsigned framebuffer = 0;
    Texture* textureObject = nullptr;
    bool initialized = false;
    unsigned width = 1;
    unsigned height = 1;
    bool available = false;
    unsigned generation = 0;  // context generation the framebuffer belongs to
};

// True when the context's version is 2.0 or later and it has the entry
// points of the GL 2 path (shaders, vertex arrays, framebuffer objects).
// Decided on the first call made with a context current, then remembered.
bool OpenGL2();
// The version-string rule alone: a leading decimal number of 2.0 or more.
bool versionStringIsGL2(const char* version);

// Binds framebuffer 0: drawing goes to the window again.
void removeBind();

namespace GL {

extern unsigned Orvex_BindVertexArrayValue;
// Binds the vertex array unless it is the one bound last through here.
void BindVertexArray(unsigned id);
// Binds actually issued by BindVertexArray since the start of the process.
unsigned long BindVertexArrayCallsIssued();

}  // namespace GL

}  // namespace Orvex
