// Orvex::Sprite: frame bookkeeping, the three draw paths (class-wide batch,
// OpenGL 2 with one vertex array and buffer per frame, OpenGL 1 with client
// arrays) and the class-wide batch switches.
// Depends on Orvex-Renderer, Orvex-Texture, Orvex-Shader, Orvex-SpriteBatch, Orvex-GL.
#include "Orvex-Sprite.h"

#include <algorithm>
#include <cstdio>

#include "Orvex-DrawSubmission.h"
#include "Orvex-GL.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "Orvex-SpriteBatch.h"
#include "Orvex-Texture.h"

// The OpenGL 2 path subtracts this pair from the position and adds the STATIC pair. The OpenGL 1
// corners use the STATIC pair alone, and the batch path uses neither.
int SUPER_XOFFSET = 0;
int SUPER_YOFFSET = 0;

namespace Orvex {

SpriteBatch* Sprite::static_batch = nullptr;
bool Sprite::static_batching = false;
int Sprite::STATICXOFFSET = 0;
int Sprite::STATICYOFFSET = 0;
Shader* Sprite::spriteShader = nullptr;

namespace {

const int FLOATS_PER_VERTEX = GL::FLOAT_VERTEX_FLOATS;
// Six vertices of nine 4-byte floats: position (3), colour (4), texture coordinates (2).
const int VBO_BYTES = 6 * FLOATS_PER_VERTEX * sizeof(float);  // 216

}  // namespace

// openGL2 is settled first because setSubimageCount(1) at the end creates GL objects only when it
// is set. A GL context must therefore be current on that path.
Sprite::Sprite(Renderer* r) {
    static_batching = false;
    openGL2 = OpenGL2() || (r && r->getGLVersion() == 2);
    if (openGL2) {
        // The location is read once, here, so spriteShader has to be set before sprites are made.
        // With -1, OpenGL silently ignores the uniform upload in drawOpenGL2().
        uniformLocation = spriteShader ? spriteShader->getUniformIDFromName("supermatrix") : -1;
        // Corners in the order top left, top right, bottom left, bottom right. On OpenGL 2 these
        // never change; position, size and scale travel in the uniform block instead.
        const float unitQuad[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
        std::copy(unitQuad, unitQuad + 12, vertices);
        std::fill(vertexColors, vertexColors + 16, 1.0f);
        contextGeneration = GL::ContextGeneration();
    } else {
        std::fill(vertexColorBytes, vertexColorBytes + 16, 255);
    }
    renderer = r;
    setSubimageCount(1);
}

Sprite::~Sprite() {}

void Sprite::makeFrameObjects(unsigned frame) {
    const unsigned vao = GL::GenVertexArray();
    GL::BindVertexArray(vao);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // This mainly reserves the size: whatever the scratch array holds goes up, and since a new
    // frame starts out marked, its first OpenGL 2 draw replaces the contents.
    glBufferData(GL_ARRAY_BUFFER, VBO_BYTES, bufferScratch, GL_STATIC_DRAW);
    // Attribute pointers record the array buffer bound at the time they are set, so the vertex
    // array and the buffer are both bound before this call.
    GL::SetFloatVertexAttributes();
    GL::BindVertexArray(0);
    frameVertexArrays[frame] = vao;
    frameBuffers[frame] = buffer;
}

// Growing keeps the existing frames and gives new ones an empty rectangle, a mark and, on OpenGL
// 2, their own GL objects. Shrinking frees the GL objects of the dropped frames before the lists
// holding their names are cut.
void Sprite::setSubimageCount(unsigned n) {
    if (n == 0) n = 1;  // a sprite always has a frame to draw
    const unsigned old = frameCount;
    if (openGL2 && n < old) {
        // Unbind first: the cache would otherwise keep a deleted name.
        GL::BindVertexArray(0);
        const bool sameContext = contextGeneration == GL::ContextGeneration();
        for (unsigned f = n; f < old; ++f) {
            // Vertex arrays belong to one context, so after a context change the stored names
            // could denote someone else's arrays. Buffers are shared between the contexts and are
            // deleted either way.
            if (sameContext) GL::DeleteVertexArray(frameVertexArrays[f]);
            GLuint buffer = frameBuffers[f];
            glDeleteBuffers(1, &buffer);
        }
    }
    frameU.resize(n, 0.0f);
    frameV.resize(n, 0.0f);
    frameW.resize(n, 0.0f);
    frameH.resize(n, 0.0f);
    frameMarks.resize(n, true);
    texCoords.resize(size_t(n) * 8, 0.0f);
    if (openGL2) {
        frameVertexArrays.resize(n, 0);
        frameBuffers.resize(n, 0);
        for (unsigned f = old; f < n; ++f) makeFrameObjects(f);
    }
    frameCount = n;
    // Keeps the active frame in range after shrinking: frame 7 with 3 frames left becomes 7 % 3 =
    // 1.
    if (activeFrame >= int(n)) activeFrame %= int(n);
}

void Sprite::setActiveSubimage(int i) {
    const int n = int(frameCount);
    // Wraps both ways. C++ keeps the sign in %, hence the added n: with 4 frames, -1 gives (-1 +
    // 4) % 4 = 3, and 5 gives 1.
    activeFrame = ((i % n) + n) % n;
}

// Pixels become fractions of the texture size, so the texture must be set first. In a
// 256-pixel-wide texture, px 64 and w 32 are stored as 0.25 and 0.125. Setting a texture of
// another size later does not rescale them.
void Sprite::setSubrectPixels(int frame, int px, int py, int w, int h) {
    if (!texture) {
        printf("Sprite::setSubrectPixels: no texture set\n");
        return;
    }
    const float tw = float(texture->getWidth());
    const float th = float(texture->getHeight());
    setSubrect(frame, float(px) / tw, float(py) / th, float(w) / tw, float(h) / th);
}

void Sprite::setSubrectPixels(int frame, Rectangle<int> r) {
    setSubrectPixels(frame, r.x, r.y, r.width, r.height);
}

Rectangle<int> Sprite::getSubrectPixels(int frame) const {
    if (!texture) return Rectangle<int>();
    const float tw = float(texture->getWidth());
    const float th = float(texture->getHeight());
    return Rectangle<int>(int(frameU[frame] * tw), int(frameV[frame] * th), int(frameW[frame] * tw),
                          int(frameH[frame] * th));
}

// frame must lie in 0 to the subimage count minus 1; it is not wrapped as in setActiveSubimage().
// The mark defers the work to the next draw of that frame.
void Sprite::setSubrect(int frame, float u, float v, float w, float h) {
    frameU[frame] = u;
    frameV[frame] = v;
    frameW[frame] = w;
    frameH[frame] = h;
    frameMarks[frame] = true;
}

Rectangle<float> Sprite::getSubrect(int frame) const {
    return Rectangle<float>(frameU[frame], frameV[frame], frameW[frame], frameH[frame]);
}

void Sprite::setTexU(int frame, float value) {
    frameU[frame] = value;
    frameMarks[frame] = true;
}
void Sprite::setTexV(int frame, float value) {
    frameV[frame] = value;
    frameMarks[frame] = true;
}
void Sprite::setTexW(int frame, float value) {
    frameW[frame] = value;
    frameMarks[frame] = true;
}
void Sprite::setTexH(int frame, float value) {
    frameH[frame] = value;
    frameMarks[frame] = true;
}

// On OpenGL 1 the corners are computed on the CPU, so geometry setters mark them.
void Sprite::setGeometry(float& field, float value) {
    field = value;
    // On OpenGL 2 the buffer holds only a unit quad and these fields are read anew at each draw,
    // so nothing needs marking.
    verticesMarked = verticesMarked || !openGL2;
}
void Sprite::setX(float value) { setGeometry(x, value); }
void Sprite::setY(float value) { setGeometry(y, value); }
// Drops the fraction toward zero, so 10.9 becomes 10 and -0.5 becomes 0. setX() and setY() keep
// it.
void Sprite::setPosition(float px, float py) {
    setX(float(int(px)));
    setY(float(int(py)));
}
void Sprite::setScaleX(float value) { setGeometry(scaleX, value); }
void Sprite::setScaleY(float value) { setGeometry(scaleY, value); }
void Sprite::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}
void Sprite::setWidth(float value) { setGeometry(width, value); }
void Sprite::setHeight(float value) { setGeometry(height, value); }
void Sprite::setSize(float w, float h) {
    setWidth(w);
    setHeight(h);
}
void Sprite::setXOffset(float value) { setGeometry(xOffset, value); }
void Sprite::setYOffset(float value) { setGeometry(yOffset, value); }
void Sprite::setOffset(float ox, float oy) {
    setXOffset(ox);
    setYOffset(oy);
}
void Sprite::setRotation(float value) { setGeometry(rotation, value); }

void Sprite::markAllFrames() { std::fill(frameMarks.begin(), frameMarks.end(), true); }
// A frame's vertices change only with its rectangle or the flips, so setting
// the flip a sprite already has (draw_sprite clears both on every call)
// marks nothing.
void Sprite::setFlipX(bool on) {
    if (flipX == on) return;
    flipX = on;
    markAllFrames();
}
void Sprite::setFlipY(bool on) {
    if (flipY == on) return;
    flipY = on;
    markAllFrames();
}

void Sprite::setColor(unsigned argb) {
    color = argb;
    // Alpha is the top byte: 0x80FF0000 gives a = 128, r = 255, g = 0, b = 0.
    const unsigned char a = argb >> 24 & 0xFF, r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF,
                        b = argb & 0xFF;
    if (openGL2) {
        red = r / 255.0f;
        green = g / 255.0f;
        blue = b / 255.0f;
        colorAlpha = a / 255.0f;
    } else {
        // OpenGL 1 reads a colour per vertex, so all four corners get the same one, in RGBA byte
        // order.
        for (int corner = 0; corner < 4; ++corner) {
            vertexColorBytes[corner * 4 + 0] = r;
            vertexColorBytes[corner * 4 + 1] = g;
            vertexColorBytes[corner * 4 + 2] = b;
            vertexColorBytes[corner * 4 + 3] = a;
        }
    }
}

void Sprite::setColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    setColor(unsigned(a) << 24 | unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b));
}

