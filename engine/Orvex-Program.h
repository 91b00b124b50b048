// Orvex::Program: the application's program object the shell drives. Holds
// the current and requested scenes, the renderer, the input manager, the
// window and the frame rate; a scene requested with setScene becomes
// current at the start of the next Program::update, never mid-frame.
// Owns its current scene (a replaced scene is deleted); not the rest.
#pragma once

#include "platform/LinuxWindow.h"

namespace Orvex {

class Scene;
class Renderer;
class InputManager;

using UIInterfaceOrientation = int;

class Program {
public:
    Program();
    virtual ~Program();

    // Run by the shell at launch before the window and its GL context are
    // made, for work that needs neither (files decoding in the background).
    virtual void beforeWindow() {}
    virtual void begin();
    virtual void update();
    virtual void render();
    virtual void end();
    virtual void background();

    Scene* getScene() { return scene; }
    Scene* getNextScene() { return nextScene; }
    bool isSceneChangePending() const { return sceneChanged; }
    void setScene(Scene* requested);

    Renderer* getRenderer() { return renderer; }
    void setRenderer(Renderer* r) { renderer = r; }
    InputManager* getInputManager() { return inputManager; }
    void setInputManager(InputManager* manager) { inputManager = manager; }

    // Both apply the rate as the window's frame-rate limit when a window is set.
    void setAssignedFrameRate(int rate);
    int getAssignedFrameRate() const { return assignedFrameRate; }
    void setSFMLWindow(Window* window);
    Window* getSFMLWindow() { return sfmlWindow; }

    void addSupportedOrientation(UIInterfaceOrientation) {}
    void removeSupportedOrientation(UIInterfaceOrientation) {}

protected:
    Scene* scene = nullptr;
    Scene* nextScene = nullptr;
    Renderer* renderer = nullptr;
    InputManager* inputManager = nullptr;
    bool sceneChanged = false;
    int assignedFrameRate = 30;
    Window* sfmlWindow = nullptr;
};

}  // namespace Orvex
