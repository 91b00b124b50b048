// What the engine tells a listener of each draw and of each change of the
// screen's clear colour or blend function: a name and a record of plain
// 4-byte fields (no pointers, no padding), so that a test can hash or print
// them. Null by default: a draw then costs one pointer test. Main thread only.
// Depends on nothing: Orvex-Renderer fills in where a draw lands (drawPlace).
#pragma once

#include <cstddef>

namespace Orvex {

// what: one of the names below; bytes: its record (or array of records).
extern void (*draw_submission_listener)(const char* what, const void* bytes, size_t size);

// Where a draw lands: the virtual render target and the bound 2D texture.
struct DrawPlace {
    int x, y, width, height, virtualWidth, virtualHeight;
    int texture;
};

// "batch vertices": BatchVertex[n], as uploaded (OpenGL 1: as drawn).
// "batch draw":
struct BatchDrawRecord {
    DrawPlace place;
    int vertexCount;
    float uniform[16];
};
// "sprite": one sprite drawn on its own (OpenGL 2).
struct SpriteDrawRecord {
    DrawPlace place;
    int frame;
    float uniform[16];
    float textureCoords[8];
};
// "line points": float[n * 9], as uploaded.
// "lines draw":
struct LinesDrawRecord {
    DrawPlace place;
    int pointCount;
    float uniform[16];
};
// "clear colour": float[4] (red, green, blue, alpha).
// "blend": unsigned[2] (source and destination factors).

inline bool drawSubmissionsHeard() { return draw_submission_listener != nullptr; }
inline void tellDrawSubmission(const char* what, const void* bytes, size_t size) {
    if (draw_submission_listener) draw_submission_listener(what, bytes, size);
}

}  // namespace Orvex
