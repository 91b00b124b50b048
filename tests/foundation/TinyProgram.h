// A small program for shell and renderer tests: sets itself up as the game
// does (input manager with keyboard and mouse, renderer, title, 320 x 480
// centred), requests a scene in begin, and records what each update saw.
#pragma once

#include <string>
#include <vector>

#include "Orvex-GL.h"
#include "Orvex-InputManager.h"
#include "Orvex-Program.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "Orvex-Scene.h"

namespace tiny {

// Fills the current virtual render target with one colour.
inline void fill(float r, float g, float b) {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The engine's drawing state as the current context has it.
struct DrawingState {
    bool scissor = false, texture2D = false, blend = false;
    bool vertexArray = false, textureCoordArray = false, colorArray = false;
    GLint blendSource = 0, blendDestination = 0;
    GLint viewport[4] = {0, 0, 0, 0};

    static DrawingState current() {
        DrawingState s;
        s.scissor = glIsEnabled(GL_SCISSOR_TEST);
        s.texture2D = glIsEnabled(GL_TEXTURE_2D);
        s.blend = glIsEnabled(GL_BLEND);
        s.vertexArray = glIsEnabled(GL_VERTEX_ARRAY);
        s.textureCoordArray = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
        s.colorArray = glIsEnabled(GL_COLOR_ARRAY);
        glGetIntegerv(GL_BLEND_SRC, &s.blendSource);
        glGetIntegerv(GL_BLEND_DST, &s.blendDestination);
        glGetIntegerv(GL_VIEWPORT, s.viewport);
        return s;
    }

    // Every switch on, alpha blending, the viewport over a w x h window.
    bool isEngineStateFor(int w, int h) const {
        return scissor && texture2D && blend && vertexArray && textureCoordArray && colorArray &&
               blendSource == GL_SRC_ALPHA && blendDestination == GL_ONE_MINUS_SRC_ALPHA &&
               viewport[0] == 0 && viewport[1] == 0 && viewport[2] == w && viewport[3] == h;
    }
};

struct RedScene : Orvex::Scene {
    int begins = 0, updates = 0, ends = 0, renders = 0;
    void begin() override { ++begins; }
    void update() override { ++updates; }
    void render() override {
        ++renders;
        fill(1, 0, 0);
    }
    void end() override { ++ends; }
};

struct Frame {
    bool keyAPressed, keyADown, keyAReleased, buttonPressed;
    int mouseX, mouseY;
};

class TinyProgram : public Orvex::Program {
public:
    RedScene* scene0 = new RedScene();
    bool makeRenderer = true;
    bool enableKeyboard = true;
    std::vector<Frame> frames;

    // The game's program lasts until the process ends and frees nothing; a
    // test's ends with its test and takes what it made along: the renderer,
    // the input devices and the scene it holds (or scene0 when it never
    // began).
    ~TinyProgram() override {
        Orvex::Scene* current = getScene();
        Orvex::Scene* next = getNextScene();
        if (next != current) delete next;
        delete current;
        if (!began) delete scene0;
        delete renderer;
        delete inputManager;
    }

    void begin() override {
        began = true;
        auto* input = new Orvex::InputManager(this);
        input->initialize();
        if (enableKeyboard) input->setReceiveKeyboardUpdates(true);
        inputManager = input;
        if (makeRenderer) {
            renderer = new Orvex::Renderer(this, Orvex::OpenGL2() ? 2 : 1);
            renderer->resetVirtualRenderTarget();
            renderer->setTitle("VANTU Simulator v2.1");
            Orvex::Quicky_SetProgram(this);
            renderer->setDisplaySize(320, 480);
            renderer->centerDisplayOnScreen();
        } else {
            Orvex::Quicky_SetProgram(this);
        }
        setScene(scene0);
    }

    void update() override {
        Orvex::KeyboardInput* k = inputManager->getKeyboardState();
        Orvex::MouseInput* m = inputManager->getMouseState();
        frames.push_back(Frame{k->isKeyPressed(65), k->isKeyDown(65), k->isKeyReleased(65),
                               m->isButtonPressed(0), m->x(), m->y()});
        Orvex::Program::update();
    }

private:
    bool began = false;  // scene0 is the program's from then on
};

}  // namespace tiny
