// Process-wide shortcuts to the program, its renderer and five of its input
// devices (not the pad), filled once by Quicky_SetProgram; engine and game
// code read keys, the mouse and the renderer through them. The key checks
// answer false while no keyboard is cached.
#pragma once

namespace Orvex {

class Program;
class Renderer;
class KeyboardInput;
class TouchInput;
class AccelerometerInput;
class MouseInput;
class iCadeInput;

extern Program* __quickyProgram;
extern Renderer* __quickyRenderer;
extern KeyboardInput* __quickyKeyboard;
extern TouchInput* __quickyTouch;
extern AccelerometerInput* __quickyAccel;
extern MouseInput* __quickyMouse;
extern iCadeInput* __quickyiCade;

// The program's renderer and input manager must exist (a missing input
// manager leaves the device shortcuts null).
void Quicky_SetProgram(Program* program);
Program* Quicky_GetProgram();
Renderer* Quicky_GetRenderer();

bool Quicky_Keyboard_Check(unsigned key);
bool Quicky_Keyboard_CheckPressed(unsigned key);
bool Quicky_Keyboard_CheckReleased(unsigned key);

double Quicky_Accelerometer_X();
double Quicky_Accelerometer_Y();
double Quicky_Accelerometer_Z();

}  // namespace Orvex
