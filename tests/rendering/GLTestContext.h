// A 320 x 480 window with a GL 2.0 context (software Mesa under Xvfb), the
// renderer and the shell's GL state, made once per test process, plus
// pixel read-back in top-left window coordinates. The only place the
// rendering tests open a window; it can move onto the shared harness.
#pragma once

#include <SFML/Window.hpp>

#include <string>

#include "Orvex-GL.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "Orvex-ShaderBuilder.h"

namespace rendering_test {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class GLTestContext {
public:
    static GLTestContext& get() {
        static GLTestContext context;
        return context;
    }

    Orvex::Renderer* renderer() { return renderer_; }
    void activate() { window_.setActive(true); }

    // The shell's per-frame start: the whole window, black.
    void beginFrame() {
        renderer_->resetVirtualRenderTarget();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    Rgb pixel(int x, int y) {
        glFinish();
        unsigned char p[4] = {0, 0, 0, 0};
        glReadPixels(x, 480 - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return Rgb{p[0], p[1], p[2]};
    }

    static Orvex::Shader* buildShader(const std::string& name) {
        const std::string dir = std::string(QUORLS_SOURCE_DIR) + "/data/shaders/";
        return Orvex::ShaderBuilder::BuildSpriteShader(dir + name + ".vsh", dir + name + ".fsh");
    }

private:
    GLTestContext()
        : window_(sf::VideoMode(320, 480), "rendering test", sf::Style::Titlebar,
                  sf::ContextSettings(24, 0, 0, 2, 0)) {
        window_.setActive(true);
        renderer_ = new Orvex::Renderer(nullptr, Orvex::OpenGL2() ? 2 : 1);
        renderer_->forceDisplaySize(320, 480);
        renderer_->resetVirtualRenderTarget();
        Orvex::__quickyRenderer = renderer_;
        // The state the shell sets once at start-up.
        Orvex::GL::ApplyDrawingState();
    }

    sf::Window window_;
    Orvex::Renderer* renderer_ = nullptr;
};

}  // namespace rendering_test
