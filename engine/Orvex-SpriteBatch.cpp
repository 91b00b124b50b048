// Orvex::SpriteBatch: quad appends into the fixed vertex store, upload and
// one draw call (OpenGL 2 through the caller's shader, OpenGL 1 through
// client arrays and a glm orthographic matrix); CHECK_GL_ERROR.
// Depends on Orvex-Renderer, Orvex-Quicky, Orvex-GL, Orvex-FullLine, glm.
#include "Orvex-SpriteBatch.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Orvex-DrawSubmission.h"
#include "Orvex-FullLine.h"
#include "Orvex-GL.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"

namespace Orvex {

// Quads go from the push methods into a vertex array in memory, then to the GPU. On OpenGL 2 the
// order is push, update(), render(): update() copies the array into the vertex buffer and render()
// draws the count it copied. On OpenGL 1 update() returns at once and render() reads the array
// itself. Neither empties the array, so clear() must open each new fill.
SpriteBatch::SpriteBatch(unsigned location)
    : uniformLocation(int(location)), vertices(new BatchVertex[CAPACITY]) {
    printf("matrixUniformID = %i\n", uniformLocation);
    // new leaves the records unset, and the glBufferData below reads the whole store, not only
    // filled vertices.
    std::memset(vertices, 1, sizeof(BatchVertex) * CAPACITY);
    openGL2 = OpenGL2();
    if (openGL2) {
        glGenBuffers(1, &vertexBuffer);
        makeVertexArray();
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(BatchVertex) * CAPACITY, vertices, GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
}

SpriteBatch::~SpriteBatch() {
    // A batch owned by a static or global object can outlive its window:
    // with no context current there is nothing left to free (the context took
    // its objects with it), and the GL loader would abort on the call.
    if (openGL2 && glGetString(GL_VERSION) != nullptr) {
        // A vertex array's name means something only in the context that made it; in a later one
        // the number could belong to another array.
        if (contextGeneration == GL::ContextGeneration()) {
            GL::BindVertexArray(0);
            GL::DeleteVertexArray(vertexArray);
        }
        glDeleteBuffers(1, &vertexBuffer);
    }
    delete[] vertices;
}

void SpriteBatch::makeVertexArray() {
    vertexArray = GL::GenVertexArray();
    contextGeneration = GL::ContextGeneration();
    GL::BindVertexArray(vertexArray);
    // An attribute pointer records the buffer bound when it is set, so vertexBuffer is bound
    // before the three calls; unbinding it afterwards leaves the array intact.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, x)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales each colour byte to the range 0 to 1, so 255 reaches the shader as 1.0. The
    // shader's inputs must sit at locations 0, 2 and 3.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, s)));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    GL::BindVertexArray(0);
}

void SpriteBatch::pushsprite(float x1, float y1, float x2, float y2, unsigned argb, float alpha,
                             float u, float v, float w, float h) {
    // A quad goes in whole or not at all: at 35,994 vertices one more still fits, at 35,995 it is
    // dropped.
    if (vertexCount + 6 > CAPACITY) {
        sayFull();
        return;
    }
    // The tint's own alpha is scaled by the alpha argument and cut to a whole number: 0x80 with
    // 0.5 gives 64. The clamp matters because a byte would wrap, turning 256 into 0.
    int scaledAlpha = int(float(argb >> 24) * alpha);
    scaledAlpha = scaledAlpha < 0 ? 0 : (scaledAlpha > 255 ? 255 : scaledAlpha);
    const unsigned char r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    const unsigned char a = (unsigned char)scaledAlpha;
    const float right = u + w;
    const float top = -v;  // stored as pushvertex stores it
    // With v = 0.25 and h = 0.5, t runs from -0.25 to -0.75. Under GL's repeat wrap these read as
    // 0.75 and 0.25, so v counts down from the top of an image stored bottom row first.
    const float low = -(v + h);
    // The six corners pushvertex would append (TL, TR, BL, TR, BR, BL),
    // written in place from one record that carries the colour: one capacity
    // check and one colour unpack a quad.
    BatchVertex corner;
    corner.z = 0;
    corner.r = r;
    corner.g = g;
    corner.b = b;
    corner.a = a;
    BatchVertex* out = vertices + vertexCount;
    auto put = [&corner](BatchVertex& to, float px, float py, float s, float t) {
        to = corner;
        to.x = px;
        to.y = py;
        to.s = s;
        to.t = t;
    };
    put(out[0], x1, y1, u, top);
    put(out[1], x2, y1, right, top);
    put(out[2], x1, y2, u, low);
    put(out[3], x2, y1, right, top);
    put(out[4], x2, y2, right, low);
    put(out[5], x1, y2, u, low);
    vertexCount += 6;
}

void SpriteBatch::pushvertex(float x, float y, float z, unsigned argb, float u, float v) {
    pushvertex(x, y, z, argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24 & 0xFF, u, v);
}

void SpriteBatch::pushvertex(float x, float y, float z, unsigned char r, unsigned char g,
                             unsigned char b, unsigned char a, float u, float v) {
    if (vertexCount >= CAPACITY) {
        sayFull();
        return;
    }
    BatchVertex& out = vertices[vertexCount++];
    out.x = x;
    out.y = y;
    out.z = z;
    out.r = r;
    out.g = g;
    out.b = b;
    out.a = a;
    out.s = u;
    out.t = -v;
}

void SpriteBatch::sayFull() {
    // The flag holds until clear(), so later pushes in the same fill are dropped without a line.
    if (overflowLogged) return;
    overflowLogged = true;
    char line[80];
    std::snprintf(line, sizeof line, "SpriteBatch: full at %i vertices, dropping what does not fit\n",
                  CAPACITY);
    sayFullLine(line);
}

// A negative count, or one not below the current count, changes nothing. On OpenGL 2 the cut shows
// only after the next update().
void SpriteBatch::dropFrom(int count) {
    if (count >= 0 && count < vertexCount) vertexCount = count;
}

void SpriteBatch::replaceUV(unsigned index, float u, float v) {
    if (index >= unsigned(CAPACITY)) {
        printf("SpriteBatch::replaceUV: vertex %u is beyond the batch\n", index);
        return;
    }
    vertices[index].s = u;
    vertices[index].t = v;
}

void SpriteBatch::clear() {
    vertexCount = 0;
    overflowLogged = false;
}

void SpriteBatch::update() {
    if (!openGL2) return;
    // The buffer keeps its full capacity (allocated at construction); a
    // frame rewrites only the vertices it filled, with no reallocation.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (vertexCount > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(sizeof(BatchVertex)) * vertexCount,
                        vertices);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // render() draws by this count, so vertices pushed later wait for the next update(); an empty
    // batch sets it to 0.
    uploadedCount = vertexCount;
    tellUpdate();
}

void SpriteBatch::tellUpdate() const {
    tellDrawSubmission("batch vertices", vertices, sizeof(BatchVertex) * size_t(vertexCount));
}

void SpriteBatch::tellRender(int count) {
    Renderer* renderer = Quicky_GetRenderer();
    const VirtualRenderTarget target =
        renderer ? renderer->getVirtualRenderTarget() : VirtualRenderTarget();
    fitUniformTo(target);
    tellDraw(target, count);
}

void SpriteBatch::fitUniformTo(const VirtualRenderTarget& target) {
    // The shader gets the block as a column-major mat4, so these two are the third and fourth rows
    // of its first column; the other fourteen floats stay zero.
    uniformBlock[2] = float(target.virtualWidth);
    uniformBlock[3] = float(target.virtualHeight);
}

void SpriteBatch::tellDraw(const VirtualRenderTarget& target, int count) const {
    if (!drawSubmissionsHeard()) return;
    BatchDrawRecord record{drawPlace(target), count, {}};
    std::memcpy(record.uniform, uniformBlock, sizeof record.uniform);
    tellDrawSubmission("batch draw", &record, sizeof record);
}

void SpriteBatch::render() {
    Renderer* renderer = Quicky_GetRenderer();
    const VirtualRenderTarget target =
        renderer ? renderer->getVirtualRenderTarget() : VirtualRenderTarget();
    if (openGL2) {
        if (contextGeneration != GL::ContextGeneration())
            makeVertexArray();  // the old array belonged to the old context
        fitUniformTo(target);
        glUniformMatrix4fv(uniformLocation, 1, GL_FALSE, uniformBlock);
        tellDraw(target, uploadedCount);
        GL::BindVertexArray(vertexArray);
        // The buffer holds what the last update uploaded, no more.
        glDrawArrays(GL_TRIANGLES, 0, uploadedCount);
        GL::BindVertexArray(0);
        return;
    }
    // The pointers lead straight into the array. The client arrays are not switched on here, so
    // they must already be on, with no buffer bound to GL_ARRAY_BUFFER.
    glVertexPointer(3, GL_FLOAT, sizeof(BatchVertex), &vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), &vertices[0].r);
    glTexCoordPointer(2, GL_FLOAT, sizeof(BatchVertex), &vertices[0].s);
    // Bottom is the height and top is 0, so y grows downwards: with a height of 240, y = 0 maps to
    // 1 and y = 240 to -1.
    const glm::mat4 projection = glm::ortho(0.0f, float(target.virtualWidth),
                                            float(target.virtualHeight), 0.0f, -1.0f, 1.0f);
    glLoadMatrixf(glm::value_ptr(projection));
    tellDrawSubmission("batch vertices", vertices, sizeof(BatchVertex) * size_t(vertexCount));
    tellDraw(target, vertexCount);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    // Later drawing would otherwise inherit this projection.
    const glm::mat4 identity(1.0f);
    glLoadMatrixf(glm::value_ptr(identity));
}

}  // namespace Orvex

// glGetError returns one recorded error and clears it, so a call also changes what the next check
// sees. A code not listed prints the tag alone.
void CHECK_GL_ERROR(const char* tag) {
    printf("GLERRORCHECK: %s\n", tag);
    switch (glGetError()) {
        case GL_NO_ERROR: puts("NO OPENGL ERROR"); break;
        case GL_INVALID_ENUM: puts("OpenGL Error = GL_INVALID_ENUM"); break;
        case GL_INVALID_VALUE: puts("OpenGL Error = GL_INVALID_VALUE"); break;
        case GL_INVALID_OPERATION: puts("OpenGL Error = GL_INVALID_OPERATION"); break;
        case GL_STACK_OVERFLOW: puts("OpenGL Error = GL_STACK_OVERFLOW"); break;
        case GL_STACK_UNDERFLOW: puts("OpenGL Error = GL_STACK_UNDERFLOW"); break;
        case GL_OUT_OF_MEMORY: puts("OpenGL Error = GL_OUT_OF_MEMORY"); break;
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            puts("OpenGL Error = GL_INVALID_FRAMEBUFFER_OPERATION");
            break;
        default: break;
    }
}
