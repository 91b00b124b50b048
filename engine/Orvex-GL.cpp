// Guarded GL entry points (see Orvex-GL.h). Which family serves vertex
// arrays and framebuffers is decided once per context.
#include "Orvex-GL.h"

#include "Orvex-DrawSubmission.h"

namespace Orvex {
namespace GL {

// Declared here so that ContextRecreated can reset it; BindVertexArrayNow does not update it.
extern unsigned Orvex_BindVertexArrayValue;

namespace {

enum class Family { Undecided, None, Core, Vendor };

unsigned generation = 1;
// Starts different from generation, so the first call to decide() does look at the context.
unsigned decidedGeneration = 0;
Family vertexArrays = Family::Undecided;
Family framebuffers = Family::Undecided;

// glGetString answers null while no context is current.
bool contextPresent() { return glGetString(GL_VERSION) != nullptr; }

// Called at the start of each function that depends on a family; once decided, it costs one
// comparison until ContextRecreated raises generation.
void decide() {
    if (decidedGeneration == generation) return;
    // This comes before the epoxy queries because they need a current context.
    if (!contextPresent()) {
        vertexArrays = Family::None;
        framebuffers = Family::None;
        return;  // decide again once a context is current
    }
    decidedGeneration = generation;
    int version = epoxy_gl_version();
    // epoxy gives the version as major * 10 + minor, so 30 means OpenGL 3.0. The ARB extension
    // uses the same function names as the core, hence the same family.
    if (version >= 30 || epoxy_has_gl_extension("GL_ARB_vertex_array_object")) {
        vertexArrays = Family::Core;
    } else if (epoxy_has_gl_extension("GL_APPLE_vertex_array_object")) {
        vertexArrays = Family::Vendor;
    } else {
        vertexArrays = Family::None;
    }
    // The order is the reverse of the one for vertex arrays: a 3.0 context that also offers the
    // EXT extension gets the EXT calls. Names and binds must stay within one family, so all
    // framebuffer functions here follow this choice.
    if (epoxy_has_gl_extension("GL_EXT_framebuffer_object")) {
        framebuffers = Family::Vendor;
    } else if (version >= 30 || epoxy_has_gl_extension("GL_ARB_framebuffer_object")) {
        framebuffers = Family::Core;
    } else {
        framebuffers = Family::None;
    }
}

}  // namespace

// Not cached: it asks the context on each call and answers false while none is current.
bool hasShaders() { return contextPresent() && epoxy_gl_version() >= 20; }

bool hasVertexArrays() {
    decide();
    return vertexArrays != Family::None;
}

bool hasFramebufferObjects() {
    decide();
    return framebuffers != Family::None;
}

// Answers 0 when there is no support, and DeleteVertexArray ignores 0, so the result can be passed
// on without a test.
unsigned GenVertexArray() {
    decide();
    GLuint id = 0;
    if (vertexArrays == Family::Core) glGenVertexArrays(1, &id);
    if (vertexArrays == Family::Vendor) glGenVertexArraysAPPLE(1, &id);
    return id;
}

void DeleteVertexArray(unsigned id) {
    decide();
    GLuint name = id;
    if (id == 0) return;
    if (vertexArrays == Family::Core) glDeleteVertexArrays(1, &name);
    if (vertexArrays == Family::Vendor) glDeleteVertexArraysAPPLE(1, &name);
}

void BindVertexArrayNow(unsigned id) {
    decide();
    if (vertexArrays == Family::Core) glBindVertexArray(id);
    if (vertexArrays == Family::Vendor) glBindVertexArrayAPPLE(id);
}

unsigned GenFramebuffer() {
    decide();
    GLuint id = 0;
    if (framebuffers == Family::Core) glGenFramebuffers(1, &id);
    if (framebuffers == Family::Vendor) glGenFramebuffersEXT(1, &id);
    return id;
}

void DeleteFramebuffer(unsigned id) {
    decide();
    GLuint name = id;
    if (id == 0) return;
    if (framebuffers == Family::Core) glDeleteFramebuffers(1, &name);
    if (framebuffers == Family::Vendor) glDeleteFramebuffersEXT(1, &name);
}

// An id of 0 goes back to the default framebuffer. Without support the call does nothing.
void BindFramebuffer(unsigned id) {
    decide();
    if (framebuffers == Family::Core) glBindFramebuffer(GL_FRAMEBUFFER, id);
    if (framebuffers == Family::Vendor) glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, id);
}

// Attaches mipmap level 0 of the texture to whichever framebuffer is bound, so BindFramebuffer
// must come first.
void FramebufferTexture2D(unsigned texture) {
    decide();
    if (framebuffers == Family::Core)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (framebuffers == Family::Vendor)
        glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                                  texture, 0);
}

// Judges the framebuffer bound at the moment, so call it after attaching the texture.
bool FramebufferComplete() {
    decide();
    if (framebuffers == Family::Core)
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (framebuffers == Family::Vendor)
        return glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    return false;
}

unsigned ContextGeneration() { return generation; }

// The pointers are offsets into the buffer bound to GL_ARRAY_BUFFER, which must be bound
// beforehand. Three floats fill bytes 0 to 11, four fill 12 to 27 and two fill 28 to 35, so a
// vertex takes 36 bytes.
void SetFloatVertexAttributes() {
    const GLsizei stride = FLOAT_VERTEX_FLOATS * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(28));
}

void SetClearColour(float red, float green, float blue, float alpha) {
    glClearColor(red, green, blue, alpha);
    const float colour[4] = {red, green, blue, alpha};
    tellDrawSubmission("clear colour", colour, sizeof colour);
}

void SetBlend(unsigned source, unsigned destination) {
    glBlendFunc(source, destination);
    const unsigned factors[2] = {source, destination};
    tellDrawSubmission("blend", factors, sizeof factors);
}

void ApplyDrawingState() {
    glEnable(GL_SCISSOR_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // Goes through SetBlend rather than glBlendFunc so that the listener hears of this change too.
    SetBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ContextRecreated() {
    // Makes the next decide() examine the new context, which may support other families than the
    // old one.
    ++generation;
    // A new context starts with vertex array 0 bound, so a value remembered from the old one would
    // be wrong.
    Orvex_BindVertexArrayValue = 0;
}

}  // namespace GL
}  // namespace Orvex
