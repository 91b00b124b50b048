// The title scene, the options file and the title's touch helpers. See
// scTitle.h.
#include "scTitle.h"

#include "Orvex-GL.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-DummyInput.h"
#include "Orvex-Functions.h"
#include "Orvex-Platform_iOS.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "Orvex-Sprite.h"
#include "Orvex-Texture.h"

// Moves a scene between screens by sliding and fading. begin sets the starting state;
// switchScreens then stores the wanted screen and starts a slide out, and update eases that slide
// until it arrives, changes the screen number below and starts the slide in. A second arrival,
// with no screen pending, ends the transition. render draws none of this: it clears the screen and
// records a touch offset. The button, tween and settings functions stand apart from the scene,
// apart from the settings read in begin.
int32_t __betaSCREEN = 0;

namespace {

const char* const OPTIONS_FILE = "beta_options.bin";
constexpr int SETTING_CHOICES = 3;  // 'A', 'B', 'C'

// The colour-code map's source in the atlas and the colours that have codes
// 1 to 9 (any other colour is 0).
constexpr unsigned COLOR_MAP_LEFT = 704;
constexpr unsigned COLOR_MAP_TOP = 512;
const unsigned COLOR_CODES[9] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFFFF00FF,
                                 0xFF00FFFF, 0xFFFFFFFF, 0xFF808080, 0xFFFF8000};

constexpr int BUTTON_MIN = 32;
constexpr int BUTTON_CORNER = 16;

// Without a renderer this answers 320 x 480, so panel and slide arithmetic still has a size to
// work with.
Orvex::Point<int> displaySize() {
    if (Orvex::__quickyRenderer) return Orvex::__quickyRenderer->getDisplaySize();
    return Orvex::Point<int>(320, 480);
}

// 'B' gives 1, while 'D' gives 3, which is out of range and becomes 0, as does EOF.
int settingFromByte(int byte) {
    int value = byte - 'A';
    return byte != EOF && value >= 0 && value < SETTING_CHOICES ? value : 0;
}

// The match is exact and includes the alpha byte: 0xFFFF8000 gives 9, but 0x80FF0000 gives 0.
uint8_t colorCode(unsigned argb) {
    for (int i = 0; i < 9; ++i)
        if (COLOR_CODES[i] == argb) return (uint8_t)(i + 1);
    return 0;
}

void drawPiece(Orvex::Sprite* piece, float x, float y, float xscale, float yscale,
               unsigned colour) {
    draw_sprite_ext(piece, 0, x, y, xscale, yscale, 0, colour, 1);
}

}  // namespace

void __BETA_READSETTINGS() {
    FILE* file = std::fopen(Orvex::DocumentResource(OPTIONS_FILE), "rb");
    if (file == nullptr) return;
    // The bytes are read in the order __BETA_WRITESETTINGS puts them; swapping one side alone
    // would exchange the two settings.
    __BETA_NEWTERMINAL = settingFromByte(std::fgetc(file));
    __BETA_CONTROLMODE = settingFromByte(std::fgetc(file));
    std::fclose(file);
}

void __BETA_WRITESETTINGS() {
    FILE* file = std::fopen(Orvex::DocumentResource(OPTIONS_FILE), "wb");
    if (file == nullptr) return;
    std::fputc('A' + __BETA_NEWTERMINAL, file);
    std::fputc('A' + __BETA_CONTROLMODE, file);
    std::fclose(file);
}

bool draw_button(int x, int y, int w, int h, std::string text, unsigned int colour,
                 unsigned int textColour, float alpha) {
    // The minimum applies before the touch tests, so the area that reacts is the area drawn. At 32
    // the two 16-pixel corners meet with no middle left to stretch.
    w = std::max(w, BUTTON_MIN);
    h = std::max(h, BUTTON_MIN);
    Orvex::TouchInput* touch = Orvex::__quickyTouch;
    // Halves each colour channel in one shift; the mask drops bits that spill in from the
    // neighbouring channel. 0xFFFF8000 becomes 0xFF7F4000.
    if (touch && touch->touchedArea(x, y, w, h)) colour = 0xFF000000u | ((colour >> 1) & 0x7F7F7Fu);

    const float right = (float)(x + w - BUTTON_CORNER);
    const float bottom = (float)(y + h - BUTTON_CORNER);
    const float innerW = (float)(w - 2 * BUTTON_CORNER);
    const float innerH = (float)(h - 2 * BUTTON_CORNER);
    drawPiece(spr_superbutton_topleft, x, y, 1, 1, colour);
    drawPiece(spr_superbutton_topright, right, y, 1, 1, colour);
    drawPiece(spr_superbutton_bottomleft, x, bottom, 1, 1, colour);
    drawPiece(spr_superbutton_bottomright, right, bottom, 1, 1, colour);
    if (w > BUTTON_MIN) {
        drawPiece(spr_superbutton_top, x + BUTTON_CORNER, y, innerW, 1, colour);
        drawPiece(spr_superbutton_bottom, x + BUTTON_CORNER, bottom, innerW, 1, colour);
    }
    if (h > BUTTON_MIN) {
        // The side pieces are two pixels high.
        drawPiece(spr_superbutton_left, x, y + BUTTON_CORNER, 1, innerH / 2, colour);
        drawPiece(spr_superbutton_right, right, y + BUTTON_CORNER, 1, innerH / 2, colour);
        if (w > BUTTON_MIN)
            draw_rectangle_color(x + BUTTON_CORNER, y + BUTTON_CORNER, right, bottom, colour);
    }
    // Centres by counting 10 pixels a character: with x 0, w 100 and four characters the text
    // starts at 50 - 20 = 30. alpha reaches only the text; the pieces are drawn with alpha 1.
    draw_text_fast_ext(x + w / 2 - 5 * (int)text.size(), y + h / 2 - 5, text, 1, textColour, alpha);
    return touch && touch->tappedArea(x, y, w, h);
}

