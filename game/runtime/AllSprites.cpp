// The sprite loader: the atlas texture, the shared colours and one sprite per
// row of the sprite table. Random-frame rows take two rand() calls a frame
// (x first), so the glitch portals differ from run to run.
#include "AllSprites.h"

#include <cstdlib>

#include "Orvex-Functions.h"
#include "Orvex-Quicky.h"
#include "Orvex-Sprite.h"
#include "Orvex-Texture.h"

Orvex::Texture* texOdin = nullptr;
unsigned SHARECARTCOLORS[16] = {};

// The sprite table is expanded with two macros, one for rows that own a global and one for rows
// that fill an array entry. Only the first kind defines a variable here; the array is defined by
// hand below.
#define QST_DEFINE_GLOBAL(g, ...) Orvex::Sprite* g = nullptr;
#define QST_DEFINE_NOTHING(...)
QUORLS_SPRITE_TABLE(QST_DEFINE_GLOBAL, QST_DEFINE_NOTHING)
#undef QST_DEFINE_GLOBAL
#undef QST_DEFINE_NOTHING

Orvex::Sprite* spr_glitchportal_GL1[5] = {};
Orvex::Sprite* spr_pizzatime = nullptr;
Orvex::Sprite* spr_PIZZAAAA = nullptr;
Orvex::Sprite* spr_pizzaHere = nullptr;
Orvex::Sprite* spr_SPECIALpizzaBackground = nullptr;

namespace {

// Where each row's sprite goes, in table order.
#define QST_GLOBAL_ADDRESS(g, ...) &g,
#define QST_ENTRY_ADDRESS(g, i, ...) &g[i],
// Built from the same table, so kTargets[i] has to be the destination of rows()[i].
// LOAD_ALL_THE_SPRITES_WOW pairs the two by index alone.
Orvex::Sprite** const kTargets[] = {QUORLS_SPRITE_TABLE(QST_GLOBAL_ADDRESS, QST_ENTRY_ADDRESS)};
#undef QST_GLOBAL_ADDRESS
#undef QST_ENTRY_ADDRESS

// A row marked 'S' becomes one fixed frame; any other gets its frames one by one. A frame for
// which framePoint answers false gets no rectangle here. The rectangle's size comes from its own
// fields and may differ from the size drawn.
Orvex::Sprite* makeRow(const SpriteTable::SpriteRow& row) {
    Orvex::Sprite* s;
    if (row.madeBy == 'S') {
        SpriteTable::FramePoint p{0, 0};
        SpriteTable::framePoint(row, 0, p);
        s = CreateStaticSprite(texOdin, p.x, p.y, row.width, row.height);
    } else {
        s = CreateAnimatedSprite(texOdin, row.frames, row.width, row.height);
        // Draws 0 to 99 from the C library's generator, so srand must have been called before
        // loading for the frames to vary.
        auto random = [] { return std::rand() % 100; };
        for (int k = 0; k < row.frames; ++k) {
            SpriteTable::FramePoint p;
            if (SpriteTable::framePoint(row, k, p, random))
                s->setSubrectPixels(k, p.x, p.y, row.rectWidth, row.rectHeight);
        }
    }
    // Box and offset are set only where the row has them; otherwise the offset stays at the 0, 0
    // given by CreateAnimatedSprite.
    if (row.hasBox) s->setBoundingBox(row.boxLeft, row.boxRight, row.boxTop, row.boxBottom);
    if (row.hasOffset)
        s->setOffset(static_cast<float>(row.offsetX), static_cast<float>(row.offsetY));
    return s;
}

}  // namespace

// Needs the renderer to exist already. The sprite is allocated here and handed to the caller, and
// it refers to the texture by pointer.
Orvex::Sprite* CreateAnimatedSprite(Orvex::Texture* t, int frames, int w, int h) {
    Orvex::Sprite* s = new Orvex::Sprite(Orvex::Quicky_GetRenderer());
    s->setTexture(t);
    s->setPosition(0, 0);
    s->setSize(static_cast<float>(w), static_cast<float>(h));
    s->setOffset(0, 0);
    s->setSubimageCount(static_cast<unsigned>(frames));
    return s;
}

Orvex::Sprite* CreateStaticSprite(Orvex::Texture* t, int x, int y, int w, int h) {
    Orvex::Sprite* s = CreateAnimatedSprite(t, 1, w, h);
    s->setSubrectPixels(0, x, y, w, h);
    return s;
}

// Shared by the early decode and the real load, so that both name the same file.
static std::string atlasPath() {
    return Orvex::BundleResource(std::string("GRAPHICS/odin_the_alltexture.png"));
}

void decodeAtlasAhead() { Orvex::Texture::decodeAhead(atlasPath()); }

// The atlas comes first because each sprite is made with texOdin. The first row is made apart from
// the loop, so the table must not be empty.
void LOAD_ALL_THE_SPRITES_WOW() {
    texOdin = new Orvex::Texture();
    texOdin->load(atlasPath());
    texOdin->setApparentSize(1024, 1024);

    const std::vector<SpriteTable::SpriteRow>& rows = SpriteTable::rows();
    // SPR_WHITEBLOCK is the table's first row; the colours are read after it.
    *kTargets[0] = makeRow(rows[0]);
    // Reads sixteen neighbouring pixels, x 512 to 527 in row 511, straight from the atlas.
    for (int i = 0; i < 16; ++i) SHARECARTCOLORS[i] = texOdin->get(512 + i, 511);
    for (size_t i = 1; i < rows.size(); ++i) *kTargets[i] = makeRow(rows[i]);

    // Has to follow the loop, which fills the pointer. It changes the drawn size only; the atlas
    // rectangle stays as the table gave it.
    spr_sprite61->setSize(32, 32);
}
