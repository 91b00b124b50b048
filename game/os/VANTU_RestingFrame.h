// A frame of the shell rests: it is drawn only when it differs from the
// frame the window shows. While the frame is made, its drawing steps (clears,
// the glyph batch's uploads and draws) are kept, each with the GL state it
// runs in and the vertices it uploads, and run at the frame's end through the
// same batch. When the steps, their states and the vertices equal those of
// the frame last drawn, the window already shows this frame: nothing is drawn
// or copied again. Everything else of the frame (taps, counters, the app's
// run) runs as before.
//
// Skipping a frame equal to the one shown leaves the window as drawing it
// would: the window is cleared whole every frame, so what it shows depends
// on the steps alone and on the offscreen target the app layer is drawn into,
// which is never cleared. A draw into that target repeated on what it drew
// before changes nothing when each of its fragments is opaque or fully clear
// (every texel the shell samples is, see the atlas test); a frame that draws
// a vertex of any other alpha into a target (a random colour's 0xFE) blends
// onto what lies under it, and is drawn every frame.
#pragma once

#include <cstdint>
#include <vector>

#include "Orvex-GL.h"
#include "Orvex-Renderer.h"
#include "Orvex-SpriteBatch.h"

class RestingFrame {
public:
    // Even an unchanged desktop is drawn again after this many resting
    // frames, in case the window system lost what the window showed: one
    // frame in every 30, at least once a second at 30 frames a second.
    static constexpr int REDRAW_AFTER = 29;

    // An app's frames are told to the draw-submission listener as they are
    // made (tellAsMade) and their replay is not, so that the listener hears
    // the same of each frame, drawn or resting, as when it was drawn at once.
    // The desktop's are told as the replay draws them.
    void start(bool defer, bool tellAsMade = false);
    // Nothing on screen is known any more (an app's frame, the world).
    void forget();
    void clear(GLbitfield mask);
    // The batch is the caller's (the shell's own); the replay runs through it
    // and leaves it holding the vertices it held.
    void updateBatch(Orvex::SpriteBatch* batch);
    void renderBatch(Orvex::SpriteBatch* batch);
    // Draws what was kept and everything after it at once (an app starting
    // in the middle of the frame may draw itself).
    void flush();
    // The frame's end: draws it, or answers true when it equals the frame shown.
    bool finish();

private:
    struct State {
        Orvex::VirtualRenderTarget target;
        GLint viewport[4];
        GLint scissor[4];
        GLint framebuffer;
        GLint texture;
        GLint program;
        GLint blendSource;
        GLint blendDestination;
        GLfloat clearColor[4];
    };
    struct Step {
        enum Kind : int32_t { Clear, Upload, Draw } kind;
        State state;  // clears and draws
        GLbitfield mask;
        uint32_t firstVertex, vertexCount;  // uploads, in the frame's vertices
    };
    // Frames are compared byte for byte: no padding may differ between them.
    static_assert(sizeof(State) ==
                      sizeof(Orvex::VirtualRenderTarget) + 13 * 4 + 4 * sizeof(GLfloat),
                  "resting frame state has no padding");
    static_assert(sizeof(Step) == 4 + sizeof(State) + sizeof(GLbitfield) + 8,
                  "resting frame step has no padding");
    struct Frame {
        std::vector<Step> steps;
        std::vector<Orvex::BatchVertex> vertices;
        bool blends = false;  // a vertex neither opaque nor clear drawn into a target
        void clear();
        bool operator==(const Frame& other) const;
    };

    static State capture();
    static void apply(const State& s);
    static void load(Orvex::SpriteBatch* batch, const Orvex::BatchVertex* vertices, size_t count);
    void replay();

    static bool blends(const Orvex::BatchVertex* vertices, size_t count);

    bool deferring = false;
    bool tellingAsMade = false;
    uint32_t lastUploadFirst = 0, lastUploadCount = 0;  // in made.vertices
    bool shownKnown = false;
    int framesResting = 0;
    Frame made;
    Frame shown;
    Orvex::SpriteBatch* batch = nullptr;        // the shell's, as last handed in
    std::vector<Orvex::BatchVertex> batchHeld;  // its vertices across a replay
};
