// The programs' shared start-up. See StartingProgram.h.
#include "StartingProgram.h"

#include <cstdio>
#include <string>

#include "AllSprites.h"
#include "GM.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-GL.h"
#include "Orvex-InputManager.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "Orvex-ShaderBuilder.h"
#include "Orvex-Sprite.h"

namespace {

// Upright format, in the units setDisplaySize takes.
constexpr int FRAME_WIDTH = 320;
constexpr int FRAME_HEIGHT = 480;

// An empty shader (program 0) takes the place of one that cannot be built,
// as in a context without OpenGL 2.
Orvex::Shader* buildShader(const char* vertexFile, const char* fragmentFile, const char* failure,
                           bool failureEndsLine) {
    const std::string vertexPath = QUORLSRESOURCE(vertexFile);
    const std::string fragmentPath = QUORLSRESOURCE(fragmentFile);
    Orvex::Shader* shader = Orvex::ShaderBuilder::BuildSpriteShader(vertexPath, fragmentPath);
    if (shader == nullptr) {
        shader = new Orvex::Shader();
        // puts ends the line and printf doesn't. With failureEndsLine off and shaderPrograms on,
        // the next message runs on: "megashader is nullprogram is 0".
        if (failureEndsLine)
            puts(failure);
        else
            printf("%s", failure);
    }
    return shader;
}

}  // namespace

// The order matters: sprites are loaded after the sprite shader is set and the renderer made, and
// the input manager is ready before the renderer.
void StartingProgram::startEngine(const char* title, const StartupLog& log) {
    Orvex::Program::begin();

    megaShader = buildShader("GRAPHICS/Shader.vsh", "GRAPHICS/Shader.fsh", "megashader is null",
                             log.failureEndsLine);
    megaProgramID = (int)megaShader->getProgramID();
    if (log.shaderPrograms) printf("program is %i\n", megaProgramID);
    Orvex::Sprite::setSpriteShader(megaShader);
    // The shell's text batch needs the batch shader when it is made.
    circleShader = buildShader("GRAPHICS/XTremeBatch.vsh", "GRAPHICS/XTremeBatch.fsh",
                               "circleShader is null", log.failureEndsLine);
    circleprogram = (int)circleShader->getProgramID();
    if (log.shaderPrograms) printf("program is %i\n", circleprogram);

    inputManager = new Orvex::InputManager(this);
    inputManager->initialize();
    inputManager->setReceiveKeyboardUpdates(true);
    inputManager->setReceiveXbox360Updates(true);
    inputManager->setReceiveTouchUpdates(true);
    inputManager->setReceiveAccelerometerUpdates(true);
    inputManager->setReceiveMouseUpdates(true);

    addSupportedOrientation(1);
    addSupportedOrientation(2);

    // Worked out once, so the printed number and the renderer's version agree; without OpenGL 2 it
    // is 1.
    const int glVersion = Orvex::OpenGL2() ? 2 : 1;
    if (log.rendererKind) printf("Creating OpenGL %i renderer.\n", glVersion);
    renderer = new Orvex::Renderer(this, glVersion);
    renderer->setRotation(0);
    renderer->resetVirtualRenderTarget();

    setAssignedFrameRate(30);
    renderer->setTitle(title);

    GM::gm_orvex_init(this);
    Orvex::Quicky_SetProgram(this);

    // The size comes before the centring, which would otherwise work from the old size.
    renderer->setDisplaySize(FRAME_WIDTH, FRAME_HEIGHT);
    renderer->centerDisplayOnScreen();

    // Comes last, when the sprite shader, renderer and display are all set up.
    LOAD_ALL_THE_SPRITES_WOW();
}
