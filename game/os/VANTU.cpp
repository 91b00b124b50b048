// The operating-system shell. See VANTU.h.
#include "VANTU.h"

#include <lua5.2/lua.hpp>

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "AllSprites.h"
#include "GM.h"
#include "GameGlobals.h"
#include "Orvex-Functions.h"
#include "Orvex-GL.h"
#include "Orvex-Quicky.h"
#include "Orvex-Shader.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "Orvex-Texture.h"
#include "QuorlsSound.h"
#include "SavedState.h"
#include "ScriptOutput.h"
#include "VANTUAPP.h"
#include "VANTUAPP_ART.h"
#include "VANTUAPP_JUKEBOX.h"
#include "VANTUAPP_QUORLS.h"
#include "VANTUAPP_SHARING.h"
#include "VANTU_437.h"
#include "VANTU_API.h"
#include "VANTU_RestingFrame.h"
#include "VANTU_ScriptBudget.h"
#include "VANTU_ScriptMemory.h"

// Runs the shell one frame at a time. The constructor makes the glyph batch and boot fills in the
// rest of the state, so both come before run. Each frame draws the desktop or the current app,
// then the app layer, the dialog and the title bar, all through that one batch, which the phases
// clear and refill in turn. Launching an app puts it in currentApp; its exitRequest is looked at
// after everything is drawn, and closing it leads back to a freshly listed desktop.
VANTU* VANTUINSTANCE = nullptr;

namespace {

// The apps built into the shell, by their desktop names. The launcher is
// listed only when its file is in the apps folder; the others always are.
struct BuiltinApp {
    const char* name;
    VANTUAPP* (*make)();
    bool alwaysListed;
};

// Gives each app class a plain function of the same signature, so the table can hold them side by
// side. The app comes from new and is deleted in closeCurrentApp.
template <class App>
VANTUAPP* makeApp() {
    return new App();
}

const BuiltinApp BUILTIN_APPS[] = {
    {"ART.VANTU", makeApp<VANTUAPP_ART>, true},
    {"JUKEBOX.VANTU", makeApp<VANTUAPP_JUKEBOX>, true},
    {"QUORLS.VANTU", makeApp<VANTUAPP_QUORLS>, false},
    {"SHARING.VANTU", makeApp<VANTUAPP_SHARING>, true},
};

// The name must match exactly, letter case included. A null result means the entry is a script
// file, to be run from its path.
const BuiltinApp* builtinApp(const std::string& name) {
    for (const BuiltinApp& app : BUILTIN_APPS)
        if (name == app.name) return &app;
    return nullptr;
}

constexpr int TITLE_WIDTH = 32;
constexpr unsigned char TITLE_PAD = 0xC4;
constexpr int FULL_BLOCK = 219;
// Up to six apps fit on one page without arrows. From seven on, a page holds five, because the
// sixth button's row, 2 + 7 * 5 = 37, is where the arrows go.
constexpr int DESKTOP_PER_PAGE = 6;
constexpr int PAGE_SIZE = 5;

const uint32_t CGA_COLORS[16] = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

Orvex::Renderer* renderer() { return Orvex::__quickyRenderer; }

RestingFrame restingFrame;

void clearWholeWindow() {
    Orvex::Renderer* r = renderer();
    if (r == nullptr) return;
    // The caller's viewport is put back afterwards, so a clear of the whole display can happen in
    // the middle of a frame.
    Orvex::VirtualRenderTarget remembered = r->getVirtualRenderTarget();
    Orvex::Point<int> size = r->getDisplaySize();
    r->setVirtualRenderTarget(Orvex::VirtualRenderTarget(0, 0, size.x, size.y, size.x, size.y));
    restingFrame.clear(GL_COLOR_BUFFER_BIT);
    r->setVirtualRenderTarget(remembered);
}

void renderShellBatch() {
    restingFrame.updateBatch(__437_BATCH);
    restingFrame.renderBatch(__437_BATCH);
}

bool isAlwaysListed(const std::string& name) {
    const BuiltinApp* app = builtinApp(name);
    return app && app->alwaysListed;
}

std::string fileName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

VANTUFILE::VANTUFILE(std::string n, std::string p) : name(std::move(n)), path(std::move(p)) {}

VANTU::VANTU() {
    _GLOBAL_ENTERED_VANTU_FROM_QUORLS = false;
    firstWorldEntry = 1;
    titleSlide = 0;
    // Without a shader the location is -1, which the cast below turns into the largest unsigned
    // value.
    int location = circleShader ? circleShader->getUniformIDFromName("supermatrix") : -1;
    __437_BATCH = new Orvex::SpriteBatch((unsigned)location);
}

void VANTU::boot() {
    if (renderer()) target.initialize(renderer(), 512, 512);
    clearRed = clearGreen = clearBlue = 1;
    titleShown = 1;
    loadData();
    worldActive = 0;
    dialogState = DIALOG_NONE;
    // Input stays locked until prepareFrame has counted five frames.
    inputLock = 1;
    backgroundColor = textColor = buttonFaceColor = buttonTextColor = 15;
    title.clear();
    // Set before the title is asked for, since RECALCAPPTITLE changes nothing while this pointer
    // is null.
    VANTUINSTANCE = this;
    currentApp = nullptr;
    _TITLE("VANTU III.I");
    framesSinceBoot = earlyFrames = desktopPage = 0;
    stopAllRequest = 0;
    refreshApplicationList();
}

void VANTU::refreshApplicationList() {
    apps.clear();
    std::vector<std::string> paths;
    for (const std::string& path :
         ListAllFilesInDirectoryWithPattern(Orvex::GoUpFoldersResource("VANTU/*.vantu", 0), ""))
        // A file named like an always-listed app would only list it twice.
        if (!isAlwaysListed(fileName(path))) paths.push_back(path);
    // These need no file in the folder: execute_vantuapplication finds a built-in app by its name
    // and then ignores the path.
    for (const BuiltinApp& app : BUILTIN_APPS)
        if (app.alwaysListed)
            paths.push_back(Orvex::GoUpFoldersResource(std::string("VANTU/") + app.name, 0));
    sortApplicationPaths(paths);
    for (const std::string& path : paths) apps.emplace_back(fileName(path), path);
}

void sortApplicationPaths(std::vector<std::string>& paths) {
    size_t n = paths.size();
    // Both loops cover the whole list. After pass i the first i + 1 entries are in ascending
    // order: C, A, B stays as it is in pass 0, becomes A, C, B in pass 1 and A, B, C in pass 2.
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < n; ++k)
            if (GM::string_lower(paths[i]) < GM::string_lower(paths[k]))
                std::swap(paths[i], paths[k]);
}

