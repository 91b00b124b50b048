// Orvex::SpriteBatch: 36,000 coloured, textured vertices (6,000 quads) in
// logical pixels, filled during a frame and drawn with one call: OpenGL 2
// through the caller's shader ("supermatrix"), OpenGL 1 through client arrays
// and a glm matrix. Pushes past the capacity are dropped, one log line a fill.
// Also CHECK_GL_ERROR. Depends on Orvex-Renderer, Orvex-Quicky, Orvex-GL.
#pragma once

namespace Orvex {

struct VirtualRenderTarget;

#pragma pack(push, 1)
struct BatchVertex {
    float x, y, z;
    unsigned char r, g, b, a;
    float s, t;
};
#pragma pack(pop)
static_assert(sizeof(BatchVertex) == 24, "batch vertex record is 24 bytes");

class SpriteBatch {
public:
    static const int CAPACITY = 36000;

    explicit SpriteBatch(unsigned uniformLocation);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    void pushsprite(float x1, float y1, float x2, float y2, unsigned argb, float alpha, float u,
                    float v, float w, float h);
    void pushvertex(float x, float y, float z, unsigned argb, float u, float v);
    void pushvertex(float x, float y, float z, unsigned char r, unsigned char g, unsigned char b,
                    unsigned char a, float u, float v);
    void replaceUV(unsigned index, float u, float v);
    void clear();
    // Takes back the vertices from `count` on (a caller undoing what it appended).
    void dropFrom(int count);
    void update();
    void render();
    // What update() and a render() of `count` uploaded vertices into the
    // current target tell the draw-submission listener, told without
    // uploading or drawing (OpenGL 2): for a frame kept to be drawn later,
    // or not at all, that the listener still hears as it is made.
    void tellUpdate() const;
    void tellRender(int count);

    int getVertexCount() const { return vertexCount; }
    const BatchVertex* getVertices() const { return vertices; }
    const float* getUniformBlock() const { return uniformBlock; }
    int getUniformLocation() const { return uniformLocation; }

private:
    void makeVertexArray();
    void sayFull();  // once a fill
    void tellDraw(const VirtualRenderTarget& target, int count) const;  // to the listener
    void fitUniformTo(const VirtualRenderTarget& target);  // its logical size

    int uniformLocation;
    float uniformBlock[16] = {};
    unsigned vertexBuffer = 0;
    unsigned vertexArray = 0;
    unsigned contextGeneration = 0;
    BatchVertex* vertices;
    int vertexCount = 0;
    int uploadedCount = 0;  // vertices in the GPU buffer
    bool openGL2 = false;
    bool overflowLogged = false;
};

}  // namespace Orvex

// Prints the tag and the pending GL error, if any.
void CHECK_GL_ERROR(const char* tag);