// This alpha is separate from the one in the colour. On OpenGL 1 the call changes nothing, and
// transparency there comes from the colour's top byte.
void Sprite::setAlpha(float value) {
    if (openGL2) alpha = value;
}

float Sprite::getAlpha() const { return openGL2 ? alpha : 0.0f; }

// All four edges are inclusive, hence the + 1: left 2 and right 5 cover 4 pixels.
void Sprite::setBoundingBox(int left, int right, int top, int bottom) {
    boundingBox = Rectangle<int>(left, top, right - left + 1, bottom - top + 1);
}

// The box is relative to the sprite's position, with the offset point as its origin. Position,
// scale and flips are not applied.
Hitbox Sprite::getHitbox() const {
    return Hitbox(int(float(boundingBox.x) - xOffset), int(float(boundingBox.y) - yOffset),
                  boundingBox.width, boundingBox.height);
}

void Sprite::recalculate(unsigned kind) {
    if (!openGL2) return;
    if (kind == RECALC_TEXTURE)
        recalculateTextureCoords();
    else if (kind == RECALC_VBO)
        recalculateVBO();
    else if (kind == RECALC_VERTEX)
        printf("THIS ISN'T NEEDED. YES!\n");
}

// Works on the active frame only. A flip swaps the two edges, and v is turned over because the
// stored rectangle counts from the top. For u 0.25, v 0, w 0.5, h 0.25 the result is left 0.25,
// right 0.75, top 1, bottom 0.75; flipX makes left 0.75 and right 0.25.
void Sprite::recalculateTextureCoords() {
    const int f = activeFrame;
    const float u = frameU[f], v = frameV[f], w = frameW[f], h = frameH[f];
    const float left = flipX ? u + w : u;
    const float right = flipX ? u : u + w;
    const float top = flipY ? v + h : v;
    const float bottom = flipY ? v : v + h;
    float* t = &texCoords[size_t(f) * 8];
    const float corners[8] = {left, 1 - top, right, 1 - top, left, 1 - bottom, right, 1 - bottom};
    std::copy(corners, corners + 8, t);
}

