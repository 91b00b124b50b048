// The desktop rests: its frame is drawn only when it differs from the frame
// the window shows. While the desktop's frame is made, its drawing steps
// (clears, the glyph batch's uploads and draws) are kept, each with the GL
// state it runs in and the vertices it uploads, and run at the frame's end.
// When those bytes equal the ones of the frame last drawn, the window
// already shows this frame: nothing is drawn or copied again. Everything
// else of the frame (taps, counters, the app list) runs as before. Apps draw
// as they like, so frames with an app are always drawn at once.
#pragma once

#include <vector>

#include "Orvex-GL.h"
#include "Orvex-Renderer.h"
#include "Orvex-SpriteBatch.h"

class RestingFrame {
public:
    void start(bool defer);
    // Nothing on screen is known any more (an app's frame, the world).
    void forget();
    void clear(GLbitfield mask);
    void updateBatch(Orvex::SpriteBatch* batch);
    void renderBatch(Orvex::SpriteBatch* batch);
    // Draws what was kept and everything after it at once (an app starting
    // in the middle of the frame may draw itself).
    void flush();
    // The frame's end: draws it, or answers true when it equals the frame shown.
    bool finish();

private:
    // Even an unchanged desktop is drawn again this often, in case the
    // window system lost what the window showed.
    static constexpr int REDRAW_AFTER = 30;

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
        enum Kind : int { Clear, Upload, Draw } kind;
        State state;
        GLbitfield mask;
        std::vector<Orvex::BatchVertex> vertices;
    };

    static State capture();
    static void apply(const State& s);
    void keep(Step step);
    void replay();

    bool deferring = false;
    int framesResting = 0;
    int uniformLocation = -1;
    std::vector<Step> steps;
    std::vector<unsigned char> print;
    std::vector<unsigned char> shown;
    // Made once and kept for the run, as the shell's own batch.
    Orvex::SpriteBatch* batch = nullptr;
};
