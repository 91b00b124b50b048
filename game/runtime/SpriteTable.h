// The sprite table: where every picture of the game lies in the atlas, one row
// a line, in the order the sprites are made. Both the sprite loader
// (AllSprites) and the atlas painter read it; it needs no GL and no engine.
// A row's frame rule is a formula of the frame number k, an explicit list of
// points (frames past the list are not set), or a random cut (R = rand() % 100
// for x, then for y, added to the base). Limits: rows are read-only data.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace SpriteTable {

// A plain pair with no defaults, so the row macros can brace it. framePoint writes one only when
// it answers true; after a false the caller's point still holds whatever it held before, so check
// the answer before using the point.
struct FramePoint {
    int x;
    int y;
};

// A tagged record: kind says which of the other fields count, and the QST_ macros put null or 0 in
// the rest. Those macros fill it by position, so a field added, moved or removed here must be
// matched in QST_AT, QST_LIST and QST_RANDOM together.
struct FrameRule {
    // framePoint switches on these values. A kind added here without a case there falls through to
    // its final return, and every frame of such a row then counts as unset.
    enum Kind { Formula, List, Random };
    Kind kind;
    // A bare function pointer, so the formula can depend on nothing but k. framePoint checks k
    // against the row's frame count before calling it, and calls it without a null check, so a
    // Formula rule must carry one.
    FramePoint (*formula)(int k);  // Formula
    // Frame k takes the point at position k, counted from 0, and a repeated point simply serves
    // two frames. The reader hops from one bracket to the next, so the text between points is
    // ignored, but an entry that isn't two whole numbers ends the reading: that frame and all
    // after it come back unset.
    const char* points;            // List: "(x, y); (x, y); ..."
    // The lowest corner a cut can start from. With offsets of 0 to 99, a base of (200, 0) gives x
    // from 200 to 299 and y from 0 to 99. When framePoint gets no random function both offsets are
    // 0 and each frame lands on the base itself.
    int baseX, baseY;              // Random
};

// Rows are built by position from the table's macros: name, maker and frame count, then four
// values of size, one rule, five of box and three of offset. Most fields are plain ints, so a
// changed order here can compile and still put numbers in the wrong places; change the macros in
// the same step.
struct SpriteRow {
    // The macro argument turned to text, so it matches the spelling in the table exactly. find
    // compares the whole string, case included, and an array entry has no spaces:
    // "spr_glitchportal_GL1[0]".
    const char* global;  // the global's name; array entries read "name[i]"
    // The first character of the table's second argument turned to text, which is why the rows
    // write a bare S or A without quotes.
    char madeBy;         // 'S': one static frame; 'A': animated, frames set one by one
    // The bound for k: framePoint refuses anything below 0 or from this number up. It may exceed
    // the points of a list, as in spr_HD_water with 18 frames and five points, where frames 0 to 4
    // are found and 5 to 17 answer false. The S rows all have 1.
    int frames;
    // May differ from the rectangle below: spr_boss is 160 by 160 but is cut from 16 by 16 atlas
    // pixels, ten times smaller each way.
    int width, height;          // sprite size
    // What one frame covers in the atlas, starting at the point framePoint gives. randomArea also
    // needs it, to reach the far edge of the last possible cut.
    int rectWidth, rectHeight;  // frame rectangle size in atlas pixels
    FrameRule rule;
    // Test this flag and not the numbers, since a box of four zeros can be meant: spr_sprite61 has
    // one, while QST_NOBOX leaves the same zeros with the flag off.
    bool hasBox;
    // Both horizontal edges come first, then both vertical ones, not corner by corner. They are
    // measured on the sprite's size and not on the atlas rectangle: spr_boss runs from 10 to 149
    // across, far past its 16 pixel cut.
    int boxLeft, boxRight, boxTop, boxBottom;
    // Kept apart from the numbers because an offset of (0, 0) can be given on purpose, as
    // spr_GHOSTBLAST does, and differs from having none.
    bool hasOffset;
    // In the sprite's own size, like the box: spr_boss has (80, 100) within 160 by 160, and
    // spr_pizzaGrid (20, 20), the middle of its 40 by 40.
    int offsetX, offsetY;
};

