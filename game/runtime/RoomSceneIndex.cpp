// The room's index of its entity list (see RoomScene.h): list-order
// labels, the per-kind sets, the depth set and the glitch waves' cells.
#include "RoomScene.h"

#include <algorithm>
#include <cmath>

#include "Entity.h"
#include "ObjectKindNumbers.h"

// Labels rise along the list, so a set ordered by label walks like the list.
// The depth set, by depth and then label, answers where a walk by depth
// would insert: the smallest label among the first entity of each depth
// below the new one (a handful of depths are in use). Depths are filed as
// they change, so the answer holds although the list is not re-sorted.

bool ByListOrder::operator()(const Entity* a, const Entity* b) const {
    return a->listOrder < b->listOrder;
}

bool RoomScene::ByDepthThenOrder::operator()(const Entity* a, const Entity* b) const {
    if (a->listedDepth != b->listedDepth) return a->listedDepth < b->listedDepth;
    return a->listOrder < b->listOrder;
}
bool RoomScene::ByDepthThenOrder::operator()(const Entity* a, int depth) const {
    return a->listedDepth < depth;
}
bool RoomScene::ByDepthThenOrder::operator()(int depth, const Entity* b) const {
    return depth < b->listedDepth;
}

Entity* RoomScene::firstBelowDepth(int depth) const {
    Entity* first = nullptr;
    for (auto it = byDepth.begin(); it != byDepth.end() && (*it)->listedDepth < depth;
         it = byDepth.upper_bound((*it)->listedDepth)) {
        if (!first || (*it)->listOrder < first->listOrder) first = *it;
    }
    return first;
}

namespace {
constexpr unsigned long long LABEL_GAP = 1ull << 32;
constexpr unsigned long long LABEL_MAX = ~0ull;
}  // namespace

void RoomScene::label(Entity* entity) {
    const unsigned long long low = entity->prev ? entity->prev->listOrder : 0;
    if (!entity->next) {
        if (low <= LABEL_MAX - LABEL_GAP)
            entity->listOrder = low + LABEL_GAP;
        else
            relabelAll();
        return;
    }
    const unsigned long long high = entity->next->listOrder;
    if (high - low >= 2)
        entity->listOrder = low + (high - low) / 2;
    else
        relabelFrom(entity->prev);
}

// No label is free between `before` and its next: spread the labels of the
// shortest stretch after it whose span is wide enough (wider than four times
// the square of its length), which keeps relabelling cheap on the whole.
void RoomScene::relabelFrom(Entity* before) {
    const unsigned long long low = before ? before->listOrder : 0;
    Entity* first = before ? before->next : head;
    unsigned long long count = 1;
    Entity* end = first->next;
    while (end && end->listOrder - low <= 4 * count * count) {
        end = end->next;
        ++count;
    }
    unsigned long long step = LABEL_GAP;
    if (end) {
        step = (end->listOrder - low) / (count + 1);
    } else if (low > LABEL_MAX - LABEL_GAP * (count + 1)) {
        relabelAll();
        return;
    }
    Entity* e = first;
    for (unsigned long long i = 1; i <= count; ++i, e = e->next) e->listOrder = low + step * i;
}

void RoomScene::relabelAll() {
    unsigned long long next = LABEL_GAP;
    for (Entity* e = head; e; e = e->next, next += LABEL_GAP) e->listOrder = next;
}

void RoomScene::index(Entity* entity) {
    entity->listedIn = this;
    entity->listedKind = entity->kind;
    entity->listedDepth = entity->depth;
    kindLists[entity->listedKind].insert(entity);
    byDepth.insert(entity);
    if (cellIndexes(entity->listedKind)) fileInCells(entity);
}

void RoomScene::unindex(Entity* entity) {
    if (entity->listedIn != this) return;
    auto kindList = kindLists.find(entity->listedKind);
    if (kindList != kindLists.end()) kindList->second.erase(entity);
    byDepth.erase(entity);
    if (cellIndexes(entity->listedKind)) unfileFromCells(entity);
    entity->listedIn = nullptr;
}

void RoomScene::clearIndex() {
    for (Entity* e = head; e; e = e->next) {
        e->listedIn = nullptr;
        e->listedCell = -1;
    }
    kindLists.clear();
    byDepth.clear();
    nearCells.clear();
    farCells.clear();
    filedInCells.clear();
    outsizeInCells.clear();
}

