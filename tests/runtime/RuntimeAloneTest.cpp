// The runtime on its own, linked with the engine and nothing of the layers
// above it: a bare room's entity list and tile grid. Joining by depth, the
// counts and queries by kind, destroying, putting aside and bringing back,
// and the tiles with the backups a change leaves, which the dimension door
// reverts.
#include <gtest/gtest.h>

#include <vector>

#include "Entity.h"
#include "GameGlobals.h"
#include "ObjectKindNumbers.h"
#include "RoomScene.h"
#include "TileKindNumbers.h"

namespace {

struct BareRoom {
    BareRoom() { __quorlsroom = nullptr; }
    Entity* add(unsigned short kind, float x, float y, int depth) {
        Entity* e = new Entity(&scene, kind);
        e->depth = depth;
        return scene.addEntity(x, y, e);
    }
    std::vector<Entity*> list() const {
        std::vector<Entity*> order;
        for (Entity* e = scene.head; e; e = e->next) order.push_back(e);
        return order;
    }
    RoomScene scene{nullptr};
};

TEST(RuntimeAlone, ABareRoomKeepsItsListByDepthAndAnswersItsQueries) {
    BareRoom room;
    Entity* mine = room.add(KIND_MINE, 10, 10, 0);
    Entity* door = room.add(KIND_DOOR, 50, 50, 1);
    Entity* farMine = room.add(KIND_MINE, 200, 200, 0);
    // Higher depths come first; within a depth, the order of joining.
    EXPECT_EQ(room.list(), (std::vector<Entity*>{door, mine, farMine}));
    EXPECT_TRUE(room.scene.instance_exists(KIND_MINE));
    EXPECT_EQ(room.scene.instance_number(KIND_MINE), 2);
    EXPECT_EQ(room.scene.instance_nearest(190, 190, KIND_MINE), farMine);
    EXPECT_EQ(room.scene.instance_nearest(0, 0, KIND_PLAYER), nullptr);

    // Destroyed, it is counted out at once and stays listed until a pass.
    farMine->instance_destroy();
    EXPECT_EQ(room.scene.instance_number(KIND_MINE), 1);
    EXPECT_EQ(farMine->destroyed, 1);

    room.scene.instance_deactivate_object(KIND_DOOR);
    EXPECT_FALSE(room.scene.instance_exists(KIND_DOOR));
    EXPECT_EQ(room.scene.head, mine);
    room.scene.instance_activate_all();
    EXPECT_TRUE(room.scene.instance_exists(KIND_DOOR));
    EXPECT_EQ(room.scene.head, door);
}

TEST(RuntimeAlone, ABareRoomsTilesKeepTheirBackupsUntilReverted) {
    BareRoom room;
    EXPECT_EQ(room.scene.getTile(3, 4), TILE_EMPTY);
    room.scene.setTile(3, 4, TILE_LUMP);
    room.scene.setTile(3, 4, TILE_BLOCK);
    room.scene.setTile(-40, 0, TILE_LUMP);  // outside the grid: ignored
    EXPECT_EQ(room.scene.getTile(3, 4), TILE_BLOCK);
    EXPECT_EQ(room.scene.getTile(-40, 0), TILE_EMPTY);
    ASSERT_EQ(room.scene.changedTiles.size(), 1u) << "one backup a cell, of its first kind";
    EXPECT_EQ(room.scene.changedTiles[0].old, TILE_EMPTY);

    room.scene.revertChangedTiles();
    EXPECT_EQ(room.scene.getTile(3, 4), TILE_EMPTY);
    EXPECT_TRUE(room.scene.changedTiles.empty());
}

}  // namespace
