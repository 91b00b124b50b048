// Entity: the base of every game object (events, animation step, queries by
// kind, rectangle collision against entities and tile classes).
// Depends on the room scene's list and tile grid, GM::point_distance, the
// sprite's frame count and the world-switch globals.
// staticTileHitbox is shared by every tile query: read it before the next one.
#include "Entity.h"

#include <algorithm>
#include <cmath>

#include "GM.h"
#include "GameGlobals.h"
#include "ObjectKinds.h"
#include "Orvex-Sprite.h"
#include "RoomScene.h"
#include "TileKinds.h"

namespace {

// No entity is seen this far away or further.
constexpr float FAR_AWAY = 10000000.0f;

// Both solid classes accept the same tiles; the smaller box of the inset one is applied later by
// collision_rectangle. Water also depends on the waterfalls switch. Any other code must equal the
// tile's kind exactly.
bool tileMatches(unsigned short tile, int code) {
    switch (code) {
        case TILECLASS_SOLID:
        case TILECLASS_SOLID_INSET: return tile_is_solid(tile);
        case TILECLASS_WATER: return tile_is_water(tile, _GLOBAL_waterfalls);
        default: return tile == code;
    }
}

}  // namespace

Orvex::Hitbox* Entity::staticTileHitbox = new Orvex::Hitbox();

// An unchanged depth returns early and spares the room the work. The new value is stored before
// the room is told, so depthChanged can read it from the entity.
EntityDepth& EntityDepth::operator=(int depth) {
    if (depth == value) return *this;
    value = depth;
    if (owner->listedIn) owner->listedIn->depthChanged(owner);
    return *this;
}

Entity::Entity(RoomScene* room) : ownerRoom(room) {}

Entity::Entity(RoomScene* room, unsigned short objectKind) : ownerRoom(room) {
    const ObjectKindRow* row = object_kind_row(objectKind);
    // A kind without a registry row keeps its number and otherwise starts with the field defaults.
    if (!row) {
        kind = objectKind;
        return;
    }
    if (row->made.how != ObjectMade::Marker) kind = objectKind;
    depth = row->depth;
    visible = row->visible;
    // The row holds the address of a global sprite pointer, which is read now. Sprites must
    // therefore be loaded before entities are made, and an entity does not follow a global that is
    // pointed elsewhere later.
    if (row->sprite) sprite = *row->sprite;
    if (row->hitbox.fixed) {
        hitbox =
            Orvex::Hitbox(row->hitbox.left, row->hitbox.top, row->hitbox.width, row->hitbox.height);
    } else if (row->hitbox.of && *row->hitbox.of) {
        hitbox = (*row->hitbox.of)->getHitbox();
    }
}

Entity::~Entity() {}

void Entity::ev_create() {}
void Entity::ev_beginstep() {}
void Entity::ev_step() {}
void Entity::ev_endstep() {}
void Entity::ev_draw() {}
void Entity::ev_destroy() {}

// With 3 frames, an index of 2.75 and a speed of 0.5 give 3.25, which wraps to 0.25. The return on
// zero frames is needed because the wrapping loop would otherwise never end.
void Entity::ev_calculatethings() {
    if (!sprite) return;
    if (image_speed != 0.0f) image_index += image_speed;
    const float frames = static_cast<float>(sprite->getSubimageCount());
    if (frames <= 0.0f) return;
    while (image_index >= frames) image_index -= frames;
}

bool Entity::instance_exists(unsigned short kind) { return ownerRoom->instance_exists(kind); }

float Entity::distance_to_point(float px, float py) {
    return static_cast<float>(GM::point_distance(x, y, px, py));
}

// A result of 0 can mean either that there is no instance or that one lies at the same spot, so
// callers that care must ask instance_exists. When this entity is the only one of its kind, the
// answer is FAR_AWAY.
float Entity::distance_to_object(unsigned short objectKind) {
    if (!instance_exists(objectKind)) return 0.0f;
    float best = FAR_AWAY;
    for (Entity* e : ownerRoom->linkedOfKind(objectKind)) {
        if (e == this) continue;
        const float d = static_cast<float>(GM::point_distance(x, y, e->x, e->y));
        if (d < best) best = d;
    }
    return best;
}

// Moves the full speed without stopping at the target: from 1 pixel away, a speed of 5 ends 4
// pixels beyond it. Standing exactly on the point gives angle 0, which moves the entity to the
// right.
void Entity::move_towards_point(float px, float py, float speed) {
    double a = std::atan2(static_cast<double>(py - y), static_cast<double>(px - x));
    // The angle passes through single-precision degrees, as the game stores it.
    const float degrees = static_cast<float>(a * 180.0 / M_PI);
    a = degrees * M_PI / 180.0;
    x = static_cast<float>(x + std::cos(a) * speed);
    y = static_cast<float>(y + std::sin(a) * speed);
}

void Entity::instance_destroy() { ownerRoom->destroyEntity(this); }

