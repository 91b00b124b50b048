// Orvex::LineDrawer: a list of line segments (point pairs) with a circle
// generator, drawn as GL lines through the caller's current shader
// ("supermatrix"); points are logical pixels of the current virtual render
// target. OpenGL 2 only. Holds at most 1,820 points: more are dropped with
// one log line until cleared. Depends on Orvex-Renderer, Orvex-Shader, Orvex-GL.
#pragma once

namespace Orvex {

class Renderer;
class Shader;

class LineDrawer {
public:
    static const int MAX_POINTS = 1820;
    static const int FLOATS_PER_POINT = 9;

    LineDrawer(Renderer* renderer, Shader* shader);
    ~LineDrawer();
    LineDrawer(const LineDrawer&) = delete;
    LineDrawer& operator=(const LineDrawer&) = delete;

    void addPoint(float x, float y);
    void addCircle(float cx, float cy, float r, unsigned n);
    void clear();
    void recalculate();
    void draw();

    int getPointCount() const { return pointCount; }
    int getFloatCount() const { return floatCount; }
    const float* getPoints() const { return points; }
    int getUniformLocation() const { return uniformLocation; }

private:
    bool buffersNeeded = true;
    Renderer* renderer;
    int pointCount = 0;
    int floatCount = 0;
    int uploadedPoints = 0;  // points in the GPU buffer
    float points[16384] = {};
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned contextGeneration = 0;
    int uniformLocation = -1;
    float uniformBlock[16] = {};
    bool overflowLogged = false;
};

}  // namespace Orvex
