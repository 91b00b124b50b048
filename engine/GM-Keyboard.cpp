// GameMaker-style key checks (see GM-Keyboard.h).
#include "GM-Keyboard.h"

#include "GM.h"
#include "Orvex-InputManager.h"

namespace GM {

namespace {

// Fetches the keyboard state anew for each check, so registering another program takes effect at
// the next call; a null input manager or null keyboard state makes all three checks answer false.
Orvex::KeyboardInput* keyboard() {
    return __GM_ORVEX_INPUTMANAGER ? __GM_ORVEX_INPUTMANAGER->getKeyboardState() : nullptr;
}

}  // namespace

bool keyboard_check(unsigned key) {
    Orvex::KeyboardInput* k = keyboard();
    return k && k->isKeyDown(key);
}

bool keyboard_check_pressed(unsigned key) {
    Orvex::KeyboardInput* k = keyboard();
    return k && k->isKeyPressed(key);
}

bool keyboard_check_released(unsigned key) {
    Orvex::KeyboardInput* k = keyboard();
    return k && k->isKeyReleased(key);
}

}  // namespace GM
