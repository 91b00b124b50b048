// The game's program: the Orvex::Program the shell drives. Its begin builds
// shaders, input, renderer, window, sprites, room names, the Game controller
// and the operating-system object; its update advances the logical inputs and
// frame counters and, while the world is active, switches and updates scenes
// and runs Game; its render draws the room (or lets the operating system draw),
// the room-name line and the pause overlay, and handles F4 full screen.
// Depends on the whole engine, the room scene, Game and the sprite table.
#pragma once

#include "Orvex-Renderer.h"
#include "StartingProgram.h"

class Game;
namespace Orvex {
class SpriteBatch;
class Texture;
class Sprite;
}  // namespace Orvex

class QUORLSSSprogram : public StartingProgram {
public:
    void beforeWindow() override;
    void begin() override;
    void update() override;
    void render() override;
    void end() override;

    // Requests a new room scene for `room`; it begins at the next active update.
    void gotoQuorlsRoom(unsigned room);

    Orvex::SpriteBatch* batch = nullptr;          // class-wide, never freed
    Orvex::Texture* fullscreenTexture = nullptr;  // 512 x 512 copy of the frame
    Orvex::Sprite* fullscreenSprite = nullptr;    // 320 x 480, draws that copy
    unsigned currentRoom = 0;                     // room that began last; -1 before any
    Game* controller = nullptr;                   // the one Game, which the global game names

private:
    // The phases of begin after the shared start-up, and of render.
    void makeGameWorld();
    void makeFullscreenCopy();
    void drawRoom();
    void drawRoomName();
    void drawGameOverlay();
    void toggleFullscreen();
    void drawFrameFullscreen();
};

// The program, once its begin has run.
extern QUORLSSSprogram* __quorlsprogram;

// Advances _QUORLSTICKER and, for k = 2 to 10, _QUORLSTICKER_k when the new
// frame number is a multiple of k. Run by every update, also while the
// operating system owns the frame.
void advanceFrameCounters();

// Where the 320 x 480 frame goes on a full-screen display of w x h: scaled
// by the display height, centred horizontally.
Orvex::VirtualRenderTarget fullscreenFrameTarget(int w, int h);

// The one program, created on the first call.
Orvex::Program* ORVEXFRAMEWORK_GETPROGRAM();
