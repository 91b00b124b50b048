// The game program: start-up, the per-frame update and render, full screen,
// and the room-scene requests. See QUORLSSSprogram.h.
#include "QUORLSSSprogram.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "Game.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-GL.h"
#include "Orvex-InputManager.h"
#include "Orvex-Main-OSX.h"
#include "Orvex-Quicky.h"
#include "Orvex-Shader.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "Orvex-Texture.h"
#include "Orvex-WallTime.h"
#include "Randomizer.h"
#include "RoomNames.h"
#include "RoomNavigation.h"
#include "SoundList.h"
#include "SuperInput.h"
#include "VANTU.h"
#include "VANTUloading.h"
#include "scQuorlsRoom.h"

namespace {

constexpr int FRAME_WIDTH = 320;
constexpr int FRAME_HEIGHT = 480;
constexpr unsigned KEY_F4 = 115;
constexpr unsigned FULLSCREEN_STYLE = 8;  // sf::Style::Fullscreen

// The display rectangle and the frame's own size are equal here, so one game unit covers one
// pixel.
const Orvex::VirtualRenderTarget FRAME_TARGET(0, 0, FRAME_WIDTH, FRAME_HEIGHT, FRAME_WIDTH,
                                              FRAME_HEIGHT);

// Without OpenGL 2 this does nothing and leaves the shader state as it was.
void useBatchShader() {
    if (Orvex::OpenGL2()) circleShader->makeActive();
}

// Ends the class-wide batch and draws it.
void closeAndDrawBatch() {
    Orvex::Sprite::EndBatch();
    Orvex::Sprite::RenderBatch();
}

}  // namespace

QUORLSSSprogram* __quorlsprogram = nullptr;

// The table's order matters: entry k - 2 must be the counter for k. When the frame number becomes
// 12, for example, the counters for 2, 3, 4 and 6 advance and the others stay.
void advanceFrameCounters() {
    unsigned* const counters[] = {&_QUORLSTICKER_2, &_QUORLSTICKER_3, &_QUORLSTICKER_4,
                                  &_QUORLSTICKER_5, &_QUORLSTICKER_6, &_QUORLSTICKER_7,
                                  &_QUORLSTICKER_8, &_QUORLSTICKER_9, &_QUORLSTICKER_10};
    unsigned n = ++_QUORLSTICKER;
    for (unsigned k = 2; k <= 10; ++k)
        if (n % k == 0) ++*counters[k - 2];
}

// For 1920 x 1080, s is 2.25, so the frame is 720 wide and starts at -360 + 960 = 600. On a
// display narrower than two thirds of its height the left edge turns negative and both sides are
// cut off: 600 x 1080 gives -60.
Orvex::VirtualRenderTarget fullscreenFrameTarget(int w, int h) {
    float s = h / 480.0f;
    return Orvex::VirtualRenderTarget((int)(-160 * s + w / 2), 0, (int)(320 * s), h, FRAME_WIDTH,
                                      FRAME_HEIGHT);
}

Orvex::Program* ORVEXFRAMEWORK_GETPROGRAM() {
    static QUORLSSSprogram* program = new QUORLSSSprogram();
    return program;
}

void QUORLSSSprogram::beforeWindow() {
    // The sounds and the atlas decode while the window, the shaders and the
    // first frames are made.
    preloadBundledSoundList();
    decodeAtlasAhead();
}

void QUORLSSSprogram::begin() {
    // Wraps to the largest unsigned value, which means no room until a room's startLoading stores
    // its own index.
    currentRoom = (unsigned)-1;
    super_input::init();
    __quorlsprogram = this;
    // The two callbacks capture nothing and look the program up through __quorlsprogram when
    // called, so that pointer has to be set first.
    setRoomChange([](unsigned room) { __quorlsprogram->gotoQuorlsRoom(room); },
                  [] { return __quorlsprogram->currentRoom; });

    unsigned now = Orvex::startSeed();
    Randomizer::seed(now);
    srand(now);

    QLINPUT_LEFT = super_input::addKey(37);
    QLINPUT_RIGHT = super_input::addKey(39);
    QLINPUT_KILL = super_input::addKey(75);
    QLINPUT_ACTION = super_input::addKey(65);
    QLINPUT_UP = super_input::addKey(38);
    QLINPUT_DOWN = super_input::addKey(40);
    QLINPUT_PAUSE = super_input::addKey(27);

    // Has to precede everything below that makes GL calls or uses the renderer and circleShader.
    startEngine("VANTU Simulator v2.1", {true, true, false});
    if (texOdin) texOdin->bind();

    makeGameWorld();
    makeFullscreenCopy();

    // Reports an error flag left by the GL calls so far; start-up goes on regardless.
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) printf("GL ERROR IS: %i or %X\n", (int)error, (unsigned)error);

    batch = new Orvex::SpriteBatch(circleShader->getUniformIDFromName("supermatrix"));
    Orvex::Sprite::SetBatcher(batch);
}