// Row-building helpers, used only inside QUORLS_SPRITE_TABLE below.
#define QST_SIZE(w, h) w, h, w, h
// For a sprite whose size differs from its cut. It fills the same four fields as QST_SIZE, so
// either may stand in a row: QST_SIZE_RECT(80, 80, 10, 10) makes spr_VANTU 80 by 80 from a 10 by
// 10 cut.
#define QST_SIZE_RECT(w, h, rw, rh) w, h, rw, rh
#define QST_AT(X, Y)                                        \
    ::SpriteTable::FrameRule {                              \
        ::SpriteTable::FrameRule::Formula,                  \
            [](int k) {                                     \
                return ::SpriteTable::FramePoint{(X), (Y)}; \
            },                                              \
            nullptr, 0, 0                                   \
    }
// The points travel as one string literal, so their commas don't split the macro's arguments. In
// spr_pizzatime_BURRITO frame 2 is (90, 130) and frame 3 jumps to (80, 90), a step that no simple
// formula in k gives.
#define QST_LIST(text) \
    ::SpriteTable::FrameRule { ::SpriteTable::FrameRule::List, nullptr, text, 0, 0 }
// No point is stored: each framePoint call draws afresh, so asking twice for one frame can give
// two answers. The eight frames of such a row use up sixteen random numbers, so the order in which
// rows and frames are asked decides which cut gets which number.
#define QST_RANDOM(bx, by) \
    ::SpriteTable::FrameRule { ::SpriteTable::FrameRule::Random, nullptr, nullptr, bx, by }
// Arguments go left, right, top, bottom, in the order of the fields: QST_BOX(2, 7, 4, 9) on
// spr_hook means 2 to 7 across and 4 to 9 down.
#define QST_BOX(l, r, t, b) true, l, r, t, b
// The zeros hold the four edge fields' places, so that the offset values after them still land in
// hasOffset, offsetX and offsetY.
#define QST_NOBOX false, 0, 0, 0, 0
// Sets the flag whatever the numbers are, so QST_OFF(0, 0) and QST_NOOFF give rows that differ
// only in hasOffset.
#define QST_OFF(x, y) true, x, y
// These are the last values of a row; the flag is off, so the zeros carry no meaning.
#define QST_NOOFF false, 0, 0

