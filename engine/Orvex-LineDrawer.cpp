// Orvex::LineDrawer: point pairs (and circles made of them) uploaded to one
// vertex buffer and drawn as GL lines. OpenGL 2 only: on OpenGL 1 the GL
// operations do nothing. Depends on Orvex-Renderer, Orvex-Shader, Orvex-GL.
#include "Orvex-LineDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Orvex-DrawSubmission.h"
#include "Orvex-FullLine.h"
#include "Orvex-GL.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"

namespace Orvex {

namespace {

// The texel the lines sample: (41, 30) of the atlas, in the bottom-based t.
const float LINE_S = 0.0400390625f;  // 41 / 1024
// Row 30 from the top of 1,024 rows is row 1023 - 30 = 993 counted from the bottom.
const float LINE_T = 0.9697265625f;  // 993 / 1024

}  // namespace

// The location is looked up once, here. Without a shader it is -1, a location for which
// glUniformMatrix4fv silently does nothing.
LineDrawer::LineDrawer(Renderer* r, Shader* shader)
    : renderer(r), uniformLocation(shader ? shader->getUniformIDFromName("supermatrix") : -1) {}

LineDrawer::~LineDrawer() {
    if (buffersNeeded) return;
    // A vertex array dies with its context, and its number may since name another object in the
    // new one, so it is deleted only in the context that made it. Binding 0 first keeps the cached
    // binding from naming a deleted array.
    if (contextGeneration == GL::ContextGeneration()) {
        GL::BindVertexArray(0);
        GL::DeleteVertexArray(vertexArray);
    }
    glDeleteBuffers(1, &vertexBuffer);
}

void LineDrawer::addPoint(float x, float y) {
    // The limit keeps the writes inside the array: 1820 points of 9 floats take 16,380 of its
    // 16,384 places.
    if (pointCount >= MAX_POINTS) {
        if (!overflowLogged) {
            char line[80];
            std::snprintf(line, sizeof line,
                          "LineDrawer: full at %i points, dropping what does not fit\n", MAX_POINTS);
            sayFullLine(line);
        }
        overflowLogged = true;
        return;
    }
    float* p = &points[floatCount];
    // In layout order: position (x, y, 0), opaque cyan (0, 1, 1, 1), then the texture coordinates.
    const float point[FLOATS_PER_POINT] = {x, y, 0, 0, 1, 1, 1, LINE_S, LINE_T};
    for (int i = 0; i < FLOATS_PER_POINT; ++i) p[i] = point[i];
    ++pointCount;
    floatCount += FLOATS_PER_POINT;
}

// GL_LINES shares no points between segments, so n segments add 2n points: n = 4 adds 8, and an
// empty list has room for 910 segments. The end of one segment and the start of the next come from
// the same expression, so they meet exactly.
void LineDrawer::addCircle(float cx, float cy, float r, unsigned n) {
    if (n == 0) return;
    const float step = float(6.283185307179586 / double(n));
    for (unsigned j = 0; j < n; ++j) {
        const float a = float(j) * step;
        const float b = float(j + 1) * step;
        addPoint(float(cx + r * std::cos(double(a))), float(cy + r * std::sin(double(a))));
        addPoint(float(cx + r * std::cos(double(b))), float(cy + r * std::sin(double(b))));
    }
}

// Empties the list in memory only; draw() goes on showing the uploaded points until the next
// recalculate().
void LineDrawer::clear() {
    pointCount = 0;
    floatCount = 0;
    overflowLogged = false;
}

static_assert(LineDrawer::FLOATS_PER_POINT == GL::FLOAT_VERTEX_FLOATS,
              "a point is one float vertex");

void LineDrawer::recalculate() {
    if (!OpenGL2()) return;
    if (buffersNeeded) {
        vertexArray = GL::GenVertexArray();
        glGenBuffers(1, &vertexBuffer);
        contextGeneration = GL::ContextGeneration();
        buffersNeeded = false;
    } else if (contextGeneration != GL::ContextGeneration()) {
        vertexArray = GL::GenVertexArray();  // the old array belonged to the old context
        contextGeneration = GL::ContextGeneration();
    }
    GL::BindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pointCount) * FLOATS_PER_POINT * sizeof(float), points,
                 GL_STATIC_DRAW);
    // The attribute pointers refer to the buffer bound at this moment and are recorded in the
    // bound vertex array, so both must be bound before this call and released after it.
    GL::SetFloatVertexAttributes();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    GL::BindVertexArray(0);
    uploadedPoints = pointCount;
    tellDrawSubmission("line points", points, sizeof(float) * size_t(floatCount));
}

void LineDrawer::draw() {
    if (!OpenGL2() || buffersNeeded) return;
    // The context changed after the last upload: the vertex buffer is kept and only the array with
    // its attribute pointers is made again.
    if (contextGeneration != GL::ContextGeneration()) {
        vertexArray = GL::GenVertexArray();
        contextGeneration = GL::ContextGeneration();
        GL::BindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        GL::SetFloatVertexAttributes();
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    const VirtualRenderTarget target =
        renderer ? renderer->getVirtualRenderTarget() : VirtualRenderTarget();
    uniformBlock[0] = 0;
    uniformBlock[1] = 0;
    uniformBlock[2] = float(target.virtualWidth);
    uniformBlock[3] = float(target.virtualHeight);
    glUniformMatrix4fv(uniformLocation, 1, GL_FALSE, uniformBlock);
    // The record is built only when something listens, which spares the copy on ordinary draws.
    if (drawSubmissionsHeard()) {
        LinesDrawRecord record{drawPlace(target), uploadedPoints, {}};
        std::copy(uniformBlock, uniformBlock + 16, record.uniform);
        tellDrawSubmission("lines draw", &record, sizeof record);
    }
    GL::BindVertexArray(vertexArray);
    // The buffer holds what the last recalculate uploaded, no more.
    glDrawArrays(GL_LINES, 0, uploadedPoints);
}

}  // namespace Orvex
