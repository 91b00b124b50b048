// The glitch sprite pick. See GlitchSprites.h.
#include "GlitchSprites.h"

#include "GameGlobals.h"
#include "Randomizer.h"

Orvex::Sprite* random_glitch_sprite() {
    Orvex::Sprite* const sprites[8] = {_GLOBAL_sprite1, _GLOBAL_sprite2, _GLOBAL_sprite3, _GLOBAL_sprite4,
                                       _GLOBAL_sprite5, _GLOBAL_sprite6, _GLOBAL_sprite7, _GLOBAL_sprite8};
    return sprites[Randomizer::randomi(8)];
}
