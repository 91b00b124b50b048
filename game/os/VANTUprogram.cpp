// The standalone operating-system program. See VANTUprogram.h.
#include "VANTUprogram.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "AllSprites.h"
#include "GameControl.h"
#include "GameGlobals.h"
#include "Orvex-GL.h"
#include "Orvex-InputManager.h"
#include "Orvex-KeyboardInput.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "Orvex-Sprite.h"
#include "Orvex-Texture.h"
#include "Orvex-WallTime.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomNames.h"
#include "SoundList.h"
#include "SuperInput.h"
#include "VANTU.h"

VANTU* vantu = nullptr;

namespace {

constexpr int FRAME_WIDTH = 320;
constexpr int FRAME_HEIGHT = 480;

// The sound bank with every sound of the game, in id order, as the game's
// loading scene loads it: the apps play sounds by these ids.
void loadAllSounds() {
    ss_init();
    loadBundledSoundList();
}

}  // namespace

void VANTUprogram::beforeWindow() {
    // The sounds and the atlas decode while the window, the shaders and the
    // desktop are made.
    preloadBundledSoundList();
    decodeAtlasAhead();
}

void VANTUprogram::begin() {
    super_input::init();
    unsigned now = Orvex::startSeed();
    Randomizer::seed(now);
    srand(now);

    startEngine("VANTU Simulator v2", {false, false, true});
    // The launcher's travel map reads room files by name.
    SET_ALL_ROOM_NAMES();
    loadAllSounds();

    vantu = new VANTU();
    vantu->boot();
}

void VANTUprogram::update() {
    super_input::update();
    if (Orvex::__quickyKeyboard) {
        qlkeyboard_lastchar = Orvex::__quickyKeyboard->gmkeyboard_lastchar();
        qlkeyboard_lastkey = Orvex::__quickyKeyboard->gmkeyboard_lastkey();
        qlkeyboard_string = Orvex::__quickyKeyboard->gmkeyboard_string();
    }
    Orvex::Program::update();
}

void VANTUprogram::render() {
    renderer->setVirtualRenderTarget(
        Orvex::VirtualRenderTarget(0, 0, FRAME_WIDTH, FRAME_HEIGHT, FRAME_WIDTH, FRAME_HEIGHT));
    if (texOdin) texOdin->bind();
    if (vantu->run() == 0) {
        puts("FRIGGLE NIPS");
        fflush(stdout);
        exit(0);
    }
}

void VANTUprogram::end() {
    Orvex::Program::end();
    if (vantu) vantu->shutdown();
    delete sfmlWindow;
    sfmlWindow = nullptr;
}
