// The loading scene. See VANTUloading.h.
#include "VANTUloading.h"

#include "Orvex-GL.h"

#include <cstdio>
#include <vector>

#include "AllSprites.h"
#include "GM.h"
#include "GameControl.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Shader.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SoundList.h"
#include "VANTU.h"

namespace {

// The bar has 30 cells and counts as full at 74 names, so one name fills about 0.4 of a cell.
constexpr int BAR_CELLS = 30;
constexpr int BAR_DIVISOR = 74;

// Does nothing while there is no VANTUINSTANCE, so the scene can be made or begun before the
// operating system exists.
void setWorldActive(uint8_t on) {
    if (VANTUINSTANCE) VANTUINSTANCE->worldActive = on;
}

Orvex::Sprite* randomAtlasSprite() {
    int x = (int)randomi(100);
    int y = 400 + (int)randomi(100);
    return CreateStaticSprite(texOdin, x, y, 10, 10);
}

}  // namespace

// "a/b/jump.wav" gives "JUMP.WAV". A path without a slash is upper-cased whole, and one ending in
// a slash gives an empty name.
std::string get_fname(std::string path) {
    size_t slash = path.rfind('/');
    return GM::string_upper(slash == std::string::npos ? path : path.substr(slash + 1));
}

// 37 names give 37 / 74 * 30 = 15 cells, and fractions are cut off. The cap at 30 matters to
// render, which uses the answer as a bound for writing into a 30-character string.
int loadingBarFill(size_t loaded) {
    int fill = (int)((float)loaded / BAR_DIVISOR * BAR_CELLS);
    printf("\t\t\t\t\t%i / %i\n", fill, BAR_DIVISOR);
    return fill > BAR_CELLS ? BAR_CELLS : fill;
}

VANTULoading::VANTULoading() {}

VANTULoading::VANTULoading(Orvex::Program* owner) : Orvex::Scene(owner) { setWorldActive(1); }

void VANTULoading::begin() {
    setWorldActive(1);
    SCENE_IS_GAME = false;
    done = false;
    // The sound bank has to be open before the second update loads the sound list into it.
    ss_init();
    loadcount = 0;
    handedover = false;
    __BETA_NEWTERMINAL = 2;
    __BETA_CONTROLMODE = 2;
}

// The handover test stands before the loading, so done, set in the second update, is acted on only
// in the third. That leaves room for a frame with the filled bar in between. handedover keeps the
// switch from running twice.
void VANTULoading::update() {
    puts("HEY!");
    if (done && !handedover) {
        glClear(GL_COLOR_BUFFER_BIT);
        if (game) game->resume = 1;
        SCENE_IS_GAME = true;
        setWorldActive(0);
        handedover = true;
    }
    ++loadcount;
    printf("loadcount %i\n", loadcount);
    // loadcount goes on rising, so the equality test lets the loading below run exactly once after
    // each begin.
    if (loadcount != 2) return;

    puts("LOADING PLZ");
    // These are the addresses of the globals, so the loop replaces the global sprites themselves
    // and not copies of the pointers.
    Orvex::Sprite** const sprites[8] = {&_GLOBAL_sprite1, &_GLOBAL_sprite2, &_GLOBAL_sprite3,
                                        &_GLOBAL_sprite4, &_GLOBAL_sprite5, &_GLOBAL_sprite6,
                                        &_GLOBAL_sprite7, &_GLOBAL_sprite8};
    for (Orvex::Sprite** sprite : sprites) *sprite = randomAtlasSprite();
    for (const std::string& path : loadBundledSoundList()) names.push_back(get_fname(path));
    done = true;
}

void VANTULoading::render() {
    glClear(GL_COLOR_BUFFER_BIT);
    if (circleShader) circleShader->makeActive();
    Orvex::Sprite::BeginBatch();
    std::string bar(BAR_CELLS, (char)0xB0);
    int fill = loadingBarFill(names.size());
    for (int i = 0; i < fill; ++i) bar[i] = (char)0xDB;
    Orvex::SpriteBatch* batch = Orvex::Sprite::GetBatcher();
    draw_text_batch(batch, 60, 120, "\x01", 20, 0xFFFFFFFFu, 1);
    draw_text_batch(batch, 60, 320, "VANTU", 4, 0xFFFFFFFFu, 1);
    draw_text_batch(batch, 10, 450, bar, 1, 0xFFFFFFFFu, 1);
    draw_text_batch(batch, 10, 460, bar, 1, 0xFFFFFFFFu, 1);
    Orvex::Sprite::EndBatch();
    Orvex::Sprite::RenderBatch();
}