// Interleaves corners, white and texture coordinates for the active frame and uploads them. It
// reads texCoords, so recalculateTextureCoords() has to run first when the rectangle or a flip has
// changed.
void Sprite::recalculateVBO() {
    if (!openGL2) return;
    const int f = activeFrame;
    static const int order[6] = {0, 1, 2, 1, 2, 3};  // TL, TR, BL, TR, BL, BR
    for (int i = 0; i < 6; ++i) {
        const int c = order[i];
        float* out = &bufferScratch[i * FLOATS_PER_VERTEX];
        std::copy(&vertices[c * 3], &vertices[c * 3] + 3, out);
        std::copy(&vertexColors[c * 4], &vertexColors[c * 4] + 4, out + 3);
        out[7] = texCoords[size_t(f) * 8 + c * 2];
        out[8] = texCoords[size_t(f) * 8 + c * 2 + 1];
    }
    GL::BindVertexArray(frameVertexArrays[f]);
    glBindBuffer(GL_ARRAY_BUFFER, frameBuffers[f]);
    glBufferData(GL_ARRAY_BUFFER, VBO_BYTES, bufferScratch, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    GL::BindVertexArray(0);
}

// Turns virtual pixels into clip space, where x runs from -1 to 1 and y points up. With a virtual
// width of 320, x 160, width 32, scale 1 and no offsets, left is 160 * 2 / 320 - 1 = 0 and right
// is 0.2. Scaling is done around the offset point. Without a renderer there is no virtual size,
// and the old corners stay.
void Sprite::recalculateVertices() {
    if (openGL2 || !renderer) return;
    const VirtualRenderTarget target = renderer->getVirtualRenderTarget();
    const float vw = float(target.virtualWidth), vh = float(target.virtualHeight);
    const float X = float(STATICXOFFSET) + x, Y = float(STATICYOFFSET) + y;
    const float left = (X - xOffset * scaleX) * 2 / vw - 1;
    const float right = (X + (width - xOffset) * scaleX) * 2 / vw - 1;
    const float top = 1 - (Y - yOffset * scaleY) * 2 / vh;
    const float bottom = 1 - (Y + (height - yOffset) * scaleY) * 2 / vh;
    const float quad[12] = {left, top, 0, right, top, 0, left, bottom, 0, right, bottom, 0};
    std::copy(quad, quad + 12, vertices);
}

void Sprite::draw() {
    // Between BeginBatch() and EndBatch() nothing is drawn here; the quad is only handed to the
    // batch, in virtual pixels and with the colour and alpha of this moment.
    if (static_batching && static_batch) {
        const int f = activeFrame;
        float u = frameU[f], v = frameV[f], w = frameW[f], h = frameH[f];
        // A flip is expressed as a start at the far edge with a negative size: u 0.25, w 0.5
        // becomes u 0.75, w -0.5.
        if (flipX) {
            u += w;
            w = -w;
        }
        if (flipY) {
            v += h;
            h = -h;
        }
        static_batch->pushsprite(x - xOffset * scaleX, y - yOffset * scaleY,
                                 x + (width - xOffset) * scaleX, y + (height - yOffset) * scaleY,
                                 color, alpha, u, v, w, h);
        return;
    }
    if (openGL2)
        drawOpenGL2();
    else
        drawOpenGL1();
}

// Called at the start of each OpenGL 2 draw; it usually ends at the comparison. After a change it
// rebuilds all frames at once, because a single generation number covers the whole sprite.
void Sprite::rebuildVertexArraysIfContextChanged() {
    const unsigned generation = GL::ContextGeneration();
    if (generation == contextGeneration) return;
    // The old names belonged to the old context; the buffers are shared.
    for (unsigned f = 0; f < frameCount; ++f) {
        const unsigned vao = GL::GenVertexArray();
        GL::BindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, frameBuffers[f]);
        GL::SetFloatVertexAttributes();
        frameVertexArrays[f] = vao;
    }
    // The array buffer binding is not part of a vertex array's state, so clearing it leaves the
    // last array intact.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    GL::BindVertexArray(0);
    contextGeneration = generation;
}