void RoomScene::depthChanged(Entity* entity) {
    if (entity->listedIn != this) return;
    byDepth.erase(entity);
    entity->listedDepth = entity->depth;
    byDepth.insert(entity);
}

const EntitiesInListOrder& RoomScene::linkedOfKind(unsigned short kind) const {
    static const EntitiesInListOrder none;
    auto found = kindLists.find(kind);
    return found == kindLists.end() ? none : found->second;
}

// The glitch waves: every upload and past-self bit asks each step whether
// one lies in its cell, and a burst leaves thousands of them.
bool RoomScene::cellIndexes(unsigned short kind) const { return kind == KIND_GLITCHWAVE; }

namespace {

constexpr int CELL_SIZE = 16;
// Boxes and queries spanning more cells than this on an axis are not filed
// by cell: such boxes are always tested, such queries walk the kind.
constexpr long long CELL_SPAN_LIMIT = 8;
constexpr float PLACEABLE = 1.0e9f;

long long cellOf(long long pixel) {
    return pixel >= 0 ? pixel / CELL_SIZE : -((-pixel + CELL_SIZE - 1) / CELL_SIZE);
}

// The cells kept in one array: 16-pixel cells from (-64, -64) to (384, 544).
constexpr long long NEAR_FIRST_COLUMN = -4;
constexpr long long NEAR_COLUMNS = 28;
constexpr long long NEAR_FIRST_ROW = -4;
constexpr long long NEAR_ROWS = 38;

bool isNearCell(long long column, long long row) {
    const long long c = column - NEAR_FIRST_COLUMN, r = row - NEAR_FIRST_ROW;
    return c >= 0 && c < NEAR_COLUMNS && r >= 0 && r < NEAR_ROWS;
}

long long cellKey(long long column, long long row) {
    return static_cast<long long>((static_cast<unsigned long long>(column) << 32) ^
                                  (static_cast<unsigned long long>(row) & 0xFFFFFFFFull));
}

// The pixels on one axis that a box from `start` of `length` can hit
// (a box of no length still hits a query that covers its start).
void pixelSpan(long long start, long long length, long long& first, long long& last) {
    first = std::min(start, start + length - 1);
    last = std::max(start, start + length - 1);
}

}  // namespace

RoomScene::CellEntry RoomScene::entryOf(Entity* entity) {
    CellEntry entry{
        entity, {}, std::fabs(entity->x) < PLACEABLE && std::fabs(entity->y) < PLACEABLE};
    if (entry.placeable)
        entry.box = PlacedBox{static_cast<int>(entity->x), static_cast<int>(entity->y),
                              entity->hitbox.left,         entity->hitbox.top,
                              entity->hitbox.width,        entity->hitbox.height};
    return entry;
}

RoomScene::CellSpan RoomScene::spanOf(const CellEntry& entry) {
    const CellSpan outsize{1, 0, 1, 0};
    if (!entry.placeable) return outsize;
    long long x0, x1, y0, y1;
    pixelSpan(static_cast<long long>(entry.box.x) + entry.box.left, entry.box.width, x0, x1);
    pixelSpan(static_cast<long long>(entry.box.y) + entry.box.top, entry.box.height, y0, y1);
    const CellSpan span{static_cast<int>(cellOf(x0)), static_cast<int>(cellOf(x1)),
                        static_cast<int>(cellOf(y0)), static_cast<int>(cellOf(y1))};
    if (static_cast<long long>(span.lastColumn) - span.firstColumn >= CELL_SPAN_LIMIT ||
        static_cast<long long>(span.lastRow) - span.firstRow >= CELL_SPAN_LIMIT)
        return outsize;
    return span;
}

std::vector<RoomScene::CellEntry>* RoomScene::cellAt(long long column, long long row,
                                                           bool make) {
    if (isNearCell(column, row)) {
        const long long c = column - NEAR_FIRST_COLUMN, r = row - NEAR_FIRST_ROW;
        if (nearCells.empty()) {
            if (!make) return nullptr;
            nearCells.resize(static_cast<size_t>(NEAR_COLUMNS * NEAR_ROWS));
        }
        return &nearCells[static_cast<size_t>(r * NEAR_COLUMNS + c)];
    }
    if (make) return &farCells[cellKey(column, row)];
    auto found = farCells.find(cellKey(column, row));
    return found == farCells.end() ? nullptr : &found->second;
}

