// Orvex::Sprite: a quad showing one of several frames cut from one texture,
// with position, origin offset, scale, tint, alpha, flips and bounding box.
// Drawn into the class-wide batch while it is open, else on the path fixed at
// construction: OpenGL 2 (a vertex array per frame, made anew in a new GL
// context) or OpenGL 1 (client arrays). Depends on Orvex-Renderer,
// Orvex-Texture, Orvex-SpriteBatch. Frame indexes are not range-checked.
#pragma once

#include <vector>

#include "Orvex-Geometry.h"
#include "Orvex-Hitbox.h"

namespace Orvex {

class Renderer;
class Texture;
class Shader;
class SpriteBatch;

class Sprite {
public:
    static const unsigned RECALC_VERTEX = 16;
    static const unsigned RECALC_TEXTURE = 256;
    static const unsigned RECALC_VBO = 4096;

    explicit Sprite(Renderer* renderer);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    void setSubimageCount(unsigned n);
    unsigned getSubimageCount() const { return frameCount; }
    void setActiveSubimage(int i);
    int getActiveSubimage() const { return activeFrame; }

    void setTexture(Texture* t) { texture = t; }
    Texture* getTexture() const { return texture; }

    void setSubrectPixels(int frame, int x, int y, int w, int h);
    void setSubrectPixels(int frame, Rectangle<int> r);
    Rectangle<int> getSubrectPixels(int frame) const;
    void setSubrect(int frame, float u, float v, float w, float h);
    Rectangle<float> getSubrect(int frame) const;
    void setTexU(int frame, float value);
    void setTexV(int frame, float value);
    void setTexW(int frame, float value);
    void setTexH(int frame, float value);
    float getTexU(int frame) const { return frameU[frame]; }
    float getTexV(int frame) const { return frameV[frame]; }
    float getTexW(int frame) const { return frameW[frame]; }
    float getTexH(int frame) const { return frameH[frame]; }

    void setX(float value);
    void setY(float value);
    float getX() const { return x; }
    float getY() const { return y; }
    void setPosition(float px, float py);
    void setScaleX(float value);
    void setScaleY(float value);
    void setScale(float sx, float sy);
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    void setWidth(float value);
    void setHeight(float value);
    void setSize(float w, float h);
    float getWidth() const { return width; }
    float getHeight() const { return height; }
    void setXOffset(float value);
    void setYOffset(float value);
    void setOffset(float ox, float oy);
    float getXOffset() const { return xOffset; }
    float getYOffset() const { return yOffset; }
    void setRotation(float value);
    float getRotation() const { return rotation; }

    void setFlipX(bool on);
    void setFlipY(bool on);
    bool getFlipX() const { return flipX; }
    bool getFlipY() const { return flipY; }

    void setColor(unsigned argb);
    void setColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    unsigned getColor() const { return color; }
    void setAlpha(float value);
    float getAlpha() const;

    void setBoundingBox(int left, int right, int top, int bottom);
    Hitbox getHitbox() const;

    void draw();

    void recalculate(unsigned kind);
    void recalculateVertices();
    void recalculateTextureCoords();
    void recalculateVBO();

    // Read-only views for tests and tools.
    bool isOpenGL2() const { return openGL2; }
    int getUniformLocation() const { return uniformLocation; }
    const float* getUniformBlock() const { return uniformBlock; }
    const float* getTextureCoords(int frame) const { return &texCoords[frame * 8]; }
    const float* getVertices() const { return vertices; }
    Rectangle<int> getBoundingBox() const { return boundingBox; }
    unsigned getFrameVertexArray(int frame) const { return frameVertexArrays[frame]; }
    unsigned getFrameBuffer(int frame) const { return frameBuffers[frame]; }

    // The class-wide batch.
    static void SetBatcher(SpriteBatch* batch) { static_batch = batch; }
    static SpriteBatch* GetBatcher() { return static_batch; }
    static void BeginBatch();
    static void EndBatch();
    static void RenderBatch();

    // The single-sprite shader whose "supermatrix" location new OpenGL 2
    // sprites record; the game program sets it right after building it.
    static void setSpriteShader(Shader* shader) { spriteShader = shader; }
    static Shader* getSpriteShader() { return spriteShader; }

    static SpriteBatch* static_batch;
    static bool static_batching;
    static int STATICXOFFSET;
    static int STATICYOFFSET;

private:
    void markAllFrames();
    // Sets one of the geometry's fields and marks the vertices to compute.
    void setGeometry(float& field, float value);
    void makeFrameObjects(unsigned frame);
    void drawOpenGL2();
    void drawOpenGL1();

    void rebuildVertexArraysIfContextChanged();

    static Shader* spriteShader;

    bool openGL2 = false;
    int uniformLocation = -1;
    float alpha = 1.0f;
    float uniformBlock[16] = {};
    Rectangle<int> boundingBox;
    Renderer* renderer = nullptr;
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    float xOffset = 0, yOffset = 0;
    float rotation = 0;
    int activeFrame = 0;
    unsigned frameCount = 0;
    Texture* texture = nullptr;
    std::vector<float> frameU, frameV, frameW, frameH;
    bool flipX = false, flipY = false;
    bool verticesMarked = false;
    std::vector<bool> frameMarks;
    float bufferScratch[6 * 9] = {};
    std::vector<unsigned> frameVertexArrays, frameBuffers;
    unsigned contextGeneration = 0;  // of the context the vertex arrays belong to
    float vertices[4 * 3] = {};
    std::vector<float> texCoords;  // 8 floats a frame
    float vertexColors[4 * 4] = {};
    unsigned color = 0xFFFFFFFFu;
    unsigned char vertexColorBytes[4 * 4] = {};
    float red = 1, green = 1, blue = 1, colorAlpha = 1;
};

}  // namespace Orvex

// Subtracted from the position on the OpenGL 2 direct path.
extern int SUPER_XOFFSET;
extern int SUPER_YOFFSET;
