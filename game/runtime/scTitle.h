// scTitle: a title and options scene with two screens (BEGIN and OPTIONS)
// whose panels slide in and out in one of four directions with a fade. The
// program never shows it (it starts with the loading scene); it draws only
// a cleared screen. Its file also holds the two-byte options file
// beta_options.bin in the user's Documents folder, a nine-slice touch button
// and two tween steps, none of which the game calls.
// Depends on the renderer, the touch device, the atlas and its sprites.
#pragma once

#include <cstdint>
#include <string>

#include "Orvex-Scene.h"

// The title's current screen: 1 after begin.
extern int32_t __betaSCREEN;

// Reads beta_options.bin into __BETA_NEWTERMINAL and __BETA_CONTROLMODE: each
// byte gives (byte - 'A') when that is 0, 1 or 2, else 0 (a missing byte too).
// No file: both stay as they are.
void __BETA_READSETTINGS();
// Replaces beta_options.bin with 'A' + each setting. No file: nothing.
void __BETA_WRITESETTINGS();

// A nine-slice button of at least 32 x 32, darkened while touched, with its
// text centred; true when it was tapped this frame.
bool draw_button(int x, int y, int w, int h, std::string text, unsigned int colour,
                 unsigned int textColour, float alpha);
// One step of *value towards target: by ceil(|distance| x factor).
int tweenINT(int* value, int target, float factor);
// One step of *value towards target: by distance x factor, or onto the
// target once the distance is below factor.
float tweenFLOAT(float* value, int target, float factor);

struct scTitlePanel {
    float x = 0, y = 0;
    float width = 0, height = 0;
    float offscreenOffset = 0;
    float alpha = 1;
    float alpha2 = 1;  // the OPTIONS panel's second alpha
};

class scTitle : public Orvex::Scene {
public:
    static constexpr int COLOR_MAP_WIDTH = 24;
    static constexpr int COLOR_MAP_HEIGHT = 48;

    scTitle();
    scTitle(Orvex::Program* program, bool flag);

    void begin() override;
    void update() override;
    void render() override;
    void end() override {}
    void onClose() override {}

    void resetBEGIN();
    void resetOPTIONS();
    void switchScreens(int screen);
    void transitionOut(int direction);
    void transitionIn(int direction);

    int32_t unusedFive = 0;
    int32_t unusedZero = 0;
    bool constructorFlag = false;
    int32_t touchOffsetX = 0, touchOffsetY = 0;
    scTitlePanel beginPanel;
    scTitlePanel optionsPanel;
    float slideX = 0, slideY = 0;
    int32_t targetSlideX = 0, targetSlideY = 0;
    float fadeAlpha = 0;
    bool fadingIn = false;
    bool transitionRunning = false;
    int32_t pendingScreen = -1;
    bool beginning = false;  // set by begin, cleared once the first fade-in completes
    uint8_t colorMap[COLOR_MAP_WIDTH * COLOR_MAP_HEIGHT] = {};

private:
    void resetPanel(scTitlePanel& panel, float sourceHeight, float heightFraction);
};
