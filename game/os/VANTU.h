// VANTU, the operating system the player meets before the world: boot, the
// desktop of app buttons (paged past six), the title bar, the force-quit and
// notification dialogs, the palette, the 512 x 512 offscreen target the apps
// draw into and its copy to the screen, and the closing of an app (switches,
// save, close, script state, title, list). Depends on the text UI, the apps,
// the renderer, the sprite table and the saved state. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Orvex-Renderer.h"

class VANTUAPP;
struct lua_State;

// One desktop entry: the file name (after the last "/") and its full path.
struct VANTUFILE {
    VANTUFILE(std::string name, std::string path);
    std::string name;
    std::string path;
};

// Kept by addItemToRender; nothing draws these.
struct VANTURENDERITEM {
    int32_t values[7];
    std::string text;
};

// The dialog the shell shows over the app. Unscoped, with fixed numbers, so
// that code holding the state as a number still compares with it.
enum DialogState : int32_t {
    DIALOG_NONE = 0,
    DIALOG_FORCE_QUIT = 1,    // the title bar tapped: YES closes the app
    DIALOG_NOTIFICATION = 2,  // a script failed: OK closes the app
};

class VANTU {
public:
    VANTU();

    void boot();
    // One operating-system frame; 1 always.
    int run();
    void shutdown() {}
    void refreshApplicationList();
    int execute_vantuapplication(VANTUFILE entry);
    void addItemToRender(int a, int b, int c, int d, int e, std::string text, int f, int g);

    Orvex::RenderTarget target;
    int32_t framesSinceBoot = 0;  // up to 5; the input lock is released at 5
    int32_t earlyFrames = 0;      // the first 3 frames clear the window twice
    int32_t desktopPage = 0;
    std::vector<VANTUFILE> apps;
    std::vector<VANTURENDERITEM> renderItems;
    uint8_t stopAllRequest = 0;
    float clearRed = 1, clearGreen = 1, clearBlue = 1;
    int32_t titleSlide = 0;       // 0 shown, -30 hidden
    uint8_t firstWorldEntry = 1;  // read and cleared by the launcher
    uint8_t titleShown = 1;
    uint8_t worldActive = 0;  // set: the game world owns the frame
    VANTUAPP* currentApp = nullptr;
    lua_State* scriptState = nullptr;
    DialogState dialogState = DIALOG_NONE;
    uint8_t inputLock = 0;
    uint32_t backgroundColor = 15;
    uint32_t textColor = 15;
    uint32_t buttonFaceColor = 15;
    uint32_t buttonTextColor = 15;
    std::string title;
    std::string notification[8];

private:
    // A frame's phases, in the order run takes them.
    void prepareFrame();
    void runDesktopOrApp();
    void showAppLayer();
    void drawDialog();
    void drawTitleBar();
    void drawDesktop();
    void closeCurrentApp();
};

extern VANTU* VANTUINSTANCE;

// Rebuilds the shell's 32-character title bar text around `text`.
void RECALCAPPTITLE(std::string text);
// Palette index to 0xAARRGGBB: 0..15 shared-cartridge colours, 1000..1015 CGA,
// others wrapped modulo 16, negative remainders a random colour.
uint32_t COLORFUNCTION(int index);
// 1 whole window, 2 below the title bar (450 rows stretched), 3 the app area,
// 4 the whole window for the target's copy.
void SET_VANTU_VIEWPORT(int n);
// Files in the pattern's folder whose names match its last part, letter case
// ignored; the folder itself is taken as written. Sorted byte-wise.
std::vector<std::string> ListAllFilesInDirectoryWithPattern(std::string pattern,
                                                            std::string folder);
// The desktop's order: the exchange sort on lower-cased paths.
void sortApplicationPaths(std::vector<std::string>& paths);
