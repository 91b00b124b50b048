#include "VANTU_RestingFrame.h"

#include <cstring>
#include <utility>

#include "Orvex-DrawSubmission.h"
#include "Orvex-Quicky.h"

namespace {

Orvex::Renderer* renderer() { return Orvex::__quickyRenderer; }

}  // namespace

void RestingFrame::Frame::clear() {
    steps.clear();
    vertices.clear();
    blends = false;
}

bool RestingFrame::Frame::operator==(const Frame& other) const {
    return steps.size() == other.steps.size() && vertices.size() == other.vertices.size() &&
           std::memcmp(steps.data(), other.steps.data(), steps.size() * sizeof(Step)) == 0 &&
           std::memcmp(vertices.data(), other.vertices.data(),
                       vertices.size() * sizeof(Orvex::BatchVertex)) == 0;
}

void RestingFrame::start(bool defer, bool tellAsMade) {
    deferring = defer;
    tellingAsMade = tellAsMade;
    made.clear();
    if (!defer) forget();
}

void RestingFrame::forget() { shownKnown = false; }

void RestingFrame::clear(GLbitfield mask) {
    if (!deferring) {
        glClear(mask);
        return;
    }
    made.steps.push_back(Step{Step::Clear, capture(), mask, 0, 0});
}

void RestingFrame::updateBatch(Orvex::SpriteBatch* from) {
    if (!deferring) {
        from->update();
        return;
    }
    batch = from;
    const auto first = static_cast<uint32_t>(made.vertices.size());
    const auto count = static_cast<uint32_t>(from->getVertexCount());
    made.vertices.insert(made.vertices.end(), from->getVertices(), from->getVertices() + count);
    made.steps.push_back(Step{Step::Upload, State{}, 0, first, count});
    lastUploadFirst = first;
    lastUploadCount = count;
    if (tellingAsMade) from->tellUpdate();
}

void RestingFrame::renderBatch(Orvex::SpriteBatch* from) {
    if (!deferring) {
        from->render();
        return;
    }
    batch = from;
    made.steps.push_back(Step{Step::Draw, capture(), 0, 0, 0});
    // The window is cleared every frame; an offscreen target keeps what was
    // drawn into it.
    if (made.steps.back().state.framebuffer != 0 &&
        blends(made.vertices.data() + lastUploadFirst, lastUploadCount))
        made.blends = true;
    if (tellingAsMade) from->tellRender(static_cast<int>(lastUploadCount));
}

void RestingFrame::flush() {
    if (!deferring) return;
    replay();
    deferring = false;
    forget();
}

bool RestingFrame::finish() {
    if (!deferring) return false;
    deferring = false;
    if (shownKnown && !made.blends && made == shown && framesResting < REDRAW_AFTER) {
        ++framesResting;
        return true;
    }
    replay();
    std::swap(shown, made);
    shownKnown = true;
    framesResting = 0;
    return false;
}

bool RestingFrame::blends(const Orvex::BatchVertex* vertices, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (vertices[i].a != 0 && vertices[i].a != 255) return true;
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
    Orvex::GL::SetBlend(static_cast<unsigned>(s.blendSource),
                        static_cast<unsigned>(s.blendDestination));
    Orvex::GL::SetClearColour(s.clearColor[0], s.clearColor[1], s.clearColor[2], s.clearColor[3]);
}

void RestingFrame::load(Orvex::SpriteBatch* into, const Orvex::BatchVertex* vertices,
                        size_t count) {
    into->clear();
    // pushvertex stores t as -v.
    for (size_t i = 0; i < count; ++i) {
        const Orvex::BatchVertex& v = vertices[i];
        into->pushvertex(v.x, v.y, v.z, v.r, v.g, v.b, v.a, v.s, -v.t);
    }
}

void RestingFrame::replay() {
    if (made.steps.empty()) return;
    // Told as it was made: the replay's draws are told nothing.
    auto* const listener = Orvex::draw_submission_listener;
    if (tellingAsMade) Orvex::draw_submission_listener = nullptr;
    const State live = capture();
    // The batch may be in the middle of being filled (an app launched from
    // the desktop's buttons): what it holds is put back after the replay.
    if (batch)
        batchHeld.assign(batch->getVertices(), batch->getVertices() + batch->getVertexCount());
    for (const Step& step : made.steps) {
        switch (step.kind) {
            case Step::Clear:
                apply(step.state);
                glClear(step.mask);
                break;
            case Step::Upload:
                load(batch, made.vertices.data() + step.firstVertex, step.vertexCount);
                batch->update();
                break;
            case Step::Draw:
                apply(step.state);
                batch->render();
                break;
        }
    }
    if (batch) load(batch, batchHeld.data(), batchHeld.size());
    apply(live);
    Orvex::draw_submission_listener = listener;
}
