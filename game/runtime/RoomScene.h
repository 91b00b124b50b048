// The room as the runtime keeps it: a 96 x 144 tile grid (the screen and
// its eight neighbours) with the backups of changed cells, the entities in
// one depth-ordered list with per-kind counts and an index, and the queries
// objects use on them, with the screen shake. What puts a world together
// (loading a room file through the object factory, placing the player, the
// passes, the console key and the render) is its subclass scQuorlsRoom's.
// Depends on the engine's Scene, Buffer and Hitbox and the game globals.
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Orvex-Scene.h"

namespace Orvex {
class Buffer;
class Hitbox;
class Program;
class SpriteBatch;
}  // namespace Orvex
class Entity;

// Orders a room's linked entities as its list does.
struct ByListOrder {
    bool operator()(const Entity* a, const Entity* b) const;
};
using EntitiesInListOrder = std::set<Entity*, ByListOrder>;

// One changed cell of the tile grid and the kind it held before its first
// change.
struct QLTILE {
    int x;
    int y;
    unsigned short old;
};

// Screen-shake offset of the current frame; the program applies it to the
// sprites at the start of its next render.
extern int SHAKE_X;
extern int SHAKE_Y;

// Call tracing (off; nothing turns it on) and the indent of traced messages.
extern int FUNCDEBUG_ENABLED;
extern int FUNCDEBUG_INDENTS;

class RoomScene : public Orvex::Scene {
public:
    // The grid covers cells x -32..63 and y -48..95; the screen is x 0..31,
    // y 0..47. Cell (x, y) is tiles[y + 48][x + 32].
    static constexpr int GRID_COLUMNS = 96;
    static constexpr int GRID_ROWS = 144;
    static constexpr int GRID_MIN_X = -32;
    static constexpr int GRID_MAX_X = 63;
    static constexpr int GRID_MIN_Y = -48;
    static constexpr int GRID_MAX_Y = 95;
    static constexpr int SCREEN_COLUMNS = 32;
    static constexpr int SCREEN_ROWS = 48;
    static constexpr int SCREEN_CELLS = SCREEN_COLUMNS * SCREEN_ROWS;
    static constexpr int KIND_COUNT = 65536;

    explicit RoomScene(Orvex::Program* program);
    ~RoomScene() override;

    void setID(unsigned id);
    unsigned getID();

    // Tiles. Cells outside the grid are ignored by setTile and read as
    // TILE_EMPTY by getTile.
    void setTile(short x, short y, unsigned short kind);
    unsigned short getTile(short x, short y);
    void revertChangedTiles();

    // The entity list. addEntity is reached through instance_create.
    Entity* addEntity(float x, float y, Entity* entity);
    void destroyEntity(Entity* entity);
    bool instance_exists(unsigned short kind);
    int instance_number(unsigned short kind);
    Entity* instance_nearest(float x, float y, unsigned short kind);
    void instance_deactivate_all_except(Entity* keep);
    void instance_deactivate_object(unsigned short kind);
    void instance_activate_all();
    void instance_activate_object(unsigned short kind);

    void screenShake(int frames, int magnitude);
    bool screenShaking();

    // A new object of `kind` for this room, as a record of a room file makes
    // it, not yet added: the world's room knows the classes (the object
    // factory); a bare room makes none (null).
    virtual Entity* makeObjectOfKind(unsigned short kind);

    bool compareentity(Entity* a, Entity* b);
    void print_hitbox(Orvex::Hitbox box);

    // The index of the list, which answers as a walk from the head would:
    // the linked entities of a kind in list order (destroyed ones until a
    // pass unlinks them; never deactivated ones).
    const EntitiesInListOrder& linkedOfKind(unsigned short kind) const;
    // Kinds whose entities are also filed by the cells their boxes cover.
    bool cellIndexes(unsigned short kind) const;
    // For such a kind: the first linked entity in list order, `skip` aside,
    // whose hitbox placed at its position hits `query`; the entities tested
    // get their hitbox placed, as the walk places them.
    Entity* firstInCells(const Orvex::Hitbox& query, unsigned short kind, Entity* skip);
    // Told by an entity of this list whose depth changed.
    void depthChanged(Entity* entity);

