// GameMaker-style integer handles in front of Orvex::Texture: 1024 slots,
// handed out in order from 0, never released. Invalid handles answer null
// or -1; registering past the last slot answers -1 with a log line.
// Depends on Orvex-Texture.
#pragma once

#include <string>

namespace Orvex {
class Texture;
}

namespace GM {

const int GM_MAX_TEXTURES = 1024;
extern Orvex::Texture* __GM_TEXTURES[GM_MAX_TEXTURES];
extern int __GM_TEXTURE_NEWEST;

Orvex::Texture* texture_get_orvex(int h);
int texture_create_from_orvex(Orvex::Texture* texture);
int texture_add();
int texture_load(const std::string& path);  // the load result is not tested
bool texture_exists(int h);
int texture_get_width(int h);
int texture_get_height(int h);

}  // namespace GM
