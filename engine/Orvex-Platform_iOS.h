// Device queries of handheld platforms. On the desktop every answer is
// "no", so every caller takes its 320 x 480 layout.
#pragma once

namespace Orvex {

class Program;

class Platform_iOS {
public:
    static void INITIALIZE_VALUES(Program*) {}
    static bool iPad() { return __ipad; }
    static bool FourInch() { return __fourinch; }
    static int getDeviceOrientation() { return 0; }
    static void showKeyboard(bool) {}
    static void hideKeyboard() {}
    static bool isKeyboardVisible() { return __keyboardvisible; }

    static bool __ipad;
    static bool __fourinch;
    static Program* __orvexprogram;
    static bool __forcekeyboard;
    static bool __keyboardvisible;
};

}  // namespace Orvex