// The corners may come in any order. The added 1 counts both end pixels, so x from 10 to 19 makes
// a query 10 wide.
Entity* Entity::collision_rectangle(float x1, float y1, float x2, float y2,
                                    unsigned short objectKind, bool notme) {
    Orvex::Hitbox query;
    query.x = static_cast<int>(std::fmin(x1, x2));
    query.y = static_cast<int>(std::fmin(y1, y2));
    query.width = static_cast<int>(std::fabs(x1 - x2)) + 1;
    query.height = static_cast<int>(std::fabs(y1 - y2)) + 1;
    // Kinds that the room files by cell are looked up there; all others are searched one by one
    // below.
    if (ownerRoom->cellIndexes(objectKind))
        return ownerRoom->firstInCells(query, objectKind, notme ? this : nullptr);
    for (Entity* e : ownerRoom->linkedOfKind(objectKind)) {
        if (notme && e == this) continue;
        // An entity's hitbox does not follow its movement by itself. It is placed here, cut to
        // whole pixels, just before the test, so its x and y may be stale elsewhere.
        e->hitbox.x = static_cast<int>(e->x);
        e->hitbox.y = static_cast<int>(e->y);
        if (query.hits(e->hitbox)) return e;
    }
    return nullptr;
}

Orvex::Hitbox* Entity::collision_rectangle(float x1, float y1, float x2, float y2, int code) {
    const float left = std::fmin(x1, x2);
    const float top = std::fmin(y1, y2);
    // Infinite or NaN coordinates must stop here, because converting them to integers below would
    // be undefined.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(x1 - x2) ||
        !std::isfinite(y1 - y2))
        return nullptr;
    const int w = static_cast<int>(std::fabs(x1 - x2));
    const int h = static_cast<int>(std::fabs(y1 - y2));
    Orvex::Hitbox query;
    query.x = static_cast<int>(left);
    query.y = static_cast<int>(top);
    query.width = w;
    query.height = h;

    // Ladders answer only while their switch is on and outside the dark world. The dark world also
    // turns off water and the inset solid class, while plain TILECLASS_SOLID goes on matching.
    if (code == TILECLASS_ESCALATOR && (!_GLOBAL_ladders || _GLOBAL_DARKWORLD)) return nullptr;
    if ((code == TILECLASS_SOLID_INSET || code == TILECLASS_WATER) && _GLOBAL_DARKWORLD)
        return nullptr;

    // Cells are 10 pixels wide. floor puts x = -5 in column -1, where plain truncation would give
    // column 0. The far edge counts: x from 10 to 20 looks at columns 1 and 2.
    long long firstColumn = static_cast<long long>(std::floor(left / 10.0f));
    long long lastColumn = static_cast<long long>(std::floor((left + w) / 10.0f));
    long long firstRow = static_cast<long long>(std::floor(top / 10.0f));
    long long lastRow = static_cast<long long>(std::floor((top + h) / 10.0f));
    // A search for TILE_EMPTY must keep its full range, since cells outside the grid match it. For
    // other codes the clamp also bounds the work for a huge box, and a box wholly outside leaves
    // an empty range, so the answer is null.
    if (code != TILE_EMPTY) {
        // Cells beyond the grid read as empty and cannot match: skip them.
        firstColumn = std::max<long long>(firstColumn, RoomScene::GRID_MIN_X);
        lastColumn = std::min<long long>(lastColumn, RoomScene::GRID_MAX_X);
        firstRow = std::max<long long>(firstRow, RoomScene::GRID_MIN_Y);
        lastRow = std::min<long long>(lastRow, RoomScene::GRID_MAX_Y);
    }
    Orvex::Hitbox& cell = *staticTileHitbox;
    // Runs down each column before moving right, so the match returned is in the leftmost matching
    // column, and topmost within it.
    for (long long column = firstColumn; column <= lastColumn; ++column) {
        for (long long row = firstRow; row <= lastRow; ++row) {
            const bool inGrid = column >= RoomScene::GRID_MIN_X &&
                                column <= RoomScene::GRID_MAX_X && row >= RoomScene::GRID_MIN_Y &&
                                row <= RoomScene::GRID_MAX_Y;
            const unsigned short tile =
                inGrid ? ownerRoom->getTile(static_cast<short>(column), static_cast<short>(row))
                       : TILE_EMPTY;
            if (!tileMatches(tile, code)) continue;
            // The shared box is reset first, because an earlier inset query may have left its
            // offsets in it.
            cell = Orvex::Hitbox();
            cell.x = static_cast<int>(column * 10);
            cell.y = static_cast<int>(row * 10);
            // Ordinary codes answer with the whole cell, and no further overlap test is made. For
            // the inset class, the cell at column 2, row 3 counts only from x 23 and y 33. If the
            // query misses that part, the answer is null, even when a later solid cell would be
            // hit.
            if (code != TILECLASS_SOLID_INSET) {
                cell.width = 10;
                cell.height = 10;
                return &cell;
            }
            // The first solid cell decides: its inner 4 x 3 pixels.
            cell.left = 3;
            cell.top = 3;
            cell.width = 4;
            cell.height = 3;
            return query.hits(cell) ? &cell : nullptr;
        }
    }
    return nullptr;
}

void Entity::drawHitbox() {}

// The position is set right before drawing because many entities may share one sprite. Without a
// sprite, drawHitbox still runs.
void Entity::drawSpriteHere(Orvex::Sprite* s) {
    if (s) {
        s->setPosition(x, y);
        s->draw();
    }
    drawHitbox();
}

// With notme this entity is passed as the exception; null means that no entity is spared, this one
// included.
void Entity::instance_deactivate_all(bool notme) {
    ownerRoom->instance_deactivate_all_except(notme ? this : nullptr);
}

void Entity::instance_deactivate_object(unsigned short objectKind) {
    ownerRoom->instance_deactivate_object(objectKind);
}

void Entity::instance_activate_all() { ownerRoom->instance_activate_all(); }

void Entity::instance_activate_object(unsigned short objectKind) {
    ownerRoom->instance_activate_object(objectKind);
}