    // Fields.
    unsigned id = 0;
    unsigned short tiles[GRID_ROWS][GRID_COLUMNS];
    std::vector<Entity*> deactivatedEntities;  // owned, in deactivation order
    std::vector<Entity*> destroyedEntities;    // owned, freed at the next update
    int instanceCounts[KIND_COUNT];
    int shakeTimer = 0;
    int shakeMagnitude = 0;
    std::vector<QLTILE> changedTiles;
    // Per cell, the index of its record in changedTiles (valid only when
    // that record names the cell), so a backup needs no search.
    unsigned changedTileSlots[GRID_ROWS][GRID_COLUMNS] = {};
    Orvex::SpriteBatch* warpMeshBatch = nullptr;  // tablets only; never made here
    int warpMeshCountdown = 0;
    unsigned char waterfall = 0;           // a waterfall tile is present and the switch is on
    unsigned char warpGrid[SCREEN_CELLS];  // index row * 32 + column
    // Where the room file's last entry-0 spawn marker stands; the fallback
    // placement of a boat arrival that has no edge to arrive by.
    bool hasEntryZeroMarker = false;
    short entryZeroMarkerX = 0;
    short entryZeroMarkerY = 0;
    Entity* head = nullptr;
    Entity* tail = nullptr;
    // The entity whose draw event runs (null between them), for a recorder
    // that tells which entity drew what.
    Entity* drawing = nullptr;

protected:
    // Back to an empty grid and list, as a room's loading starts.
    void emptyForLoading();
    // Frees every entity, linked, destroyed and deactivated, without their
    // events; `logged` prints a line before each group.
    void freeEveryEntity(bool logged);
    // Told of every entity just before it is freed.
    virtual void entityFreed(Entity* entity);
    // Told when a cell holding a grave is set empty, before it changes.
    virtual void graveEmptied(short x, short y);

    void clearIndex();
    void refileMovedInCells();
    // After an entity's own event: where it moved itself is where it is found.
    void refileIfMoved(Entity* entity);
    bool isLinked(Entity* entity);
    Entity* nextAfter(Entity* entity);
    void unlinkToDestroyed(Entity* entity);
    void freeEntity(Entity* entity);

private:
    // Inserts before the first entity of lower depth (or at the tail); with
    // the shortcut, an entity below the tail's depth goes to the tail at once.
    void link(Entity* entity, bool tailShortcut);
    // The index: labels, the kinds' sets, the depth set and the cells.
    struct ByDepthThenOrder {
        using is_transparent = void;
        bool operator()(const Entity* a, const Entity* b) const;
        bool operator()(const Entity* a, int depth) const;
        bool operator()(int depth, const Entity* b) const;
    };
    struct CellSpan {
        int firstColumn, lastColumn, firstRow, lastRow;
    };
    // An entity's hitbox placed at its position, as the queries place it.
    struct PlacedBox {
        int x, y, left, top, width, height;
        bool operator==(const PlacedBox& o) const {
            return x == o.x && y == o.y && left == o.left && top == o.top && width == o.width &&
                   height == o.height;
        }
    };
    struct CellEntry {
        Entity* entity;
        PlacedBox box;
        bool placeable;  // else its box is read from the entity when asked
    };
    Entity* firstBelowDepth(int depth) const;
    void label(Entity* entity);
    void relabelFrom(Entity* before);
    void relabelAll();
    void index(Entity* entity);
    void unindex(Entity* entity);
    static CellEntry entryOf(Entity* entity);
    static CellSpan spanOf(const CellEntry& entry);
    void fileInCells(Entity* entity);
    void unfileFromCells(Entity* entity);
    void addToCells(const CellEntry& entry, const CellSpan& span);
    void dropFromCells(Entity* entity, const CellSpan& span);
    std::unordered_map<unsigned short, EntitiesInListOrder> kindLists;
    std::set<Entity*, ByDepthThenOrder> byDepth;
    // Cells over the screen and a margin around it in one array; the rest,
    // rarely used, by key.
    std::vector<std::vector<CellEntry>> nearCells;
    std::unordered_map<long long, std::vector<CellEntry>> farCells;
    std::vector<CellEntry>* cellAt(long long column, long long row, bool make);
    struct FiledInCells {
        CellEntry entry;
        CellSpan span;
    };
    std::vector<FiledInCells> filedInCells;  // an entity's entry: its listedCell
    void refile(FiledInCells& filed);
    std::vector<CellEntry> outsizeInCells;  // boxes too large to file by cell
    void unlink(Entity* entity);
    void deactivate(Entity* entity);
    void activate(Entity* entity);
};

// The whole room file ROOMS/<name>.quorlsroom in read mode, or null (also for
// the name "undefined"). The caller owns the buffer.
Orvex::Buffer* BufferFromRoom(std::string name);

// Adds `entity` (made with new; the room owns it from now on) to the current
// room at (x, y): linked by depth, counted, and its ev_create run before this
// returns. Answers the entity.
Entity* instance_create(float x, float y, Entity* entity);
