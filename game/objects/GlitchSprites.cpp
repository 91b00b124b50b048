// The glitch objects' shared sprite pick, jitter and flicker.
#include "GlitchSprites.h"

#include "GameGlobals.h"
#include "Randomizer.h"

// The array is filled at each call and not static, so it holds the sprites the globals point to
// now.
Orvex::Sprite* random_glitch_sprite() {
    Orvex::Sprite* const sprites[] = {_GLOBAL_sprite1, _GLOBAL_sprite2, _GLOBAL_sprite3,
                                      _GLOBAL_sprite4, _GLOBAL_sprite5, _GLOBAL_sprite6,
                                      _GLOBAL_sprite7, _GLOBAL_sprite8};
    return sprites[Randomizer::randomi(8)];
}

int glitch_jitter() {
    static const int jitters[] = {1, -1, 0};
    return jitters[Randomizer::randomi(3)];
}

void glitch_flicker(Orvex::Sprite*& sprite, int& pickTimer, float& alpha) {
    // A timer that starts at 0 or below never picks a sprite, so the caller must start it above 0.
    // From 2 it goes to 1, then 0, picks and returns to 2.
    if (pickTimer > 0) {
        --pickTimer;
        if (pickTimer == 0) {
            sprite = random_glitch_sprite();
            pickTimer = 2;
        }
    }
    alpha = static_cast<float>(randomf(1));
}