void Sprite::drawOpenGL2() {
    rebuildVertexArraysIfContextChanged();
    const int f = activeFrame;
    // Only the frame about to be drawn is refreshed. Other marked frames wait for their turn, so a
    // flip on a sprite with many frames costs one upload per frame actually shown.
    if (frameMarks[f]) {
        recalculateTextureCoords();
        recalculateVBO();
        frameMarks[f] = false;
        verticesMarked = false;
    }
    const VirtualRenderTarget target =
        renderer ? renderer->getVirtualRenderTarget() : VirtualRenderTarget();
    // The matrix is just a carrier for 16 packed floats, not a transform. Position and offset are
    // cut to whole pixels, so x 10.7 draws at 10, while scale and size keep their fractions.
    uniformBlock[0] = float(int(x) + STATICXOFFSET - SUPER_XOFFSET);
    uniformBlock[1] = float(int(y) + STATICYOFFSET - SUPER_YOFFSET);
    uniformBlock[2] = float(int(xOffset));
    uniformBlock[3] = float(int(yOffset));
    uniformBlock[4] = scaleX;
    uniformBlock[5] = scaleY;
    uniformBlock[6] = width;
    uniformBlock[7] = height;
    uniformBlock[8] = float(target.virtualWidth);
    uniformBlock[9] = float(target.virtualHeight);
    uniformBlock[10] = 0;
    uniformBlock[11] = alpha;
    uniformBlock[12] = red;
    uniformBlock[13] = green;
    uniformBlock[14] = blue;
    uniformBlock[15] = 1;
    // Uniforms go to the program in use, so the sprite shader has to be bound before draw().
    glUniformMatrix4fv(uniformLocation, 1, GL_FALSE, uniformBlock);
    if (drawSubmissionsHeard()) {
        // The frame's buffer holds the unit quad, white, and these coordinates.
        SpriteDrawRecord record{drawPlace(target), f, {}, {}};
        std::copy(uniformBlock, uniformBlock + 16, record.uniform);
        std::copy(&texCoords[size_t(f) * 8], &texCoords[size_t(f) * 8] + 8, record.textureCoords);
        tellDrawSubmission("sprite", &record, sizeof record);
    }
    GL::BindVertexArray(frameVertexArrays[f]);
    // As a strip, the six vertices TL, TR, BL, TR, BL, BR form four triangles. The middle two
    // repeat a corner and have no area, which leaves TL-TR-BL and TR-BL-BR, the two halves of the
    // quad.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 6);
}

void Sprite::drawOpenGL1() {
    const int f = activeFrame;
    if (verticesMarked) recalculateVertices();
    if (frameMarks[f]) recalculateTextureCoords();
    // These pointers refer to the sprite's own memory, which OpenGL reads during glDrawArrays, so
    // the arrays must be up to date by then. Four corners are enough for a strip.
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, &texCoords[size_t(f) * 8]);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, vertexColorBytes);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// The order is BeginBatch(), the sprites' draw() calls, EndBatch(), then RenderBatch(). Without a
// batch object the switch stays off and sprites draw directly.
void Sprite::BeginBatch() {
    if (!static_batch) return;
    static_batching = true;
    static_batch->clear();
}

void Sprite::EndBatch() {
    if (!static_batch) return;
    // From here on draw() goes straight to OpenGL again; the collected quads appear only with
    // RenderBatch().
    static_batching = false;
    static_batch->update();
}

void Sprite::RenderBatch() {
    if (static_batch) static_batch->render();
}

}  // namespace Orvex