// The world's room names, the Game controller and the operating system,
// which starts on its loading scene.
void QUORLSSSprogram::makeGameWorld() {
    BURRITO_GALAXY = false;
    SET_ALL_ROOM_NAMES();

    // The member and the global are both set before ev_create runs, so code it reaches can already
    // use either one.
    controller = new Game();
    game = controller;
    controller->ev_create();

    room = -1;

    VANTUINSTANCE = new VANTU();
    VANTUINSTANCE->boot();
    // Cleared after boot, so the first frames belong to the operating system: update returns early
    // and render calls run(). The loading scene requested below therefore waits until worldActive
    // is set.
    VANTUINSTANCE->worldActive = 0;
    SCENE_IS_GAME = true;
    puts("about to load vantu");
    setScene(new VANTULoading(this));
    puts(">> done");
}

// The texture and sprite that draw the frame again in full screen.
void QUORLSSSprogram::makeFullscreenCopy() {
    // The frame is copied in on the GPU, so no pixel copy is kept: the black
    // start block is only for the upload.
    {
        std::vector<unsigned char> black(size_t(512) * 512 * 4, 0);
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // GL copies the block during this call, so the vector can be freed at the end of the
        // scope.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     black.data());
        // GL's default minifying filter expects mipmaps, and this texture has none; without this
        // line it would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        fullscreenTexture = new Orvex::Texture(name, 512, 512);
    }
    fullscreenSprite = new Orvex::Sprite(renderer);
    fullscreenSprite->setTexture(fullscreenTexture);
    fullscreenSprite->setPosition(0, 0);
    fullscreenSprite->setSize(FRAME_WIDTH, FRAME_HEIGHT);
    fullscreenSprite->setOffset(0, 0);
    fullscreenSprite->setSubimageCount(1);
    fullscreenSprite->setActiveSubimage(0);
    // Limits drawing to the 320 x 480 part that drawFrameFullscreen fills; the rest of the 512 x
    // 512 texture stays black.
    fullscreenSprite->setSubrectPixels(0, 0, 32, FRAME_WIDTH, FRAME_HEIGHT);
}

void QUORLSSSprogram::update() {
    // These shared sprite pointers are chosen again every frame, so a change of BURRITO_GALAXY
    // shows without reloading anything.
    spr_SPECIALpizzaBackground =
        BURRITO_GALAXY ? spr_SPECIALpizzaBackground_BURRITO : spr_SPECIALpizzaBackground_PIZZA;
    spr_pizzaHere = BURRITO_GALAXY ? spr_pizzaHere_BURRITO : spr_pizzaHere_PIZZA;
    spr_PIZZAAAA = BURRITO_GALAXY ? spr_PIZZAAAA_BURRITO : spr_PIZZAAAA_PIZZA;
    spr_pizzatime = BURRITO_GALAXY ? spr_pizzatime_BURRITO : spr_pizzatime_PIZZA;

    super_input::update();
    advanceFrameCounters();

    if (Orvex::__quickyKeyboard) {
        qlkeyboard_lastchar = Orvex::__quickyKeyboard->gmkeyboard_lastchar();
        qlkeyboard_lastkey = Orvex::__quickyKeyboard->gmkeyboard_lastkey();
        qlkeyboard_string = Orvex::__quickyKeyboard->gmkeyboard_string();
    }

    puts("bob");
    if (VANTUINSTANCE) printf("QUORLS = %i\n", VANTUINSTANCE->worldActive);
    printf("SCENE IS GAME = %i\n", SCENE_IS_GAME);
    // What stands above runs in every frame; scenes and Game advance only while the world is
    // active.
    if (VANTUINSTANCE == nullptr || !VANTUINSTANCE->worldActive) return;

    Orvex::Program::update();

    // Tested after Program::update, which may have switched scenes. The step needs a room, while
    // the end step runs without one too.
    if (SCENE_IS_GAME && __quorlsroom != nullptr) controller->ev_step();
    if (SCENE_IS_GAME) controller->ev_endstep();
}

void QUORLSSSprogram::render() {
    // The room works out its shake later, in its own render, so a new offset moves the sprites one
    // frame afterwards.
    Orvex::Sprite::STATICXOFFSET = SHAKE_X;
    Orvex::Sprite::STATICYOFFSET = SHAKE_Y;
    if (texOdin) texOdin->bind();

    // While the operating system owns the frame, this return also skips the F4 check and the
    // mouse's end-of-frame call.
    if (VANTUINSTANCE == nullptr || !VANTUINSTANCE->worldActive) {
        puts("SNORFOFOFOFOFOOFFOOFOFOF");
        if (VANTUINSTANCE) VANTUINSTANCE->run();
        return;
    }

    puts("ZINGBO!");
    drawRoom();
    drawRoomName();
    if (SCENE_IS_GAME) drawGameOverlay();
    if (Orvex::Quicky_Keyboard_CheckPressed(KEY_F4)) toggleFullscreen();
    if (Orvex::Renderer::getFullscreen()) drawFrameFullscreen();

    if (Orvex::__quickyMouse) Orvex::__quickyMouse->onEndOfFrame();
}