// ROW(global, made by, frames, size, frame k at, box (left, right, top, bottom), offset)
// ROW_IN(array, index, ...) is the same for one entry of a sprite array.
// clang-format off
#define QUORLS_SPRITE_TABLE(ROW, ROW_IN) \
ROW(SPR_WHITEBLOCK, S, 1, QST_SIZE(1, 1), QST_AT(0, 511), QST_NOBOX, QST_NOOFF) \
ROW(spr_codePage437, A, 256, QST_SIZE(10, 10), QST_AT(512 + 10 * (k % 16), 640 + 10 * (k / 16)), QST_NOBOX, QST_NOOFF) \
ROW(spr_HD_block, S, 1, QST_SIZE(27, 27), QST_AT(512, 512), QST_NOBOX, QST_NOOFF) \
ROW(spr_HD_water, A, 18, QST_SIZE(27, 27), QST_LIST("(566, 512); (571, 512); (576, 512); (581, 512); (586, 512)"), QST_NOBOX, QST_NOOFF) \
ROW(spr_HD_waterfall, A, 3, QST_SIZE(27, 27), QST_AT(539, 512 + 9 * k), QST_NOBOX, QST_NOOFF) \
ROW(spr_HD_shrub, S, 1, QST_SIZE(27, 27), QST_AT(512, 539), QST_NOBOX, QST_NOOFF) \
ROW(spr_HD_pillar, S, 1, QST_SIZE(27, 27), QST_AT(620, 539), QST_NOBOX, QST_NOOFF) \
ROW(spr_HD_pillartop, S, 1, QST_SIZE(27, 27), QST_AT(620, 512), QST_NOBOX, QST_NOOFF) \
ROW(spr_HD_star, A, 2, QST_SIZE(27, 27), QST_AT(566 + 27 * k, 539), QST_NOBOX, QST_NOOFF) \
ROW(spr_HD_pizza, S, 1, QST_SIZE(29, 29), QST_AT(512, 566), QST_NOBOX, QST_NOOFF) \
ROW(spr_HD_terminal, S, 1, QST_SIZE(29, 29), QST_AT(541, 566), QST_NOBOX, QST_NOOFF) \
ROW(spr_superbutton_topleft, S, 1, QST_SIZE(16, 16), QST_AT(256, 512), QST_NOBOX, QST_NOOFF) \
ROW(spr_superbutton_top, S, 1, QST_SIZE(1, 16), QST_AT(272, 512), QST_NOBOX, QST_NOOFF) \
ROW(spr_superbutton_topright, S, 1, QST_SIZE(16, 16), QST_AT(496, 512), QST_NOBOX, QST_NOOFF) \
ROW(spr_superbutton_left, S, 1, QST_SIZE(16, 2), QST_AT(256, 527), QST_NOBOX, QST_NOOFF) \
ROW(spr_superbutton_right, S, 1, QST_SIZE(16, 2), QST_AT(496, 527), QST_NOBOX, QST_NOOFF) \
ROW(spr_superbutton_bottomleft, S, 1, QST_SIZE(16, 16), QST_AT(256, 528), QST_NOBOX, QST_NOOFF) \
ROW(spr_superbutton_bottom, S, 1, QST_SIZE(1, 16), QST_AT(272, 528), QST_NOBOX, QST_NOOFF) \
ROW(spr_superbutton_bottomright, S, 1, QST_SIZE(16, 16), QST_AT(496, 528), QST_NOBOX, QST_NOOFF) \
ROW(spr_BEGINlogo, S, 1, QST_SIZE(212, 136), QST_AT(797, 888), QST_NOBOX, QST_NOOFF) \
ROW(spr_OPTIONSlogo, S, 1, QST_SIZE(270, 136), QST_AT(512, 888), QST_NOBOX, QST_NOOFF) \
ROW(spr_terminal_iOS_places, A, 18, QST_SIZE(60, 60), QST_AT(512 + 60 * (k % 8), 60 * (k / 8)), QST_NOBOX, QST_NOOFF) \
ROW(spr_terminal_iOS_apps, A, 4, QST_SIZE(60, 60), QST_AT(512 + 60 * k, 240), QST_NOBOX, QST_NOOFF) \
ROW(spr_terminal_iOS_options, A, 7, QST_SIZE(60, 60), QST_AT(512 + 60 * k, 180), QST_NOBOX, QST_NOOFF) \
ROW(spr_terminal_iOS_yesno, A, 2, QST_SIZE(10, 10), QST_AT(480 + 10 * k, 0), QST_NOBOX, QST_NOOFF) \
ROW(spr_QUORLSlogo, S, 1, QST_SIZE(512, 260), QST_AT(0, 764), QST_NOBOX, QST_NOOFF) \
ROW(spr_QUORLSlogo_tiny, S, 1, QST_SIZE(246, 125), QST_AT(256, 544), QST_NOBOX, QST_NOOFF) \
ROW(spr_loadingbar_tiny, S, 1, QST_SIZE(256, 32), QST_AT(256, 512), QST_NOBOX, QST_NOOFF) \
ROW(spr_loadingbar_big, S, 1, QST_SIZE(512, 64), QST_AT(0, 700), QST_NOBOX, QST_NOOFF) \
ROW(spr_HUD_box128, S, 1, QST_SIZE(128, 128), QST_AT(0, 512), QST_NOBOX, QST_NOOFF) \
ROW(spr_HUD_box80, S, 1, QST_SIZE(80, 80), QST_AT(128, 512), QST_NOBOX, QST_NOOFF) \
ROW(spr_HUD_circle, S, 1, QST_SIZE(48, 48), QST_AT(128, 592), QST_NOBOX, QST_NOOFF) \
ROW(spr_fingertouch, A, 4, QST_SIZE(32, 48), QST_AT(512 + 32 * k, 300), QST_NOBOX, QST_NOOFF) \
ROW(spr_rock, S, 1, QST_SIZE(10, 10), QST_AT(80, 160), QST_BOX(0, 0, 9, 9), QST_NOOFF) \
ROW(spr_scientist, A, 2, QST_SIZE(10, 10), QST_AT(100 + 10 * k, 160), QST_BOX(4, 7, 0, 9), QST_OFF(5, 5)) \
ROW(spr_deathscientist, S, 1, QST_SIZE(10, 10), QST_AT(200, 170), QST_BOX(4, 7, 0, 9), QST_OFF(5, 5)) \
ROW(spr_hook, S, 1, QST_SIZE(10, 10), QST_AT(30, 30), QST_BOX(2, 7, 4, 9), QST_OFF(5, 5)) \
ROW(spr_ghostfloat, S, 1, QST_SIZE(10, 10), QST_AT(10, 30), QST_BOX(1, 7, 1, 9), QST_OFF(5, 5)) \
ROW(spr_rope, S, 1, QST_SIZE(10, 10), QST_AT(90, 160), QST_BOX(4, 5, 4, 5), QST_OFF(5, 5)) \
ROW(spr_boat, S, 1, QST_SIZE(10, 10), QST_AT(10, 0), QST_BOX(1, 9, 7, 9), QST_NOOFF) \
ROW(spr_shinyboat, A, 3, QST_SIZE(10, 10), QST_AT(120 + 10 * k, 160), QST_BOX(1, 9, 7, 9), QST_NOOFF) \
ROW(spr_boatHere, A, 4, QST_SIZE(10, 10), QST_LIST("(20, 0); (30, 0); (40, 0); (40, 0)"), QST_BOX(1, 9, 7, 9), QST_OFF(5, 5)) \
ROW(spr_splash, A, 2, QST_SIZE(10, 10), QST_AT(250 + 10 * k, 160), QST_BOX(0, 9, 2, 9), QST_NOOFF) \
ROW(spr_splat, A, 2, QST_SIZE(10, 10), QST_AT(270 + 10 * k, 160), QST_BOX(0, 9, 2, 9), QST_NOOFF) \
ROW(spr_waterfall, A, 3, QST_SIZE(10, 10), QST_LIST("(140, 170); (150, 170); (170, 170)"), QST_BOX(2, 6, 0, 9), QST_NOOFF) \
ROW(spr_slimefall, A, 3, QST_SIZE(10, 10), QST_AT(180 + 10 * k, 160), QST_BOX(2, 6, 0, 9), QST_NOOFF) \
ROW(spr_water, A, 3, QST_SIZE(10, 10), QST_AT(110 + 10 * k, 170), QST_BOX(0, 0, 9, 9), QST_NOOFF) \
ROW(spr_dirt, S, 1, QST_SIZE(10, 10), QST_AT(60, 10), QST_BOX(0, 0, 9, 9), QST_NOOFF) \
ROW(spr_blob, S, 1, QST_SIZE(10, 10), QST_AT(0, 0), QST_BOX(0, 0, 9, 9), QST_NOOFF) \
ROW(spr_jar, S, 1, QST_SIZE(10, 10), QST_AT(0, 40), QST_BOX(0, 0, 9, 9), QST_NOOFF) \
ROW(spr_slime, A, 3, QST_SIZE(10, 10), QST_AT(150 + 10 * k, 160), QST_BOX(0, 0, 9, 9), QST_NOOFF) \
ROW(spr_bomb, A, 3, QST_SIZE(10, 10), QST_AT(60 + 10 * k, 0), QST_BOX(2, 8, 2, 7), QST_OFF(5, 5)) \
ROW(spr_deathred, S, 1, QST_SIZE(10, 10), QST_AT(50, 10), QST_BOX(3, 6, 3, 5), QST_NOOFF) \
ROW(spr_explodeup, S, 1, QST_SIZE(10, 10), QST_AT(20, 20), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_exploderight, S, 1, QST_SIZE(10, 10), QST_AT(10, 20), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_explodedown, S, 1, QST_SIZE(10, 10), QST_AT(80, 10), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_explodeleft, S, 1, QST_SIZE(10, 10), QST_AT(0, 20), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_smallexplode, A, 4, QST_SIZE(10, 10), QST_AT(210 + 10 * k, 160), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_ladder, A, 3, QST_SIZE(10, 10), QST_AT(10 + 10 * k, 40), QST_BOX(2, 8, 0, 9), QST_NOOFF) \
ROW(spr_explodecenter, S, 1, QST_SIZE(10, 10), QST_AT(70, 10), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_magicrope, A, 2, QST_SIZE(10, 10), QST_AT(60 + 10 * k, 50), QST_BOX(4, 5, 4, 6), QST_NOOFF) \
ROW(spr_magicblock, A, 3, QST_SIZE(10, 10), QST_AT(30 + 10 * k, 50), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_font, A, 66, QST_SIZE(10, 10), QST_AT(80 + 10 * (k % 33), 180 + 10 * (k / 33)), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_sprites, S, 1, QST_SIZE(100, 100), QST_AT(0, 400), QST_BOX(0, 99, 0, 99), QST_NOOFF) \
ROW(spr_ghostcling, S, 1, QST_SIZE(10, 10), QST_AT(0, 30), QST_BOX(3, 7, 0, 7), QST_OFF(7, 5)) \
ROW(spr_headstone, S, 1, QST_SIZE(10, 10), QST_AT(20, 30), QST_BOX(0, 9, 1, 9), QST_NOOFF) \
ROW(spr_opendoor, A, 5, QST_SIZE(10, 10), QST_LIST("(80, 50); (0, 60); (10, 60); (20, 60); (30, 60)"), QST_BOX(2, 8, 2, 8), QST_NOOFF) \
ROW(spr_unlocking, A, 5, QST_SIZE(10, 10), QST_LIST("(390, 160); (400, 160); (80, 170); (90, 170); (100, 170)"), QST_BOX(1, 8, 1, 9), QST_NOOFF) \
ROW(spr_closeddoor, S, 1, QST_SIZE(10, 10), QST_AT(0, 10), QST_BOX(2, 7, 0, 9), QST_NOOFF) \
ROW(spr_compu, A, 3, QST_SIZE(10, 10), QST_AT(10 + 10 * k, 10), QST_BOX(0, 8, 1, 9), QST_NOOFF) \
ROW(spr_laserl, A, 3, QST_SIZE(10, 10), QST_AT(40 + 10 * k, 40), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_laserparticle, A, 2, QST_SIZE(10, 10), QST_AT(70 + 10 * k, 40), QST_BOX(4, 4, 4, 4), QST_OFF(4, 4)) \
ROW(spr_laserr, A, 3, QST_SIZE(10, 10), QST_AT(10 * k, 50), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_interiorfloor, S, 1, QST_SIZE(10, 10), QST_AT(60, 30), QST_BOX(0, 9, 0, 5), QST_NOOFF) \
ROW(spr_interiorwallL, S, 1, QST_SIZE(10, 10), QST_AT(70, 30), QST_BOX(0, 5, 0, 9), QST_NOOFF) \
ROW(spr_interiorwallR, S, 1, QST_SIZE(10, 10), QST_AT(80, 30), QST_BOX(5, 9, 0, 9), QST_NOOFF) \
ROW(spr_interiorbox, S, 1, QST_SIZE(10, 10), QST_AT(40, 30), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_interiorceiling, S, 1, QST_SIZE(10, 10), QST_AT(50, 30), QST_BOX(0, 9, 5, 9), QST_NOOFF) \
ROW(spr_telemaphone, A, 2, QST_SIZE(10, 10), QST_AT(370 + 10 * k, 160), QST_BOX(0, 9, 1, 9), QST_NOOFF) \
ROW(spr_cratebox, S, 1, QST_SIZE(10, 10), QST_AT(40, 10), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_boss, A, 2, QST_SIZE_RECT(160, 160, 16, 16), QST_AT(40 + 16 * k, 230), QST_BOX(10, 149, 20, 149), QST_OFF(80, 100)) \
ROW(spr_pizzatime_PIZZA, A, 10, QST_SIZE(10, 10), QST_AT(80, 60 + 10 * k), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_pizzatime_BURRITO, A, 10, QST_SIZE(10, 10), QST_LIST("(90, 110); (90, 120); (90, 130); (80, 90); (80, 100); (80, 110); (80, 120); (80, 130); (80, 140); (80, 150)"), QST_BOX(0, 9, 0, 9), QST_NOOFF) \
ROW(spr_VANTU, A, 2, QST_SIZE_RECT(80, 80, 10, 10), QST_LIST("(90, 180); (100, 190)"), QST_NOBOX, QST_OFF(40, 40)) \
ROW(spr_sculls, A, 3, QST_SIZE(40, 80), QST_AT(430 + 40 * (k % 2), 200 + 80 * (k / 2)), QST_BOX(0, 39, 6, 59), QST_NOOFF) \
ROW(spr_PIZZAAAA_PIZZA, A, 3, QST_SIZE(40, 40), QST_AT(40 * (k % 2), 70 + 40 * (k / 2)), QST_BOX(13, 29, 8, 22), QST_NOOFF) \
ROW(spr_PIZZAAAA_BURRITO, A, 3, QST_SIZE(40, 40), QST_AT(220 + 40 * k, 110), QST_BOX(13, 29, 8, 22), QST_NOOFF) \
ROW(spr_flowr, A, 2, QST_SIZE(10, 10), QST_AT(30 + 10 * k, 20), QST_BOX(1, 8, 0, 9), QST_NOOFF) \
ROW(spr_yehflwr, A, 2, QST_SIZE(10, 10), QST_AT(180 + 10 * k, 170), QST_BOX(1, 7, 1, 9), QST_NOOFF) \
ROW(spr_sprite61, S, 1, QST_SIZE(1, 1), QST_AT(0, 511), QST_BOX(0, 0, 0, 0), QST_NOOFF) \
ROW(spr_pizzaHere_PIZZA, A, 4, QST_SIZE(10, 10), QST_AT(40 + 10 * k, 60), QST_BOX(2, 7, 2, 7), QST_OFF(5, 5)) \
ROW(spr_pizzaHere_BURRITO, A, 4, QST_SIZE(10, 10), QST_AT(100 + 10 * k, 150), QST_BOX(2, 7, 2, 7), QST_OFF(5, 5)) \
ROW(spr_DARKVANTU, A, 3, QST_SIZE(64, 64), QST_AT(410, 64 * k), QST_BOX(2, 61, 2, 61), QST_OFF(32, 32)) \
ROW(spr_upload, A, 64, QST_SIZE(10, 10), QST_AT(80 + 10 * (k % 32), 200 + 10 * (k / 32)), QST_BOX(4, 5, 1, 9), QST_OFF(5, 5)) \
ROW(spr_pizzaGrid, A, 3, QST_SIZE(40, 40), QST_LIST("(40, 110); (0, 150); (40, 150)"), QST_BOX(0, 39, 0, 39), QST_OFF(20, 20)) \
ROW(spr_pizzaHouse, A, 3, QST_SIZE(40, 40), QST_AT(40 * (k % 2), 190 + 40 * (k / 2)), QST_BOX(0, 39, 0, 39), QST_OFF(20, 20)) \
ROW(spr_GHOSTBLAST, A, 2, QST_SIZE(10, 10), QST_AT(50 + 10 * k, 20), QST_BOX(2, 7, 0, 9), QST_OFF(0, 0)) \
ROW(spr_GHOSTBLAST2, A, 2, QST_SIZE(10, 10), QST_AT(70 + 10 * k, 20), QST_BOX(2, 7, 0, 9), QST_OFF(0, 0)) \
ROW(spr_glitchportal, A, 8, QST_SIZE(10, 10), QST_RANDOM(0, 400), QST_NOBOX, QST_NOOFF) \
ROW_IN(spr_glitchportal_GL1, 0, A, 8, QST_SIZE(10, 10), QST_RANDOM(90, 0), QST_NOBOX, QST_NOOFF) \
ROW_IN(spr_glitchportal_GL1, 1, A, 8, QST_SIZE(10, 10), QST_RANDOM(200, 0), QST_NOBOX, QST_NOOFF) \
ROW_IN(spr_glitchportal_GL1, 2, A, 8, QST_SIZE(10, 10), QST_RANDOM(0, 270), QST_NOBOX, QST_NOOFF) \
ROW_IN(spr_glitchportal_GL1, 3, A, 8, QST_SIZE(10, 10), QST_RANDOM(110, 270), QST_NOBOX, QST_NOOFF) \
ROW_IN(spr_glitchportal_GL1, 4, A, 8, QST_SIZE(10, 10), QST_RANDOM(220, 270), QST_NOBOX, QST_NOOFF) \
ROW(spr_SPECIALpizzaBackground_PIZZA, A, 10, QST_SIZE(40, 40), QST_LIST("(80, 220); (120, 220); (160, 220); (200, 220); (240, 220); (280, 220); (320, 220); (360, 220); (360, 260); (360, 300)"), QST_NOBOX, QST_NOOFF) \
ROW(spr_SPECIALpizzaBackground_BURRITO, A, 10, QST_SIZE(40, 40), QST_LIST("(80, 220); (120, 220); (160, 220); (200, 220); (240, 220); (280, 220); (320, 220); (360, 220); (360, 260); (360, 300)"), QST_NOBOX, QST_NOOFF) \
ROW(tile_interiorwall_topleft, S, 1, QST_SIZE(10, 10), QST_AT(210, 410), QST_NOBOX, QST_NOOFF) \
ROW(tile_interiorwall_top, S, 1, QST_SIZE(10, 10), QST_AT(220, 410), QST_NOBOX, QST_NOOFF) \
ROW(tile_interiorwall_topright, S, 1, QST_SIZE(10, 10), QST_AT(230, 410), QST_NOBOX, QST_NOOFF) \
ROW(tile_interiorwall_left, S, 1, QST_SIZE(10, 10), QST_AT(210, 420), QST_NOBOX, QST_NOOFF) \
ROW(tile_interiorwall_center, S, 1, QST_SIZE(10, 10), QST_AT(220, 420), QST_NOBOX, QST_NOOFF) \
ROW(tile_interiorwall_right, S, 1, QST_SIZE(10, 10), QST_AT(230, 420), QST_NOBOX, QST_NOOFF) \
ROW(tile_interiorwall_bottomleft, S, 1, QST_SIZE(10, 10), QST_AT(210, 430), QST_NOBOX, QST_NOOFF) \
ROW(tile_interiorwall_bottom, S, 1, QST_SIZE(10, 10), QST_AT(220, 430), QST_NOBOX, QST_NOOFF) \
ROW(tile_interiorwall_bottomright, S, 1, QST_SIZE(10, 10), QST_AT(230, 430), QST_NOBOX, QST_NOOFF) \
ROW(tile_house, A, 9, QST_SIZE(10, 10), QST_AT(70 + 10 * (k % 3), 430 + 10 * (k / 3)), QST_NOBOX, QST_NOOFF) \
ROW(tile_mulder, A, 12, QST_SIZE(10, 10), QST_AT(240 + 10 * (k % 4), 440 + 10 * (k / 4)), QST_NOBOX, QST_NOOFF)
// clang-format on

// Every row, in table order.
const std::vector<SpriteRow>& rows();

// The row of that global name, or null.
const SpriteRow* find(const std::string& global);

// Top-left atlas pixel of frame k of a row. False for frames a list leaves
// unset. Random rows call `random` twice (x first), each answering rand() % 100.
bool framePoint(const SpriteRow& row, int k, FramePoint& out,
                const std::function<int()>& random = nullptr);

// The atlas square a random row cuts its frames from: base .. base + 99 + rect.
struct Area {
    // x and y are the top-left corner. The far edges, x + width and y + height, lie one pixel past
    // the square.
    int x, y, width, height;
};
// The width is 99 plus the rectangle's: with base x 90 and a cut 10 wide, the last cut starts at
// 189 and covers 189 to 198, so the square spans 90 to 198, or 109 pixels. The rule's kind isn't
// checked; ask only for Random rows, as the others hold a base of 0 that says nothing about where
// their frames lie.
Area randomArea(const SpriteRow& row);

}  // namespace SpriteTable
