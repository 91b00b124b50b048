// The tile kind table row by row against the room format's table of tile
// kinds: the name, the drawing with its switch, the collision class and the
// blackout set, in literal numbers; and that kinds without a meaning have
// no row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "TileDrawing.h"
#include "TileKinds.h"

namespace {

using Sprite = Orvex::Sprite* const*;
using Coll = TileCollision;
using Sw = TileSwitch;

// One expected line of the table. The two sprite fields hold the address of the global that points
// to a sprite, not the sprite itself, so a row can name its sprite whether or not that global has
// been filled, and the comparison asks which global a kind is tied to.
struct Row {
    unsigned short kind;
    std::string editor;
    TileDrawing::How how;
    Sprite sprite;
    Sprite over;
    // Null unless the drawing is Animated. As with the sprites, the address is compared, so the
    // ticker's current value plays no part.
    const unsigned* ticker;
    int frame;
    TileSwitch shownWith;
    TileCollision collision;
    bool blackout;
};

// One-letter names keep each table row on a single line.
constexpr auto N = TileDrawing::Nothing;
constexpr auto P = TileDrawing::Plain;
constexpr auto A = TileDrawing::Animated;
constexpr auto F = TileDrawing::Frame;

// Builds 44 rows: 23 written out, then 9 house frames and 12 mulders frames. Kinds 4671 to 4677
// are left out on purpose, since they must have no row.
std::vector<Row> formatTable() {
    const unsigned* t3 = &_QUORLSTICKER_3;
    const unsigned* t6 = &_QUORLSTICKER_6;
    std::vector<Row> rows = {
        // clang-format off
        {4660, "empty", N, nullptr, nullptr, nullptr, 0, Sw::Always, Coll::None, false},
        {4661, "interiors_center", P, &tile_interiorwall_center, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4662, "interiors_left", P, &tile_interiorwall_left, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4663, "interiors_right", P, &tile_interiorwall_right, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4664, "interiors_top", P, &tile_interiorwall_top, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4665, "interiors_bottom", P, &tile_interiorwall_bottom, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4666, "interiors_topleft", P, &tile_interiorwall_topleft, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4667, "interiors_topright", P, &tile_interiorwall_topright, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        // clang-format on
        {4668, "interiors_bottomleft", P, &tile_interiorwall_bottomleft, nullptr, nullptr, 0,
         Sw::Always, Coll::Solid, true},
        {4669, "interiors_bottomright", P, &tile_interiorwall_bottomright, nullptr, nullptr, 0,
         Sw::Always, Coll::Solid, true},
        // clang-format off
        {4670, "laddersection", A, &spr_ladder, nullptr, t3, 0, Sw::Ladders, Coll::Escalator, false},
        {4678, "waterfalls", A, &spr_waterfall, nullptr, t6, 0, Sw::Waterfalls, Coll::WaterWithSwitch, false},
        {4679, "watersplash", A, &spr_waterfall, &spr_splash, t6, 0, Sw::Waterfalls, Coll::WaterWithSwitch, false},
        {4680, "watersurface", A, &spr_water, nullptr, t6, 0, Sw::Always, Coll::Water, false},
        {4681, "invisiblewater", N, nullptr, nullptr, nullptr, 0, Sw::Always, Coll::Water, false},
        {4682, "block", P, &spr_rock, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4683, "vase", P, &spr_jar, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4684, "slimefalls", A, &spr_slimefall, nullptr, t6, 0, Sw::Waterfalls, Coll::WaterWithSwitch, false},
        {4685, "slimesplash", A, &spr_slimefall, &spr_splat, t6, 0, Sw::Waterfalls, Coll::WaterWithSwitch, false},
        {4686, "slimesurface", A, &spr_slime, nullptr, t6, 0, Sw::Always, Coll::Water, false},
        {4687, "clod", P, &spr_blob, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4688, "lump", P, &spr_dirt, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        {4689, "grave", P, &spr_headstone, nullptr, nullptr, 0, Sw::Always, Coll::Solid, true},
        // clang-format on
    };
    // One sprite serves these nine kinds and only the frame differs: f = 3 gives kind 4693,
    // "house3", frame 3.
    for (int f = 0; f <= 8; ++f)
        rows.push_back({static_cast<unsigned short>(4690 + f), "house" + std::to_string(f), F,
                        &tile_house, nullptr, nullptr, f, Sw::Always, Coll::None, false});
    // Kinds 4699 to 4710. They have no collision class and yet belong to the blackout set, so that
    // set cannot be derived from solidity.
    for (int f = 0; f <= 11; ++f)
        rows.push_back({static_cast<unsigned short>(4699 + f), "mulders" + std::to_string(f), F,
                        &tile_mulder, nullptr, nullptr, f, Sw::Always, Coll::None, true});
    return rows;
}

}  // namespace

// Equal counts, together with each expected kind being found, leave no room for an extra row in
// the real table.
TEST(TileKindsTest, EveryRowMatchesTheFormatsTable) {
    const std::vector<Row> rows = formatTable();
    ASSERT_EQ(rows.size(), tile_kind_rows::ROW_COUNT);
    for (const Row& want : rows) {
        // The comparisons below do not mention the kind, so this trace is what tells which row
        // failed.
        SCOPED_TRACE(want.kind);
        const TileKindRow* row = tile_kind_row(want.kind);
        const TileDrawing* drawing = tile_drawing(want.kind);
        // Fatal, because both pointers are dereferenced below; a missing row ends the test here
        // instead of crashing it.
        ASSERT_NE(row, nullptr);
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(row->editor, want.editor);
        EXPECT_EQ(drawing->how, want.how);
        EXPECT_EQ(drawing->sprite, want.sprite);
        EXPECT_EQ(drawing->over, want.over);
        EXPECT_EQ(drawing->ticker, want.ticker);
        EXPECT_EQ(drawing->frame, want.frame);
        EXPECT_EQ(row->shownWith, want.shownWith);
        EXPECT_EQ(row->collision, want.collision);
        EXPECT_EQ(tile_in_blackout_set(want.kind), want.blackout);
    }
}

// Kinds without a meaning: no row, drawn as nothing, no class; a plain kind
// query still matches them (that is the collision query's business).
TEST(TileKindsTest, KindsWithoutAMeaningHaveNoRow) {
    // The neighbours of the table (4659 and 4711), both ends and the middle of the gap 4671 to
    // 4677, and the extremes 0 and 65535, among others. An index worked out without a range or gap
    // check would go wrong at these.
    for (unsigned short kind : {0, 94, 4659, 4671, 4674, 4677, 4711, 32765, 65535}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(tile_kind_row(kind), nullptr);
        EXPECT_EQ(tile_drawing(kind), nullptr);
        EXPECT_FALSE(tile_is_solid(kind));
        // Asked with the switch on, the setting under which more kinds count as water.
        EXPECT_FALSE(tile_is_water(kind, true));
        EXPECT_FALSE(tile_in_blackout_set(kind));
    }
    // The empty kind has a row but lies just before the first kind, so a loop from first to last
    // skips it.
    EXPECT_EQ(TILE_EMPTY, 4660);
    EXPECT_EQ(TILE_FIRST_KIND, 4661);
    EXPECT_EQ(TILE_LAST_KIND, 4710);
}

// The predicates as collision reads them: the falls and splashes are water
// only with the waterfall switch; the surfaces and invisible water always.
TEST(TileKindsTest, WaterFollowsTheWaterfallSwitch) {
    for (unsigned short kind : {4678, 4679, 4684, 4685}) {
        EXPECT_TRUE(tile_is_water(kind, true)) << kind;
        EXPECT_FALSE(tile_is_water(kind, false)) << kind;
    }
    // Asked with the switch off, the harder case: these kinds must not depend on it.
    for (unsigned short kind : {4680, 4681, 4686}) EXPECT_TRUE(tile_is_water(kind, false)) << kind;
    // 4661 and 4669 are the two ends of the interior walls; the others are the single solid
    // blocks.
    for (unsigned short kind : {4661, 4669, 4682, 4683, 4687, 4688, 4689})
        EXPECT_TRUE(tile_is_solid(kind)) << kind;
    // One kind from each group that is not solid: empty, ladder, water surface, house and mulders.
    // 4699 is in the blackout set and still must not block.
    for (unsigned short kind : {4660, 4670, 4680, 4690, 4699})
        EXPECT_FALSE(tile_is_solid(kind)) << kind;
}
