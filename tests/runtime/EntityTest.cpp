// The entity base: the animation step, distances, movement, both forms of
// collision_rectangle (entities by kind; tiles by kind and tile class) and
// deactivation through an entity.
#include <gtest/gtest.h>

#include <cmath>

#include "Orvex-Sprite.h"
#include "room_test_support.h"

using roomtest::Recorder;
using roomtest::RoomFixture;

namespace {

// Each ev_calculatethings() call adds image_speed to image_index once and then brings the index
// back below the sprite's frame count, so the expected values depend on the calls running in this
// order.
TEST(EntityAnimation, AdvancesAndWrapsIntoTheFrameCount) {
    RoomFixture f;
    Orvex::Sprite sprite(nullptr);
    sprite.setSubimageCount(3);
    Entity* e = f.add("e", 0);
    e->sprite = &sprite;
    e->image_speed = 0.5f;
    // With 3 frames the index may reach 2.5, but 2.5 + 0.5 = 3.0 equals the count and becomes 0.0.
    const float expected[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 0.0f, 0.5f};
    for (float want : expected) {
        e->ev_calculatethings();
        EXPECT_FLOAT_EQ(e->image_index, want);
    }
    e->image_speed = 0.0f;
    // 7.5 has to lose the count twice (7.5 - 6 = 1.5); taking it away once would leave 4.5, still
    // out of range.
    e->image_index = 7.5f;  // set beyond the count by the object
    e->ev_calculatethings();
    EXPECT_FLOAT_EQ(e->image_index, 1.5f);
    e->image_speed = -1.0f;
    // Runs 1.5, 0.5, -0.5, -1.5, -2.5: only the upper end wraps, so an object that plays backwards
    // must cope with a negative index itself.
    for (int i = 0; i < 4; ++i) e->ev_calculatethings();
    EXPECT_FLOAT_EQ(e->image_index, -2.5f);  // never wrapped upwards
    // image_speed is still -1 here, so an unchanged index shows that without a sprite the step
    // does not advance at all.
    e->sprite = nullptr;
    e->ev_calculatethings();
    EXPECT_FLOAT_EQ(e->image_index, -2.5f);
}

TEST(EntityQueries, DistanceToObject) {
    RoomFixture f;
    Entity* me = f.add("me", 0, 3);
    // The two "nobody else" answers differ: a huge distance when the asker is the sole instance of
    // the kind, but 0 when the kind has none, which a caller could take for touching.
    EXPECT_EQ(me->distance_to_object(3), 10000000.0f);  // only itself
    EXPECT_EQ(me->distance_to_object(4), 0.0f);         // no instance
    Entity* other = f.add("other", 0, 3);
    other->x = 3;
    other->y = 4;
    EXPECT_FLOAT_EQ(me->distance_to_object(3), 5.0f);
    EXPECT_FLOAT_EQ(me->distance_to_point(6, 8), 10.0f);
    EXPECT_TRUE(me->instance_exists(3));
}

TEST(EntityQueries, MoveTowardsPoint) {
    RoomFixture f;
    Entity* e = f.add("e", 0);
    e->x = 10;
    e->y = 20;
    // The third argument is a step length in pixels: the offset (3, 4) is 5 long, so a step of 5
    // lands exactly on the point.
    e->move_towards_point(13, 24, 5);
    EXPECT_NEAR(e->x, 13.0f, 1e-4);
    EXPECT_NEAR(e->y, 24.0f, 1e-4);
    // With no horizontal offset the whole step goes into y, 24 - 2 = 22, and x must not drift.
    e->move_towards_point(13, 0, 2);  // straight up
    EXPECT_NEAR(e->x, 13.0f, 1e-5);
    EXPECT_NEAR(e->y, 22.0f, 1e-5);
    // The point is 1 pixel away but the step stays 3, so x goes from 13 to 16; the move is not
    // clamped at the target.
    e->move_towards_point(14, 22, 3);  // overshoots a closer point
    EXPECT_NEAR(e->x, 16.0f, 1e-5);
}

TEST(EntityCollision, ObjectFormTestsTheSpannedBoxAgainstHitboxesOfTheKind) {
    RoomFixture f;
    Entity* me = f.add("me", 0, 8);
    Entity* target = f.add("target", 0, 8);
    Entity* other = f.add("other", 0, 9);
    // All three share one position, so only the kind and notme can decide which entity is
    // returned.
    for (Entity* e : {me, target, other}) {
        e->x = 10.7f;
        e->y = 10.2f;
        e->hitbox = Orvex::Hitbox(0, 0, 5, 5);  // covers 10..14
    }
    struct Case {
        float x1, y1, x2, y2;
        bool notme;
        Entity* expected;
    };
    // The spanned box includes its far corner: 0 to 9 ends just before pixel 10, where the
    // hitboxes start, while 9 to 20 holds them whole.
    const Case cases[] = {
        // clang-format off
        {14, 14, 14, 14, true, target},  // a point is a 1 x 1 box
        {15, 15, 15, 15, true, nullptr}, // boxes are half-open
        {20, 20, 9, 9, true, target},    // corners in any order, both inside
        {0, 0, 9, 9, true, nullptr},
        {14, 14, 14, 14, false, me},     // without notme the asker itself counts
        // clang-format on
    };
    // The cast picks the overload: an unsigned short kind asks for entities, a plain int asks for
    // tiles.
    for (const Case& c : cases)
        EXPECT_EQ(me->collision_rectangle(c.x1, c.y1, c.x2, c.y2, (unsigned short)8, c.notme),
                  c.expected)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(target->hitbox.x, 10);  // placed at the truncated position
    // No update() runs after the destroy, so the entity has not been unlinked yet and queries
    // still return it.
    target->instance_destroy();       // still linked: still found
    EXPECT_EQ(me->collision_rectangle(14, 14, 14, 14, (unsigned short)8, true), target);
}

// One query with the global switches it runs under; cellX and cellY are compared only in rows that
// expect a hit.
struct TileCase {
    const char* what;
    float x1, y1, x2, y2;
    int code;
    bool darkWorld, ladders, waterfalls;
    bool found;
    int cellX, cellY;  // the answer's cell, in pixels
};

// The grid of the table: solid at (1,0) (2,0) (-1,-1), escalator at (5,5),
// waterfall at (6,6), water at (7,7), a house part at (8,8).
TEST(EntityCollision, TileFormByKindAndClass) {
    RoomFixture f;
    // setTile takes cell coordinates and a cell is 10 pixels wide, so (1, 0) covers x 10 to 19 and
    // (-1, -1) covers -10 to -1.
    f.scene->setTile(1, 0, 4682);
    f.scene->setTile(2, 0, 4661);
    f.scene->setTile(-1, -1, 4689);
    f.scene->setTile(5, 5, 4670);
    f.scene->setTile(6, 6, 4678);
    f.scene->setTile(7, 7, 4680);
    f.scene->setTile(8, 8, 4690);
    Entity* e = f.add("e", 0);
    // For the inset rows, cell (1, 0) has an inner box of x 13 to 16 and y 3 to 5. A query from x
    // 14 to 16 meets it; one from 17 to 27 misses it and gets null, although the inner box of cell
    // (2, 0), x 23 to 26, lies inside the query. The search stops at the first solid cell.
    const TileCase cases[] = {
        // clang-format off
        {"right edge on a border looks beyond", 15, 0, 20, 5, 32766, false, false, true, true, 10, 0},
        {"so is the cell beyond the border", 15, 0, 20, 5, 4661, false, false, true, true, 20, 0},
        {"a point sees only its cell", 25, 5, 25, 5, 32766, false, false, true, true, 20, 0},
        {"a point on a free cell", 35, 5, 35, 5, 32766, false, false, true, false, 0, 0},
        {"negative cells floor", -5, -5, -1, -1, 32766, false, false, true, true, -10, -10},
        {"solid works in the dark world", 15, 0, 20, 5, 32766, true, false, true, true, 10, 0},
        {"inset: first cell's inner box overlaps", 14, 4, 16, 5, 32764, false, false, true, true, 10, 0},
        {"inset: first cell decides", 17, 0, 27, 9, 32764, false, false, true, false, 0, 0},
        {"inset refused in the dark world", 14, 4, 16, 5, 32764, true, false, true, false, 0, 0},
        {"escalator needs the switch", 50, 50, 55, 55, 4670, false, false, true, false, 0, 0},
        {"escalator with the switch", 50, 50, 55, 55, 4670, false, true, true, true, 50, 50},
        {"escalator refused in the dark world", 50, 50, 55, 55, 4670, true, true, true, false, 0, 0},
        {"waterfall is water with the switch", 61, 61, 62, 62, 32765, false, false, true, true, 60, 60},
        {"waterfall is dry without it", 61, 61, 62, 62, 32765, false, false, false, false, 0, 0},
        {"surface water is always water", 71, 71, 72, 72, 32765, false, false, false, true, 70, 70},
        {"water refused in the dark world", 71, 71, 72, 72, 32765, true, false, true, false, 0, 0},
        {"a plain kind", 80, 80, 85, 85, 4690, false, false, true, true, 80, 80},
        {"a plain kind elsewhere", 90, 90, 95, 95, 4690, false, false, true, false, 0, 0},
        {"beyond the grid reads empty", -400, 0, -400, 0, 4660, false, false, true, true, -400, 0},
        // clang-format on
    };
    for (const TileCase& c : cases) {
        // The tile query reads these globals when called, so they must be set before it in every
        // row.
        _GLOBAL_DARKWORLD = c.darkWorld;
        _GLOBAL_ladders = c.ladders;
        _GLOBAL_waterfalls = c.waterfalls;
        Orvex::Hitbox* box = e->collision_rectangle(c.x1, c.y1, c.x2, c.y2, c.code);
        EXPECT_EQ(box != nullptr, c.found) << c.what;
        // A null answer cannot be dereferenced, and an unexpected hit has no cell to compare with.
        if (!box || !c.found) continue;
        // Every hit returns the same static hitbox, repositioned for the cell found, so its fields
        // must be read before the next query and the caller must not delete it.
        EXPECT_EQ(box, Entity::staticTileHitbox) << c.what;
        EXPECT_EQ(box->x, c.cellX) << c.what;
        EXPECT_EQ(box->y, c.cellY) << c.what;
        if (c.code == 32764) {
            EXPECT_EQ(box->left, 3);
            EXPECT_EQ(box->top, 3);
            EXPECT_EQ(box->width, 4);
            EXPECT_EQ(box->height, 3);
        } else {
            // Because the box is shared, a full-cell answer must also undo the inset size an
            // earlier 32764 query left in it.
            EXPECT_EQ(box->left, 0) << c.what;
            EXPECT_EQ(box->width, 10) << c.what;
            EXPECT_EQ(box->height, 10) << c.what;
        }
    }
    // The globals outlive this test; without this, later tests in the same process would run under
    // the last row's switches.
    _GLOBAL_DARKWORLD = false;
    _GLOBAL_ladders = false;
    _GLOBAL_waterfalls = true;
}

TEST(EntityDeactivation, AllWithOrWithoutItself) {
    RoomFixture f;
    Entity* me = f.add("me", 0);
    f.add("a", 1);
    f.add("b", -1);
    // true spares the caller, which stays linked while the others are put aside.
    me->instance_deactivate_all(true);
    EXPECT_EQ(f.order(), (std::vector<std::string>{"me"}));
    me->instance_activate_all();
    // Returning entities are linked by the order value given to add, highest first, so "a" (1)
    // goes before "me" (0) and "b" (-1) after it.
    EXPECT_EQ(f.order(), (std::vector<std::string>{"a", "me", "b"}));
    me->instance_deactivate_all(false);
    // With false the caller is put aside too, which leaves the active list empty and all three
    // entities waiting in deactivatedEntities.
    EXPECT_EQ(f.scene->head, nullptr);
    EXPECT_EQ(f.scene->deactivatedEntities.size(), 3u);
}

}  // namespace