// Rounding up keeps the step at 1 or more for a positive factor, so the value cannot stall short
// of the target. From 0 towards 10 by 0.25 it goes to 3, then 5.
int tweenINT(int* value, int target, float factor) {
    if (*value == target) return *value;
    int step = (int)std::ceil(std::fabs((float)(target - *value)) * factor);
    *value += target > *value ? step : -step;
    return *value;
}

// factor is both the fraction moved and the snapping distance. From 0 towards 10 by 0.25 the first
// step gives 2.5, and the value lands once less than 0.25 remains.
float tweenFLOAT(float* value, int target, float factor) {
    float distance = (float)target - *value;
    if (std::fabs(distance) < factor)
        *value = (float)target;
    else
        *value += distance * factor;
    return *value;
}

scTitle::scTitle() {}

scTitle::scTitle(Orvex::Program* owner, bool flag) : Orvex::Scene(owner), constructorFlag(flag) {}

void scTitle::begin() {
    unusedFive = 5;
    unusedZero = 0;
    __BETA_READSETTINGS();
    touchOffsetX = touchOffsetY = 0;
    resetBEGIN();
    resetOPTIONS();
    pendingScreen = -1;
    transitionRunning = false;
    __betaSCREEN = 1;
    SCENE_IS_GAME = false;
    // Slide and target are equal here, so the first screen fades in without sliding.
    slideX = slideY = 0;
    targetSlideX = targetSlideY = 0;
    fadeAlpha = 0;
    fadingIn = true;
    beginning = true;
    for (int row = 0; row < COLOR_MAP_HEIGHT; ++row)
        for (int col = 0; col < COLOR_MAP_WIDTH; ++col)
            colorMap[row * COLOR_MAP_WIDTH + col] =
                texOdin ? colorCode(texOdin->get(COLOR_MAP_LEFT + col, COLOR_MAP_TOP + row)) : 0;
}

void scTitle::resetPanel(scTitlePanel& panel, float sourceHeight, float heightFraction) {
    Orvex::Point<int> display = displaySize();
    // The sprite's height sets both sides of the panel: 100 gives 116 on an iPad and 66 elsewhere.
    // A missing sprite counts as 0 and leaves 16.
    float size = sourceHeight / (Orvex::Platform_iOS::iPad() ? 1 : 2) + 16;
    panel.x = display.x / 2.0f;
    panel.y = display.y * heightFraction;
    panel.width = size;
    panel.height = size;
    panel.offscreenOffset = 0;
    panel.alpha = 1;
    panel.alpha2 = 1;
}

void scTitle::resetBEGIN() {
    resetPanel(beginPanel, spr_BEGINlogo ? spr_BEGINlogo->getHeight() : 0, 0.6f);
}

void scTitle::resetOPTIONS() {
    resetPanel(optionsPanel, spr_OPTIONSlogo ? spr_OPTIONSlogo->getHeight() : 0, 0.8f);
}

void scTitle::switchScreens(int screen) {
    transitionRunning = true;
    pendingScreen = screen;
    transitionOut(rand() % 4);
}

// The mask keeps any direction within the four rows. Each row leaves towards the side opposite to
// where the same row of transitionIn enters, so equal directions continue one movement.
void scTitle::transitionOut(int direction) {
    Orvex::Point<int> display = displaySize();
    fadingIn = false;
    const int targets[4][2] = {{display.x, 0}, {0, -display.y}, {-display.x, 0}, {0, display.y}};
    targetSlideX = targets[direction & 3][0];
    targetSlideY = targets[direction & 3][1];
}

void scTitle::transitionIn(int direction) {
    Orvex::Point<int> display = displaySize();
    fadingIn = true;
    const int starts[4][2] = {{-display.x, 0}, {0, display.y}, {display.x, 0}, {0, -display.y}};
    slideX = (float)starts[direction & 3][0];
    slideY = (float)starts[direction & 3][1];
    targetSlideX = targetSlideY = 0;
}

void scTitle::update() {
    if (transitionRunning) {
        // Easing only approaches its target, so being within these distances counts as arrival.
        if (std::fabs(slideX - targetSlideX) < 2 && std::fabs(slideY - targetSlideY) < 1) {
            if (pendingScreen == -1) {
                transitionRunning = false;
            } else {
                __betaSCREEN = pendingScreen;
                // Cleared before the slide in, so that the next arrival ends the transition
                // instead of changing screens again.
                pendingScreen = -1;
                transitionIn(rand() % 4);
            }
        }
        // Covers a fifth of the remaining distance each update: towards 320 from 0 it reaches 64,
        // then 115.2.
        slideX += (targetSlideX - slideX) / 5;
        slideY += (targetSlideY - slideY) / 5;
    }
    if (fadingIn) {
        fadeAlpha += 0.1f;
        if (fadeAlpha >= 1) {
            fadeAlpha = 1;
            beginning = false;
        }
    } else {
        fadeAlpha -= 0.1f;
        if (fadeAlpha <= 0) fadeAlpha = 0;
    }
}

void scTitle::render() {
    glClear(GL_COLOR_BUFFER_BIT);
    Orvex::TouchInput* touch = Orvex::__quickyTouch;
    if (touch && touch->touched()) {
        Orvex::Point<int> display = displaySize();
        Orvex::Point<int> at = touch->rawtouchLocation(0);
        // A quarter of the touch's distance from the centre: on a 320-wide display, x 240 gives 80
        // / 4 + 216 = 236. The offsets keep their last values after release.
        touchOffsetX = (at.x - display.x / 2) / 4 + 216;
        touchOffsetY = (at.y - display.y / 2) / 4;
    }
}