void QUORLSSSprogram::drawRoom() {
    renderer->setVirtualRenderTarget(FRAME_TARGET);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer->setVirtualRenderTarget(FRAME_TARGET);

    useBatchShader();
    Orvex::Sprite::BeginBatch();
    if (scene) scene->render();
    closeAndDrawBatch();

    // The scene's batched sprites are drawn a second time over the first.
    if (VANTUINSTANCE->worldActive) {
        // A room's render ends the batch itself and switches to megaShader, so the batch shader
        // must be made active again here.
        useBatchShader();
        closeAndDrawBatch();
    }
}

void QUORLSSSprogram::drawRoomName() {
    useBatchShader();
    Orvex::Sprite::BeginBatch();
    if (texOdin) texOdin->bind();
    renderer->setVirtualRenderTarget(FRAME_TARGET);
    // The cast gives null for other scenes, such as the loading scene, and then no name is drawn.
    if (scQuorlsRoom* roomScene = dynamic_cast<scQuorlsRoom*>(scene))
        draw_text_fast_ext(0, 0, room_get_name(roomScene->getID()), 1, 0xFFFFFFFF, 1);
    closeAndDrawBatch();
}

// What Game draws over the room (the pause's lines among it).
void QUORLSSSprogram::drawGameOverlay() {
    renderer->setVirtualRenderTarget(FRAME_TARGET);
    Orvex::Sprite::BeginBatch();
    controller->ev_draw();
    closeAndDrawBatch();
}

void QUORLSSSprogram::toggleFullscreen() {
    // Read before the switch, because the new window is created at this size.
    Orvex::Point<int> desktop = renderer->getScreenSize();
    puts("\tyes");
    Orvex::Renderer::setFullscreen(!Orvex::Renderer::getFullscreen());
    if (Orvex::Renderer::getFullscreen() && sfmlWindow) {
        // Asks for an OpenGL 2.0 context with no depth, stencil or antialiasing.
        sf::ContextSettings settings(0, 0, 0, 2, 0);
        sfmlWindow->create(sf::VideoMode(desktop.x, desktop.y, 32), "quorls", FULLSCREEN_STYLE,
                           settings);
    }
    ORVEX_OSX_FORCE_FULLSCREEN(true);
}

// In full screen the frame drawn at 320 x 480 is copied and drawn again,
// scaled to the screen's height and centred.
void QUORLSSSprogram::drawFrameFullscreen() {
    useBatchShader();
    Orvex::Sprite::BeginBatch();
    Orvex::Point<int> display = renderer->getDisplaySize();
    fullscreenTexture->bind();
    // Copies into the texture bound just above, and must come before the clears wipe the frame. GL
    // counts rows from the bottom while the frame sits at the top, so on a display 1080 high the
    // copy starts at row 600.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, display.y - FRAME_HEIGHT, FRAME_WIDTH,
                        FRAME_HEIGHT);
    renderer->setVirtualRenderTarget(renderer->getFullscreenRenderTarget());
    Orvex::GL::SetClearColour(0, 0, 0, 1);
    // Blackens the whole display, so the bars beside the scaled frame hold nothing old.
    glClear(GL_COLOR_BUFFER_BIT);
    renderer->setVirtualRenderTarget(fullscreenFrameTarget(display.x, display.y));
    glClear(GL_COLOR_BUFFER_BIT);
    fullscreenSprite->setPosition(0, 0);
    fullscreenSprite->setAlpha(1);
    fullscreenSprite->draw();
    closeAndDrawBatch();
}

// The base class shuts down while the window still exists; clearing the pointer afterwards makes a
// second call harmless.
void QUORLSSSprogram::end() {
    Orvex::Program::end();
    delete sfmlWindow;
    sfmlWindow = nullptr;
}

// Only creates and queues the scene; the room file is read when its begin runs. The pending scene
// must be noted before setScene replaces it.
void QUORLSSSprogram::gotoQuorlsRoom(unsigned roomIndex) {
    puts("gotoQuorlsRoom()");
    // A room requested earlier in this frame is superseded and never begins.
    Orvex::Scene* superseded = isSceneChangePending() ? nextScene : nullptr;
    scQuorlsRoom* next = new scQuorlsRoom(this);
    next->setID(roomIndex);
    setScene(next);
    // If rooms 12 and 15 are requested in one frame, 12 is deleted here and 15 begins. The running
    // scene is never deleted, and a null or a pending scene of another class fails the cast and is
    // left alone.
    if (superseded != scene && superseded != next && dynamic_cast<scQuorlsRoom*>(superseded))
        delete superseded;
}
