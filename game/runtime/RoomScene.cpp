// The room's tiles, its entity list and the queries on them. See
// RoomScene.h. The log lines are the game's own: the loading of a room
// file backs up every tile it sets, and the traced operations keep the
// names they were traced under.
#include "RoomScene.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "Entity.h"
#include "GM.h"
#include "GameGlobals.h"
#include "ObjectKindNumbers.h"
#include "Orvex-Buffer.h"
#include "Orvex-Functions.h"
#include "Orvex-Hitbox.h"
#include "TileKindNumbers.h"

int SHAKE_X = 0;
int SHAKE_Y = 0;
int FUNCDEBUG_ENABLED = 0;
int FUNCDEBUG_INDENTS = 0;

namespace {

constexpr float FAR_AWAY = 10000000.0f;

// Call tracing of the three traced operations: the signature and "{" on
// entry, "}" on exit while tracing is on; the indent moves either way.
class FuncTrace {
public:
    explicit FuncTrace(const char* signature) {
        if (FUNCDEBUG_ENABLED) printf("%s\n{\n", signature);
        ++FUNCDEBUG_INDENTS;
    }
    ~FuncTrace() {
        --FUNCDEBUG_INDENTS;
        if (FUNCDEBUG_ENABLED) puts("}");
    }
};

// "backing up a tile at %i, %i\n", formatted by hand: a room file's every
// tile prints it while the room loads, where printf's formatting cost more
// than the rest of the record.
void printBackupLine(int x, int y) {
    static const char head[] = "backing up a tile at ";
    char line[64];
    std::copy(head, head + sizeof head - 1, line);
    char* at = line + sizeof head - 1;
    at = std::to_chars(at, line + 40, x).ptr;
    *at++ = ',';
    *at++ = ' ';
    at = std::to_chars(at, line + 62, y).ptr;
    *at++ = '\n';
    fwrite(line, 1, static_cast<size_t>(at - line), stdout);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

RoomScene::RoomScene(Orvex::Program* program) : Orvex::Scene(program) {
    id = static_cast<unsigned>(-1);
    warpMeshCountdown = 0;
    for (auto& row : tiles)
        for (unsigned short& cell : row) cell = TILE_EMPTY;
    for (int& count : instanceCounts) count = 0;
    for (unsigned char& v : warpGrid) v = 0;
}

RoomScene::~RoomScene() { freeEveryEntity(false); }

void RoomScene::setID(unsigned index) { id = index; }

Entity* RoomScene::makeObjectOfKind(unsigned short) { return nullptr; }

unsigned RoomScene::getID() { return id; }

Orvex::Buffer* BufferFromRoom(std::string name) {
    Orvex::Buffer* buffer = new Orvex::Buffer();
    buffer->setmode(Orvex::Buffer::READ);
    printf("Entering room %s\n", name.c_str());
    if (name != "undefined") {
        const std::string path = Orvex::BundleResource("ROOMS/" + name + ".quorlsroom");
        if (buffer->readfromfile(path)) return buffer;
    }
    printf("UNABLE TO OPEN ROOM \"%s\"\n", name.c_str());
    delete buffer;
    return nullptr;
}

void RoomScene::emptyForLoading() {
    clearIndex();
    head = nullptr;
    tail = nullptr;
    shakeTimer = 0;
    shakeMagnitude = 0;
    for (auto& row : tiles)
        for (unsigned short& cell : row) cell = TILE_EMPTY;
    for (int& count : instanceCounts) count = 0;
    hasEntryZeroMarker = false;
}

void RoomScene::freeEveryEntity(bool logged) {
    if (logged) puts("\tAbout to free entities in linked list.");
    clearIndex();
    Entity* e = head;
    head = nullptr;
    tail = nullptr;
    while (e) {
        Entity* following = e->next;
        freeEntity(e);
        e = following;
    }
    if (logged) puts("\tAbout to free destroyed entities.");
    for (Entity* d : destroyedEntities) freeEntity(d);
    destroyedEntities.clear();
    if (logged) puts("\tAbout to free deactivated entities.");
    for (Entity* d : deactivatedEntities) freeEntity(d);
    deactivatedEntities.clear();
}

void RoomScene::entityFreed(Entity*) {}

void RoomScene::graveEmptied(short, short) {}

// ---------------------------------------------------------------- tiles

void RoomScene::setTile(short x, short y, unsigned short kind) {
    if (x < GRID_MIN_X || x > GRID_MAX_X || y < GRID_MIN_Y || y > GRID_MAX_Y) return;
    unsigned short& cell = tiles[y - GRID_MIN_Y][x - GRID_MIN_X];

    if (kind == TILE_EMPTY && cell == TILE_GRAVE) graveEmptied(x, y);

    // The cell's slot names its record in changedTiles; a slot past the end
    // or holding another cell's record (the list was emptied since) means no
    // backup yet.
    unsigned& slot = changedTileSlots[y - GRID_MIN_Y][x - GRID_MIN_X];
    const bool backedUp =
        slot < changedTiles.size() && changedTiles[slot].x == x && changedTiles[slot].y == y;
    if (!backedUp) {
        slot = static_cast<unsigned>(changedTiles.size());
        changedTiles.push_back(QLTILE{x, y, cell});
        printBackupLine(x, y);
    }
    cell = kind;
}

unsigned short RoomScene::getTile(short x, short y) {
    if (x < GRID_MIN_X || x > GRID_MAX_X || y < GRID_MIN_Y || y > GRID_MAX_Y) return TILE_EMPTY;
    return tiles[y - GRID_MIN_Y][x - GRID_MIN_X];
}

void RoomScene::revertChangedTiles() {
    puts("reverting tiles!");
    for (const QLTILE& record : changedTiles) {
        printf("\trevert at: %i, %i\n", record.x, record.y);
        tiles[record.y - GRID_MIN_Y][record.x - GRID_MIN_X] = record.old;
    }
    changedTiles.clear();
}

// ---------------------------------------------------------------- the list

void RoomScene::link(Entity* entity, bool tailShortcut) {
    entity->prev = nullptr;
    entity->next = nullptr;
    if (!head) {
        head = entity;
        tail = entity;
    } else {
        Entity* before = nullptr;
        if (!(tailShortcut && entity->depth < tail->depth)) before = firstBelowDepth(entity->depth);
        if (!before) {
            entity->prev = tail;
            tail->next = entity;
            tail = entity;
        } else {
            entity->next = before;
            entity->prev = before->prev;
            if (before->prev)
                before->prev->next = entity;
            else
                head = entity;
            before->prev = entity;
        }
    }
    label(entity);
    index(entity);
}

void RoomScene::unlink(Entity* entity) {
    unindex(entity);
    if (entity->prev)
        entity->prev->next = entity->next;
    else
        head = entity->next;
    if (entity->next)
        entity->next->prev = entity->prev;
    else
        tail = entity->prev;
    // The unlinked entity keeps its own links (a pass goes on from them),
    // except the last one of a list.
    if (!head) {
        entity->prev = nullptr;
        entity->next = nullptr;
    }
}

bool RoomScene::isLinked(Entity* entity) {
    return entity->prev ? entity->prev->next == entity : head == entity;
}

void RoomScene::unlinkToDestroyed(Entity* entity) {
    unlink(entity);
    destroyedEntities.push_back(entity);
}

Entity* RoomScene::nextAfter(Entity* entity) {
    // An entity deactivated during its own event left the list; skip the
    // entities its kept link leads to that are no longer in the list either.
    Entity* n = entity->next;
    while (n && !isLinked(n)) n = n->next;
    return n;
}

void RoomScene::freeEntity(Entity* entity) {
    entityFreed(entity);
    delete entity;
}

Entity* RoomScene::addEntity(float x, float y, Entity* entity) {
    FuncTrace trace("Entity *scQuorlsRoom::addEntity(float, float, Entity *)");
    entity->x = x;
    entity->y = y;
    entity->destroyed = 0;
    ++instanceCounts[entity->kind];
    link(entity, false);
    entity->ev_create();
    // The create event may have placed it elsewhere.
    refileIfMoved(entity);
    return entity;
}

Entity* instance_create(float x, float y, Entity* entity) {
    return __quorlsroom->addEntity(x, y, entity);
}

void RoomScene::destroyEntity(Entity* entity) {
    FuncTrace trace("void scQuorlsRoom::destroyEntity(Entity *)");
    if (entity->destroyed) return;
    entity->destroyed = 1;
    // A deactivated entity was counted out when it was put aside.
    if (!entity->deactivated) --instanceCounts[entity->kind];
    entity->ev_destroy();
    refileIfMoved(entity);
}

bool RoomScene::instance_exists(unsigned short kind) {
    return kind <= 32766 && instanceCounts[kind] != 0;
}

int RoomScene::instance_number(unsigned short kind) { return instanceCounts[kind]; }

Entity* RoomScene::instance_nearest(float x, float y, unsigned short kind) {
    Entity* nearest = nullptr;
    float best = FAR_AWAY;
    for (Entity* e : linkedOfKind(kind)) {
        const float d = static_cast<float>(GM::point_distance(x, y, e->x, e->y));
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    return nearest;
}

void RoomScene::deactivate(Entity* entity) {
    unlink(entity);
    deactivatedEntities.push_back(entity);
    entity->deactivated = 1;
    // A destroyed entity was counted out already.
    if (!entity->destroyed) --instanceCounts[entity->kind];
}

void RoomScene::activate(Entity* entity) {
    entity->deactivated = 0;
    if (!entity->destroyed) ++instanceCounts[entity->kind];
    link(entity, true);
}

void RoomScene::instance_deactivate_all_except(Entity* keep) {
    FuncTrace trace("void scQuorlsRoom::instance_deactivate_all_except(Entity *)");
    Entity* e = head;
    while (e) {
        Entity* following = e->next;
        if (e != keep) deactivate(e);
        e = following;
    }
}

void RoomScene::instance_deactivate_object(unsigned short kind) {
    Entity* e = head;
    while (e) {
        Entity* following = e->next;
        if (e->kind == kind) deactivate(e);
        e = following;
    }
}

void RoomScene::instance_activate_all() {
    std::vector<Entity*> waking;
    waking.swap(deactivatedEntities);
    for (Entity* e : waking) activate(e);
}

void RoomScene::instance_activate_object(unsigned short kind) {
    std::vector<Entity*> waking;
    std::vector<Entity*> staying;
    for (Entity* e : deactivatedEntities) (e->kind == kind ? waking : staying).push_back(e);
    deactivatedEntities.swap(staying);
    for (Entity* e : waking) activate(e);
}

void RoomScene::screenShake(int frames, int magnitude) {
    if (frames > shakeTimer) shakeTimer = frames;
    if (magnitude > shakeMagnitude) shakeMagnitude = magnitude;
}

bool RoomScene::screenShaking() { return shakeTimer > 0; }

bool RoomScene::compareentity(Entity* a, Entity* b) { return a->depth < b->depth; }

void RoomScene::print_hitbox(Orvex::Hitbox box) {
    printf("%i %i %i %i %i %i\n", box.x, box.y, box.width, box.height, box.left, box.top);
}
