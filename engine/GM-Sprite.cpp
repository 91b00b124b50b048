// GameMaker-style sprite handles over Orvex::Sprite, each sprite with the
// handle of its texture. Handles and frames are validated before use.
// Depends on Orvex-Sprite, Orvex-Texture, GM-Texture, GM (the renderer).
#include "GM-Sprite.h"

#include <cstdio>

#include "GM-Texture.h"
#include "GM.h"
#include "Orvex-GL.h"
#include "Orvex-Sprite.h"
#include "Orvex-Texture.h"

namespace GM {

// Keeps two parallel arrays, sprite pointers and texture handles, which registerSprite fills at
// the same index; its counter is both the next free slot and the upper bound of valid handles.
// Lookups go through spriteOf, and frame operations through spriteWithFrame, so a bad handle makes
// a setter do nothing and an integer getter answer -1. Drawing finds its texture through the
// stored handle, not through the sprite, so the two records have to change together.
Orvex::Sprite* __GM_SPRITES[GM_MAX_SPRITES] = {};
int __GM_SPRITES_TEXTURE[GM_MAX_SPRITES] = {};
int __GM_SPRITE_NEWEST = 0;

namespace {

// With 3 sprites registered, handles 0 to 2 reach the array while -1 and 3 give null. A slot
// registered with a null sprite gives null as well, so callers need just one test.
Orvex::Sprite* spriteOf(int h) {
    return h >= 0 && h < __GM_SPRITE_NEWEST ? __GM_SPRITES[h] : nullptr;
}

// A sprite and one of its frames, or null.
Orvex::Sprite* spriteWithFrame(int h, int frame) {
    Orvex::Sprite* sprite = spriteOf(h);
    // Valid frames run from 0 to the count minus one: with 4 subimages frame 3 passes and frame 4
    // gives null. A sprite without subimages has no valid frame.
    if (!sprite || frame < 0 || unsigned(frame) >= sprite->getSubimageCount()) return nullptr;
    return sprite;
}

int registerSprite(Orvex::Sprite* sprite, int textureHandle) {
    // The test comes before any write, so a full table stays unchanged and the last handle given
    // out is 1023.
    if (__GM_SPRITE_NEWEST >= GM_MAX_SPRITES) {
        printf("GM: no free sprite handle (%i in use)\n", GM_MAX_SPRITES);
        return -1;
    }
    __GM_SPRITES[__GM_SPRITE_NEWEST] = sprite;
    __GM_SPRITES_TEXTURE[__GM_SPRITE_NEWEST] = textureHandle;
    return __GM_SPRITE_NEWEST++;
}

enum class Part { U, V, Width, Height };

// Reads the frame's whole rectangle, replaces one field and writes it back, so the other three
// fields keep their values.
void setSubimagePart(int h, int frame, Part part, int value) {
    Orvex::Sprite* sprite = spriteWithFrame(h, frame);
    if (!sprite) return;
    Orvex::Rectangle<int> r = sprite->getSubrectPixels(frame);
    switch (part) {
        case Part::U: r.x = value; break;
        case Part::V: r.y = value; break;
        case Part::Width: r.width = value; break;
        case Part::Height: r.height = value; break;
    }
    sprite->setSubrectPixels(frame, r);
}

int getSubimagePart(int h, int frame, Part part) {
    Orvex::Sprite* sprite = spriteWithFrame(h, frame);
    if (!sprite) return -1;
    const Orvex::Rectangle<int> r = sprite->getSubrectPixels(frame);
    switch (part) {
        case Part::U: return r.x;
        case Part::V: return r.y;
        case Part::Width: return r.width;
        case Part::Height: return r.height;
    }
    return -1;
}

}  // namespace

Orvex::Sprite* sprite_get_orvex(int h) { return spriteOf(h); }

int sprite_create_from_orvex(Orvex::Sprite* sprite) {
    // A null sprite still takes a slot: the caller gets a handle, but sprite_exists answers false
    // for it.
    if (!sprite) return registerSprite(nullptr, -1);
    int textureHandle = -1;
    // Looks for a registered sprite that shares this texture and reuses its handle, so sprites cut
    // from one texture don't each take a texture slot. If sprite 2 has the same texture under
    // handle 5, the new sprite records 5 too, and the loop stops there.
    for (int i = 0; i < __GM_SPRITE_NEWEST && textureHandle < 0; ++i) {
        const int t = __GM_SPRITES_TEXTURE[i];
        if (t >= 0 && __GM_SPRITES[i] && __GM_SPRITES[i]->getTexture() == sprite->getTexture())
            textureHandle = t;
    }
    // When no sprite shares the texture it gets a handle of its own, or -1 if the texture table is
    // full; the sprite is registered either way.
    if (textureHandle < 0) textureHandle = texture_create_from_orvex(sprite->getTexture());
    return registerSprite(sprite, textureHandle);
}

// The renderer global is read at this moment, so gm_orvex_init has to run first for the sprite to
// get one.
int sprite_add() { return registerSprite(new Orvex::Sprite(__GM_ORVEX_RENDERER), -1); }

int sprite_create_with_texture(int t) {
    Orvex::Sprite* sprite = new Orvex::Sprite(__GM_ORVEX_RENDERER);
    Orvex::Texture* texture = texture_get_orvex(t);
    if (texture) sprite->setTexture(texture);
    // An unknown texture handle is recorded as -1, which keeps the entry in step with a sprite
    // that was given no texture.
    return registerSprite(sprite, texture ? t : -1);
}

int sprite_get_texture(int h) { return spriteOf(h) ? __GM_SPRITES_TEXTURE[h] : -1; }

void sprite_set_texture(int h, int t) {
    Orvex::Sprite* sprite = spriteOf(h);
    Orvex::Texture* texture = texture_get_orvex(t);
    // Both handles are checked before either record changes, so a bad texture handle leaves the
    // old texture in place.
    if (!sprite || !texture) return;
    sprite->setTexture(texture);
    __GM_SPRITES_TEXTURE[h] = t;
}

bool sprite_exists(int h) { return spriteOf(h) != nullptr; }

void sprite_draw(int h, int, int x, int y) {
    Orvex::Sprite* sprite = spriteOf(h);
    if (!sprite) return;
    Orvex::Texture* texture = texture_get_orvex(__GM_SPRITES_TEXTURE[h]);
    // Name 0 is OpenGL's default texture, so a sprite without a valid texture handle is not drawn
    // with whatever was bound before.
    const GLuint name = texture ? texture->getTexture() : 0;
    GLint bound = 0;
    // Asks OpenGL for the current binding instead of remembering it, so binds made by other code
    // are seen and a repeated bind is skipped.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (GLuint(bound) != name) glBindTexture(GL_TEXTURE_2D, name);
    sprite->setPosition(float(x), float(y));
    sprite->draw();
}

int sprite_get_subimage_count(int h) {
    Orvex::Sprite* sprite = spriteOf(h);
    return sprite ? int(sprite->getSubimageCount()) : -1;
}

void sprite_set_size(int h, int w, int hh) {
    if (Orvex::Sprite* sprite = spriteOf(h)) sprite->setSize(float(w), float(hh));
}

void sprite_set_width(int h, int w) {
    if (Orvex::Sprite* sprite = spriteOf(h)) sprite->setWidth(float(w));
}

void sprite_set_height(int h, int hh) {
    if (Orvex::Sprite* sprite = spriteOf(h)) sprite->setHeight(float(hh));
}

int sprite_get_width(int h) {
    Orvex::Sprite* sprite = spriteOf(h);
    // The cast drops the fraction, so a width of 31.9 reads as 31.
    return sprite ? int(sprite->getWidth()) : -1;
}

int sprite_get_height(int h) {
    Orvex::Sprite* sprite = spriteOf(h);
    return sprite ? int(sprite->getHeight()) : -1;
}

void sprite_set_subimage(int h, int frame, int x, int y, int w, int hh) {
    if (Orvex::Sprite* sprite = spriteWithFrame(h, frame))
        sprite->setSubrectPixels(frame, x, y, w, hh);
}

void sprite_set_subimage_u(int h, int frame, int value) {
    setSubimagePart(h, frame, Part::U, value);
}
void sprite_set_subimage_v(int h, int frame, int value) {
    setSubimagePart(h, frame, Part::V, value);
}
void sprite_set_subimage_width(int h, int frame, int value) {
    setSubimagePart(h, frame, Part::Width, value);
}
void sprite_set_subimage_height(int h, int frame, int value) {
    setSubimagePart(h, frame, Part::Height, value);
}
int sprite_get_subimage_u(int h, int frame) { return getSubimagePart(h, frame, Part::U); }
int sprite_get_subimage_v(int h, int frame) { return getSubimagePart(h, frame, Part::V); }
int sprite_get_subimage_width(int h, int frame) { return getSubimagePart(h, frame, Part::Width); }
int sprite_get_subimage_height(int h, int frame) { return getSubimagePart(h, frame, Part::Height); }

}  // namespace GM
