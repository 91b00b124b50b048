// GameMaker-style key checks on the keyboard of the input manager registered
// with GM::gm_orvex_init; false while none is registered.
#pragma once

namespace GM {

bool keyboard_check(unsigned key);
bool keyboard_check_pressed(unsigned key);
bool keyboard_check_released(unsigned key);

}  // namespace GM