std::vector<std::string> ListAllFilesInDirectoryWithPattern(std::string pattern, std::string) {
    std::vector<std::string> found;
    size_t slash = pattern.rfind('/');
    std::string folder = slash == std::string::npos ? "." : pattern.substr(0, slash);
    std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    std::string prefix = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return found;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        // Skips "." and ".." along with hidden files.
        if (name.empty() || name[0] == '.') continue;
        if (fnmatch(namePattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
        struct stat info;
        // stat follows symbolic links, so a link to a regular file is listed, while a folder with
        // a matching name is not.
        if (stat((prefix + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names.push_back(name);
    }
    closedir(dir);
    // readdir promises no order, so the names are sorted to give the same list each time.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) found.push_back(prefix + name);
    return found;
}

int VANTU::execute_vantuapplication(VANTUFILE entry) {
    // A starting app may draw: what the desktop's frame kept goes first.
    restingFrame.flush();
    const BuiltinApp* builtin = builtinApp(entry.name);
    // A script app's file is loaded and run inside the VANTUAPP constructor, before currentApp
    // points to the new app; its open function is called after that.
    VANTUAPP* app = builtin ? builtin->make() : new VANTUAPP(entry.path.c_str());
    currentApp = app;
    app->open();
    return 1;
}

void VANTU::addItemToRender(int a, int b, int c, int d, int e, std::string text, int f, int g) {
    VANTURENDERITEM item{{a, b, c, d, e, f, g}, text};
    renderItems.push_back(item);
}

void RECALCAPPTITLE(std::string text) {
    // The line counts against a script app's output allowance when its TITLE asks.
    char line[48];
    const int lineBytes = std::snprintf(line, sizeof line, "title length %i\n", (int)text.size());
    if (mayLogForScript((size_t)lineBytes)) std::fputs(line, stdout);
    if (VANTUINSTANCE == nullptr) return;
    std::string& title = VANTUINSTANCE->title;
    title.clear();
    if ((int)text.size() > TITLE_WIDTH) text.resize(TITLE_WIDTH);
    int length = (int)text.size();
    // "VANTU III.I" has 11 characters: (30 - 11) / 2 = 9 pads go in front, and the loop below adds
    // 10 behind. The test keeps a 32-character text from giving a count of -1, which would become
    // a huge size.
    if (length <= TITLE_WIDTH - 2) title.append((TITLE_WIDTH - 2 - length) / 2, (char)TITLE_PAD);
    title += " " + text + " ";
    while ((int)title.size() < TITLE_WIDTH) title += (char)TITLE_PAD;
}

uint32_t COLORFUNCTION(int index) {
    // As unsigned numbers, negative indexes are huge and fail both range tests. So 20 becomes 4,
    // 1005 stays, 1016 becomes 8, -16 becomes 0, and -5 stays -5 and falls through to the random
    // colour.
    if ((unsigned)index >= 16u && (unsigned)index - 1000u >= 16u) index = index % 16;
    if (index >= 0 && index < 16) return SHARECARTCOLORS[index];
    if (index >= 1000 && index < 1016) return CGA_COLORS[index - 1000];
    // The product wraps as 32-bit arithmetic, without signed overflow.
    int32_t p = (int32_t)((uint32_t)rand() * (uint32_t)rand());
    // The remainder keeps the sign of p. For p = 0 the result is 0xFF000000 and for p = -1 it is
    // 0xFEFFFFFF, so the top byte is 0xFF or 0xFE.
    return (uint32_t)((p % 0xFFFFFF) - 0x1000000);
}

void SET_VANTU_VIEWPORT(int n) {
    Orvex::Renderer* r = renderer();
    if (r == nullptr) return;
    switch (n) {
        case 1:
            r->setVirtualRenderTarget(Orvex::VirtualRenderTarget(0, 0, 320, 480, 320, 480));
            break;
        case 2:
            r->setVirtualRenderTarget(Orvex::VirtualRenderTarget(0, 30, 320, 480, 320, 450));
            break;
        case 3:
            r->setVirtualRenderTarget(Orvex::VirtualRenderTarget(0, 30, 320, 450, 320, 450));
            break;
        case 4:
            r->setVirtualRenderTarget(Orvex::VirtualRenderTarget(0, 0, 320, 480, 320, 480));
            break;
        default: break;
    }
}

void VANTU::drawDesktop() {
    SET_VANTU_VIEWPORT(3);
    _CLEAR();
    _COLOR(0, 15);
    _ACTIVECOLOR(15, 6);
    int n = (int)apps.size();
    // Launching installs the app at once; it takes its own copy of the entry.
    auto button = [this](int index, int row) {
        _COLOR(0, 15);
        _ACTIVECOLOR(15, 9);
        const VANTUFILE& entry = apps[index];
        // _BUTTON is called first, so the placeholder entry is still drawn, but a tap on it
        // launches nothing.
        if (_BUTTON(2, row, 28, 5, entry.name) && entry.name != "NO TRAVEL YET")
            execute_vantuapplication(entry);
    };
    if (n <= DESKTOP_PER_PAGE) {
        for (int i = 0; i < n && i < DESKTOP_PER_PAGE; ++i) button(i, 2 + 7 * i);
        return;
    }
    for (int j = 0; j < PAGE_SIZE && desktopPage * PAGE_SIZE + j < n; ++j)
        button(desktopPage * PAGE_SIZE + j, 2 + 7 * j);
    _COLOR(0, 15);
    _ACTIVECOLOR(15, 6);
    // Here the page test comes first, so an arrow that leads nowhere is not drawn. With 10 apps
    // the last page is (10 - 1) / 5 = 1, which avoids an empty third page.
    if (desktopPage > 0 && _BUTTON(2, 37, 5, 5, "\x1B")) --desktopPage;
    if (desktopPage < (n - 1) / PAGE_SIZE && _BUTTON(25, 37, 5, 5, "\x1A")) ++desktopPage;
}

int VANTU::run() {
    if (worldActive) {
        restingFrame.forget();
        return 1;
    }
    startScriptFrame();
    // The desktop and its apps rest; the first frames are always drawn.
    restingFrame.start(earlyFrames >= 3 && Orvex::OpenGL2() && target.isAvailable(),
                       currentApp != nullptr);
    prepareFrame();
    runDesktopOrApp();
    showAppLayer();
    drawDialog();
    drawTitleBar();
    if (restingFrame.finish()) Orvex::Renderer::setFrameUnchanged(true);
    // Closing waits until all phases are done, because they use currentApp and closeCurrentApp
    // deletes it. An exit asked for in the dialog therefore takes effect in the same frame.
    if (currentApp && currentApp->exitRequest) closeCurrentApp();
    return 1;
}

// The window cleared, the batch and its offsets reset, the first frames
// counted, and the viewports cleared to the shell's colour.
void VANTU::prepareFrame() {
    clearWholeWindow();

    if (circleShader) circleShader->makeActive();
    __437_BATCH->clear();
    Orvex::Sprite::STATICXOFFSET = 0;
    Orvex::Sprite::STATICYOFFSET = 0;
    SUPER_XOFFSET = 0;
    SUPER_YOFFSET = 0;
    if (texOdin) texOdin->bind();

    if (stopAllRequest) {
        stopAllRequest = 0;
        ss_stopall();
    }
    // The first test stops the counter at 5, so the lock is released once, on the fifth frame, and
    // not again over a lock set later.
    if (framesSinceBoot < 5 && ++framesSinceBoot == 5) inputLock = 0;
    if (earlyFrames < 3) {
        ++earlyFrames;
        clearWholeWindow();
    }

    SET_VANTU_VIEWPORT(1);
    Orvex::GL::SetClearColour(clearRed, clearGreen, clearBlue, 1);
    SET_VANTU_VIEWPORT(2);
    Orvex::GL::SetClearColour(clearRed, clearGreen, clearBlue, 1);
    restingFrame.clear(GL_COLOR_BUFFER_BIT);
    SET_VANTU_VIEWPORT(currentApp && currentApp->fullscreen ? 4 : 3);
    restingFrame.clear(GL_COLOR_BUFFER_BIT);
    SET_VANTU_VIEWPORT(2);
    __437_BATCH->clear();
}

// The desktop, or the app's frame while no dialog is up; a tap on the shown
// title bar asks whether to force the app to quit.
void VANTU::runDesktopOrApp() {
    if (currentApp == nullptr) {
        drawDesktop();
    } else if (dialogState == DIALOG_NONE) {
        // The tap is given in app-area coordinates, where the title bar lies at rows -30 to 0. A
        // bar that is still sliding or hidden does not open the dialog.
        if (check_437tapped(0, -30, 320, 30) && titleSlide == 0) dialogState = DIALOG_FORCE_QUIT;
        currentApp->run();
    }
    // Keeps input locked behind a dialog until drawDialog unlocks it for the dialog's own buttons.
    if (dialogState != DIALOG_NONE) inputLock = 1;
}

// The app layer, into the offscreen target and its top-left 320 x 480 to the
// window. Without a target (no framebuffer objects) it is drawn straight into
// the app area and not copied.
void VANTU::showAppLayer() {
    Orvex::Renderer* r = renderer();
    const bool offscreen = target.isAvailable();
    restingFrame.updateBatch(__437_BATCH);
    if (offscreen) target.bind();
    SET_VANTU_VIEWPORT(offscreen ? 4 : 3);
    if (r && offscreen) {
        Orvex::VirtualRenderTarget widened = r->getVirtualRenderTarget();
        // Height and virtual height grow by the same 2, so the scale stays one to one and the
        // layer only moves by two rows.
        widened.y -= 2;
        widened.height += 2;
        widened.virtualHeight += 2;
        r->setVirtualRenderTarget(widened);
    }
    restingFrame.renderBatch(__437_BATCH);
    if (offscreen) {
        Orvex::removeBind();
        SET_VANTU_VIEWPORT(4);
        if (Orvex::Texture* texture = target.getTexture()) texture->bind();
        __437_BATCH->clear();
        // The texture is 512 x 512, so the used part ends at 320 / 512 = 0.625 across and 480 /
        // 512 = 0.9375 down.
        __437_BATCH->pushsprite(0, 0, 320, 480, 0xFFFFFFFFu, 1.0f, 0, 0, 0.625f, 0.9375f);
        renderShellBatch();
        // The target's texture was bound for the copy; the glyphs drawn next need the sprite
        // texture again.
        if (texOdin) texOdin->bind();
    }
    SET_VANTU_VIEWPORT(2);
}

// An open dialog inverts what lies behind it, takes the taps, and YES or OK
// asks the app to exit.
void VANTU::drawDialog() {
    if (dialogState != DIALOG_NONE) {
        __437_BATCH->clear();
        _437_COLOR = SHARECARTCOLORS[15];
        push_437glyph(0, 0, 390, 520, FULL_BLOCK);
        restingFrame.updateBatch(__437_BATCH);
        // The result is source * (1 - destination): a source channel of 1 over 0.25 gives 0.75.
        // The usual alpha blend is restored right after, or everything drawn later would be
        // inverted too.
        Orvex::GL::SetBlend(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
        restingFrame.renderBatch(__437_BATCH);
        Orvex::GL::SetBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        inputLock = 0;
    }

    SET_VANTU_VIEWPORT(3);
    __437_BATCH->clear();
    if (dialogState != DIALOG_NONE) {
        textColor = SHARECARTCOLORS[15];
        backgroundColor = SHARECARTCOLORS[7];
        buttonTextColor = SHARECARTCOLORS[15];
        buttonFaceColor = SHARECARTCOLORS[6];
    }
    if (dialogState == DIALOG_NOTIFICATION) {
        int ok = draw_437dialogboxOK(4, 5, 24, 23, "SYSTEM NOTIFICATION", notification[0]);
        _437_COLOR = textColor;
        for (int line = 1; line <= 6; ++line)
            draw_437text(6, 11 + line, notification[line].c_str());
        if (ok == 1) {
            dialogState = DIALOG_NONE;
            if (currentApp) currentApp->_EXIT();
        }
    } else if (dialogState == DIALOG_FORCE_QUIT) {
        int answer =
            draw_437dialogboxYESNO(4, 12, 24, 17, "SYSTEM NOTIFICATION", "FORCE QUIT PROGRAM?");
        // 1 is NO and puts the dialog away; 2 is YES and also asks the app to exit.
        if (answer == 1) dialogState = DIALOG_NONE;
        if (answer == 2) {
            dialogState = DIALOG_NONE;
            if (currentApp) currentApp->_EXIT();
        }
    }
    renderShellBatch();
}

// The title bar, sliding up out of the window for a full-screen app.
void VANTU::drawTitleBar() {
    Orvex::Renderer* r = renderer();
    SET_VANTU_VIEWPORT(1);
    if (currentApp == nullptr) titleSlide = 0;
    if (currentApp && !currentApp->fullscreen) {
        titleSlide = 0;
        titleShown = 1;
    }
    __437_BATCH->clear();
    // Six rows a frame take the bar from 0 to -30 in five frames. The clamps stop it exactly at
    // either end, which matters because other code tests titleSlide against 0.
    if (!titleShown && titleSlide > -30) titleSlide = std::max(titleSlide - 6, -30);
    if (titleShown && titleSlide < 0) titleSlide = std::min(titleSlide + 6, 0);

    Orvex::VirtualRenderTarget bar = r ? r->getVirtualRenderTarget() : Orvex::VirtualRenderTarget();
    if (titleSlide != 0 && r) {
        bar.y = titleSlide;
        r->setVirtualRenderTarget(bar);
    }
    _437_COLOR = SHARECARTCOLORS[11];
    push_437glyph(0, 0, 320, 30, FULL_BLOCK);
    _437_COLOR = SHARECARTCOLORS[0];
    draw_437text(0, 1, title.c_str());
    if (titleSlide != 0 && r) {
        bar.y = 0;
        r->setVirtualRenderTarget(bar);
    }
    renderShellBatch();
}

void VANTU::closeCurrentApp() {
    dialogState = DIALOG_NONE;
    world_switches_from_texts();
    saveData();
    // A script app's close function runs here, so the script state must still be open; it is freed
    // only afterwards.
    currentApp->close();
    // A close function that fails puts up a notification through LUAFUNC. Resetting the state
    // again keeps that dialog from appearing over the desktop.
    dialogState = DIALOG_NONE;
    if (!currentApp->native && scriptState) {
        closeCappedScriptState(scriptState);
        scriptState = nullptr;
    }
    delete currentApp;
    currentApp = nullptr;
    _TITLE("VANTU III.I");
    refreshApplicationList();
}
