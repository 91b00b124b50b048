// Entity: the base of every game object. Position, animation frame and speed,
// object kind, sprite, collision box, depth, visibility, the links of the
// room's depth-ordered list, six overridable events, the animation step, and
// the queries objects use to find each other and the tiles.
// Depends on the room (RoomScene) and the engine's Hitbox and Sprite.
// Objects find each other only by kind; nothing here is thread-safe.
#pragma once

#include "ObjectKindNumbers.h"
#include "Orvex-Hitbox.h"
#include "TileKindNumbers.h"

namespace Orvex {
class Sprite;
}
class Entity;
class RoomScene;

// An entity's depth, read and written as an int. A change while the entity
// is in a room's list is told to that room, whose index of insertion points
// follows it (the list itself is not re-sorted).
class EntityDepth {
public:
    explicit EntityDepth(Entity* owner) : owner(owner) {}
    EntityDepth(const EntityDepth&) = delete;
    EntityDepth& operator=(const EntityDepth& other) { return *this = other.value; }
    EntityDepth& operator=(int depth);
    EntityDepth& operator+=(int by) { return *this = value + by; }
    EntityDepth& operator-=(int by) { return *this = value - by; }
    operator int() const { return value; }

private:
    int value = 0;
    Entity* owner;
};

// Tile classes accepted by the tile form of collision_rectangle in place of a
// plain tile kind.
constexpr int TILECLASS_ESCALATOR = TILE_LADDER;
constexpr int TILECLASS_SOLID = 32766;
constexpr int TILECLASS_SOLID_INSET = 32764;
constexpr int TILECLASS_WATER = 32765;

class Entity {
public:
    // An entity without a kind (KIND_NONE), depth 0, no sprite, visible.
    explicit Entity(RoomScene* room);
    // An entity of `kind` as its row of the registry starts it: kind (a spawn
    // marker's stays KIND_NONE), depth, sprite, hitbox and visibility.
    Entity(RoomScene* room, unsigned short kind);
    virtual ~Entity();

    // Events, in the order the room runs them. All empty here.
    virtual void ev_create();
    virtual void ev_beginstep();
    virtual void ev_step();
    virtual void ev_endstep();
    virtual void ev_draw();
    virtual void ev_destroy();

    // Animation step: advances image_index by image_speed and wraps it into
    // the sprite's frame count (never below 0). Run by the room's last pass.
    void ev_calculatethings();

    // True when the owning room holds an active, not destroyed instance of
    // `kind` (kinds 32767 and above: always false).
    bool instance_exists(unsigned short kind);
    float distance_to_point(float x, float y);
    // 0 when the kind has no instance; otherwise the distance to the nearest
    // other entity of the kind, at most 10,000,000.
    float distance_to_object(unsigned short kind);
    void move_towards_point(float x, float y, float speed);
    // Flags this entity destroyed and runs ev_destroy, once; the room frees
    // it at the start of the next update, so pointers stay valid this frame.
    void instance_destroy();

    // Object form: the first linked entity of `kind` whose hitbox overlaps
    // the box spanned by the two corners (both inside), or null.
    Entity* collision_rectangle(float x1, float y1, float x2, float y2, unsigned short kind,
                                bool notme);
    // Tile form: `code` is a tile kind or a TILECLASS_ value. The answer is
    // staticTileHitbox (the matching cell), valid until the next tile query;
    // null when nothing matches.
    Orvex::Hitbox* collision_rectangle(float x1, float y1, float x2, float y2, int code);

    void drawHitbox();
    // Draws `s` (when there is one) at the entity's position, then the hitbox.
    void drawSpriteHere(Orvex::Sprite* s);

    void instance_deactivate_all(bool notme);
    void instance_deactivate_object(unsigned short kind);
    void instance_activate_all();
    void instance_activate_object(unsigned short kind);

    // Fields, in the order every object lays them out.
    RoomScene* ownerRoom;         // the room it is made for; not owned
    unsigned char destroyed = 0;  // set by instance_destroy, cleared on joining a room
    float x = 0.0f;
    float y = 0.0f;
    float image_index = 0.0f;
    float image_speed = 0.0f;
    unsigned short kind = KIND_NONE;
    Orvex::Sprite* sprite = nullptr;  // not owned; sprites live for the whole run
    Orvex::Hitbox hitbox;             // offsets and size; placed at (x, y) by queries
    EntityDepth depth{this};          // higher depths come first and draw underneath
    unsigned char visible = 1;
    Entity* prev = nullptr;  // links of the room's list
    Entity* next = nullptr;
    unsigned char deactivated = 0;  // in the room's deactivated list: already counted out

    // Kept by the room whose list holds the entity, for its index of the
    // list: the room (null while unlinked), a label rising along the list,
    // the kind and depth the entity is filed under, and its cell entry.
    RoomScene* listedIn = nullptr;
    unsigned long long listOrder = 0;
    unsigned short listedKind = KIND_NONE;
    int listedDepth = 0;
    int listedCell = -1;  // its entry among the entities the room files by cell

    // Shared answer of every tile query; made once at start-up (or on the
    // first tile query, whichever comes first).
    static Orvex::Hitbox* staticTileHitbox;
};