void RoomScene::addToCells(const CellEntry& entry, const CellSpan& span) {
    if (span.firstColumn > span.lastColumn) {
        outsizeInCells.push_back(entry);
        return;
    }
    for (int column = span.firstColumn; column <= span.lastColumn; ++column)
        for (int row = span.firstRow; row <= span.lastRow; ++row)
            cellAt(column, row, true)->push_back(entry);
}

void RoomScene::dropFromCells(Entity* entity, const CellSpan& span) {
    auto drop = [entity](std::vector<CellEntry>& list) {
        for (CellEntry& entry : list) {
            if (entry.entity != entity) continue;
            entry = list.back();
            list.pop_back();
            return;
        }
    };
    if (span.firstColumn > span.lastColumn) {
        drop(outsizeInCells);
        return;
    }
    for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        for (int row = span.firstRow; row <= span.lastRow; ++row) {
            std::vector<CellEntry>* cell = cellAt(column, row, false);
            if (!cell) continue;
            drop(*cell);
            if (cell->empty() && !isNearCell(column, row)) farCells.erase(cellKey(column, row));
        }
    }
}

void RoomScene::fileInCells(Entity* entity) {
    const CellEntry entry = entryOf(entity);
    const CellSpan span = spanOf(entry);
    entity->listedCell = static_cast<int>(filedInCells.size());
    filedInCells.push_back(FiledInCells{entry, span});
    addToCells(entry, span);
}

void RoomScene::unfileFromCells(Entity* entity) {
    const int slot = entity->listedCell;
    if (slot < 0) return;
    dropFromCells(entity, filedInCells[slot].span);
    filedInCells[slot] = filedInCells.back();
    filedInCells[slot].entry.entity->listedCell = slot;
    filedInCells.pop_back();
    entity->listedCell = -1;
}

void RoomScene::refile(FiledInCells& filed) {
    const CellEntry now = entryOf(filed.entry.entity);
    if (now.placeable == filed.entry.placeable && now.box == filed.entry.box) return;
    dropFromCells(now.entity, filed.span);
    filed.entry = now;
    filed.span = spanOf(now);
    addToCells(now, filed.span);
}

// Entities filed by cell that moved or changed their box since go where
// they are now. Run at each update's start, for moves made between steps.
void RoomScene::refileMovedInCells() {
    for (FiledInCells& filed : filedInCells) refile(filed);
}

void RoomScene::refileIfMoved(Entity* entity) {
    if (entity->listedIn == this && entity->listedCell >= 0)
        refile(filedInCells[entity->listedCell]);
}

Entity* RoomScene::firstInCells(const Orvex::Hitbox& query, unsigned short kind, Entity* skip) {
    long long x0, x1, y0, y1;
    pixelSpan(static_cast<long long>(query.x) + query.left, query.width, x0, x1);
    pixelSpan(static_cast<long long>(query.y) + query.top, query.height, y0, y1);
    const long long firstColumn = cellOf(x0), lastColumn = cellOf(x1);
    const long long firstRow = cellOf(y0), lastRow = cellOf(y1);
    Entity* first = nullptr;
    // As the walk: the hitbox placed at the entity's position now, then
    // tested. The cells only name the candidates; the box they were filed
    // with may be out of date within a step.
    auto consider = [&](const CellEntry& entry) {
        Entity* e = entry.entity;
        if (e == skip) return;
        Orvex::Hitbox placed = e->hitbox;
        placed.x = static_cast<int>(e->x);
        placed.y = static_cast<int>(e->y);
        if (!query.hits(placed)) return;
        if (first && e->listOrder > first->listOrder) return;
        e->hitbox.x = placed.x;
        e->hitbox.y = placed.y;
        first = e;
    };
    if (lastColumn - firstColumn >= CELL_SPAN_LIMIT || lastRow - firstRow >= CELL_SPAN_LIMIT) {
        for (Entity* e : linkedOfKind(kind)) {
            if (e == skip) continue;
            e->hitbox.x = static_cast<int>(e->x);
            e->hitbox.y = static_cast<int>(e->y);
            if (query.hits(e->hitbox)) return e;
        }
        return nullptr;
    }
    for (long long column = firstColumn; column <= lastColumn; ++column) {
        for (long long row = firstRow; row <= lastRow; ++row) {
            const std::vector<CellEntry>* cell = cellAt(column, row, false);
            if (!cell) continue;
            for (const CellEntry& entry : *cell) consider(entry);
        }
    }
    for (const CellEntry& entry : outsizeInCells) consider(entry);
    return first;
}
