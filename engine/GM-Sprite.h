// GameMaker-style integer handles in front of Orvex::Sprite: 1024 slots with
// the texture handle of each sprite; handles are handed out in order from 0.
// Every operation validates its handle (and frame, against the sprite's
// frame count); registering past the last slot answers -1 with a log line.
// Depends on Orvex-Sprite, GM-Texture and GM::__GM_ORVEX_RENDERER (GM.h).
#pragma once

namespace Orvex {
class Sprite;
}

namespace GM {

const int GM_MAX_SPRITES = 1024;
extern Orvex::Sprite* __GM_SPRITES[GM_MAX_SPRITES];
extern int __GM_SPRITES_TEXTURE[GM_MAX_SPRITES];
extern int __GM_SPRITE_NEWEST;

Orvex::Sprite* sprite_get_orvex(int h);
int sprite_create_from_orvex(Orvex::Sprite* sprite);
int sprite_add();
int sprite_create_with_texture(int t);
int sprite_get_texture(int h);
void sprite_set_texture(int h, int t);
bool sprite_exists(int h);
void sprite_draw(int h, int subimage, int x, int y);
int sprite_get_subimage_count(int h);
void sprite_set_size(int h, int w, int hh);
void sprite_set_width(int h, int w);
void sprite_set_height(int h, int hh);
int sprite_get_width(int h);
int sprite_get_height(int h);
void sprite_set_subimage(int h, int frame, int x, int y, int w, int hh);
void sprite_set_subimage_u(int h, int frame, int value);
void sprite_set_subimage_v(int h, int frame, int value);
void sprite_set_subimage_width(int h, int frame, int value);
void sprite_set_subimage_height(int h, int frame, int value);
int sprite_get_subimage_u(int h, int frame);
int sprite_get_subimage_v(int h, int frame);
int sprite_get_subimage_width(int h, int frame);
int sprite_get_subimage_height(int h, int frame);

}  // namespace GM
