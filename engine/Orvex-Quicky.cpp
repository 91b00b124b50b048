// Quicky shortcuts and the desktop answers of the handheld device queries.
#include "Orvex-Quicky.h"

#include "Orvex-InputManager.h"
#include "Orvex-Platform_iOS.h"
#include "Orvex-Program.h"

namespace Orvex {

// These are plain copies that own nothing. If the program later gets another renderer or input
// manager, they keep the old pointers until Quicky_SetProgram runs again.
Program* __quickyProgram = nullptr;
Renderer* __quickyRenderer = nullptr;
KeyboardInput* __quickyKeyboard = nullptr;
TouchInput* __quickyTouch = nullptr;
AccelerometerInput* __quickyAccel = nullptr;
MouseInput* __quickyMouse = nullptr;
iCadeInput* __quickyiCade = nullptr;

// Storage for the statics the class declares; iPad() and FourInch() answer straight from the first
// two.
bool Platform_iOS::__ipad = false;
bool Platform_iOS::__fourinch = false;
Program* Platform_iOS::__orvexprogram = nullptr;
bool Platform_iOS::__forcekeyboard = false;
bool Platform_iOS::__keyboardvisible = false;

namespace {
// The mouse polls the pointer from the cached program's window.
Window* quickyWindow() { return __quickyProgram ? __quickyProgram->getSFMLWindow() : nullptr; }
}  // namespace

void Quicky_SetProgram(Program* program) {
    // The mouse gets a function, not a window: quickyWindow looks up the program's window at each
    // poll, so a window set after this call is still found, and a null program simply yields none.
    MouseInput::setWindowSource(&quickyWindow);
    __quickyProgram = program;
    __quickyRenderer = program ? program->getRenderer() : nullptr;
    // A null program gives a null manager, which in turn clears the five device shortcuts below
    // instead of leaving those of the previous program.
    InputManager* manager = program ? program->getInputManager() : nullptr;
    __quickyAccel = manager ? manager->getAccelerometerState() : nullptr;
    __quickyTouch = manager ? manager->getTouchState() : nullptr;
    __quickyKeyboard = manager ? manager->getKeyboardState() : nullptr;
    __quickyMouse = manager ? manager->getMouseState() : nullptr;
    __quickyiCade = manager ? manager->getiCadeState() : nullptr;
}

Program* Quicky_GetProgram() { return __quickyProgram; }
Renderer* Quicky_GetRenderer() { return __quickyRenderer; }

bool Quicky_Keyboard_Check(unsigned key) {
    return __quickyKeyboard && __quickyKeyboard->isKeyDown(key);
}

bool Quicky_Keyboard_CheckPressed(unsigned key) {
    return __quickyKeyboard && __quickyKeyboard->isKeyPressed(key);
}

bool Quicky_Keyboard_CheckReleased(unsigned key) {
    return __quickyKeyboard && __quickyKeyboard->isKeyReleased(key);
}

// The three axes are constant and do not consult __quickyAccel.
double Quicky_Accelerometer_X() { return 0.0; }
double Quicky_Accelerometer_Y() { return 0.0; }
double Quicky_Accelerometer_Z() { return 0.0; }

}  // namespace Orvex
