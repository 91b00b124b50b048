// Every sprite of the game, cut from the one atlas texture at start-up by
// LOAD_ALL_THE_SPRITES_WOW from the sprite table (SpriteTable.h), plus the
// atlas itself and the sixteen shared-cartridge colours read out of it.
// Depends on the engine's Texture and Sprite and a current GL context with a
// renderer (Orvex::Quicky_GetRenderer). Everything lives for the whole run.
#pragma once

#include "SpriteTable.h"

namespace Orvex {
class Sprite;
class Texture;
}  // namespace Orvex

extern Orvex::Texture* texOdin;
extern unsigned SHARECARTCOLORS[16];  // 0xAARRGGBB

#define QST_DECLARE_GLOBAL(g, ...) extern Orvex::Sprite* g;
#define QST_DECLARE_NOTHING(...)
QUORLS_SPRITE_TABLE(QST_DECLARE_GLOBAL, QST_DECLARE_NOTHING)
#undef QST_DECLARE_GLOBAL
#undef QST_DECLARE_NOTHING

extern Orvex::Sprite* spr_glitchportal_GL1[5];

// Pointed every frame at their _PIZZA or _BURRITO forms by the game program.
extern Orvex::Sprite* spr_pizzatime;
extern Orvex::Sprite* spr_PIZZAAAA;
extern Orvex::Sprite* spr_pizzaHere;
extern Orvex::Sprite* spr_SPECIALpizzaBackground;

// A one-frame sprite showing atlas pixels (x, y, w, h) of t, size w x h.
Orvex::Sprite* CreateStaticSprite(Orvex::Texture* t, int x, int y, int w, int h);
// A sprite of `frames` frames, size w x h; the caller sets the rectangles.
Orvex::Sprite* CreateAnimatedSprite(Orvex::Texture* t, int frames, int w, int h);

// Loads the atlas and makes every sprite of the table, in table order.
void LOAD_ALL_THE_SPRITES_WOW();
// Starts the atlas image decoding in the background, for LOAD_ALL_THE_SPRITES_WOW to upload.
void decodeAtlasAhead();
