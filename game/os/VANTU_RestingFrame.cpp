#include "VANTU_RestingFrame.h"

#include <utility>

#include "Orvex-Quicky.h"

namespace {

Orvex::Renderer* renderer() { return Orvex::__quickyRenderer; }

}  // namespace

void RestingFrame::start(bool defer) {
    deferring = defer;
    steps.clear();
    print.clear();
    if (!defer) shown.clear();
}

void RestingFrame::forget() { shown.clear(); }

void RestingFrame::clear(GLbitfield mask) {
    if (!deferring) {
        glClear(mask);
        return;
    }
    Step step{Step::Clear, capture(), mask, {}};
    keep(std::move(step));
}

void RestingFrame::updateBatch(Orvex::SpriteBatch* batch) {
    if (!deferring) {
        batch->update();
        return;
    }
    Step step{Step::Upload, {}, 0, {}};
    step.vertices.assign(batch->getVertices(), batch->getVertices() + batch->getVertexCount());
    keep(std::move(step));
    uniformLocation = batch->getUniformLocation();
}

void RestingFrame::renderBatch(Orvex::SpriteBatch* batch) {
    if (!deferring) {
        batch->render();
        return;
    }
    Step step{Step::Draw, capture(), 0, {}};
    keep(std::move(step));
    uniformLocation = batch->getUniformLocation();
}

void RestingFrame::flush() {
    if (!deferring) return;
    replay();
    deferring = false;
    shown.clear();
}

bool RestingFrame::finish() {
    if (!deferring) return false;
    deferring = false;
    if (print == shown && framesResting < REDRAW_AFTER) {
        ++framesResting;
        return true;
    }
    replay();
    shown.swap(print);
    framesResting = 0;
    return false;
}

RestingFrame::State RestingFrame::capture() {
    State s{};
    if (Orvex::Renderer* r = renderer()) s.target = r->getVirtualRenderTarget();
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGetIntegerv(GL_SCISSOR_BOX, s.scissor);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.framebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
    glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
    glGetIntegerv(GL_BLEND_SRC_RGB, &s.blendSource);
    glGetIntegerv(GL_BLEND_DST_RGB, &s.blendDestination);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, s.clearColor);
    return s;
}

void RestingFrame::apply(const State& s) {
    if (Orvex::Renderer* r = renderer()) r->restoreVirtualRenderTarget(s.target);
    Orvex::GL::BindFramebuffer(static_cast<unsigned>(s.framebuffer));
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    glScissor(s.scissor[0], s.scissor[1], s.scissor[2], s.scissor[3]);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(s.texture));
    glUseProgram(static_cast<GLuint>(s.program));
    glBlendFunc(static_cast<GLenum>(s.blendSource), static_cast<GLenum>(s.blendDestination));
    glClearColor(s.clearColor[0], s.clearColor[1], s.clearColor[2], s.clearColor[3]);
}

void RestingFrame::keep(Step step) {
    auto add = [this](const void* bytes, size_t n) {
        const auto* b = static_cast<const unsigned char*>(bytes);
        print.insert(print.end(), b, b + n);
    };
    add(&step.kind, sizeof step.kind);
    if (step.kind != Step::Upload) add(&step.state, sizeof step.state);
    add(&step.mask, sizeof step.mask);
    add(step.vertices.data(), step.vertices.size() * sizeof(Orvex::BatchVertex));
    steps.push_back(std::move(step));
}

void RestingFrame::replay() {
    if (steps.empty()) return;
    const State live = capture();
    if (!batch) batch = new Orvex::SpriteBatch(static_cast<unsigned>(uniformLocation));
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Clear:
                apply(step.state);
                glClear(step.mask);
                break;
            case Step::Upload:
                batch->clear();
                // pushvertex stores t as -v.
                for (const Orvex::BatchVertex& v : step.vertices)
                    batch->pushvertex(v.x, v.y, v.z, v.r, v.g, v.b, v.a, v.s, -v.t);
                batch->update();
                break;
            case Step::Draw:
                apply(step.state);
                batch->render();
                break;
        }
    }
    steps.clear();
    apply(live);
}
