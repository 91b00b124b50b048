// GameMaker-style texture handles: registration in order and checked lookups.
// Depends on Orvex-Texture.
#include "GM-Texture.h"

#include <cstdio>

#include "Orvex-Texture.h"

namespace GM {

// Hands out array indexes as handles: texture_add and texture_load build a texture and pass it to
// texture_create_from_orvex, which fills the next slot, and lookups check a handle against the
// same counter. Registering one texture twice gives two handles.
Orvex::Texture* __GM_TEXTURES[GM_MAX_TEXTURES] = {};
int __GM_TEXTURE_NEWEST = 0;

namespace {

bool validTexture(int h) { return h >= 0 && h < __GM_TEXTURE_NEWEST; }

}  // namespace

Orvex::Texture* texture_get_orvex(int h) { return validTexture(h) ? __GM_TEXTURES[h] : nullptr; }

int texture_create_from_orvex(Orvex::Texture* texture) {
    if (__GM_TEXTURE_NEWEST >= GM_MAX_TEXTURES) {
        printf("GM: no free texture handle (%i in use)\n", GM_MAX_TEXTURES);
        return -1;
    }
    __GM_TEXTURES[__GM_TEXTURE_NEWEST] = texture;
    return __GM_TEXTURE_NEWEST++;
}

int texture_add() { return texture_create_from_orvex(new Orvex::Texture()); }

int texture_load(const std::string& path) {
    Orvex::Texture* texture = new Orvex::Texture();
    // The texture is registered whatever the load did, so a handle of 0 or more tells that a slot
    // was taken, not that the file was read.
    texture->load(path);
    return texture_create_from_orvex(texture);
}

bool texture_exists(int h) { return texture_get_orvex(h) != nullptr; }

int texture_get_width(int h) {
    Orvex::Texture* texture = texture_get_orvex(h);
    return texture ? int(texture->getWidth()) : -1;
}

int texture_get_height(int h) {
    Orvex::Texture* texture = texture_get_orvex(h);
    return texture ? int(texture->getHeight()) : -1;
}

}  // namespace GM
