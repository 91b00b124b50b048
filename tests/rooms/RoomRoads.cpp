// The roads of the world: the movement model inside a room and the search
// over rooms. See RoomRoads.h for what the model allows.
#include "RoomRoads.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace roads {

namespace {

constexpr unsigned short TILE_EMPTY = 4660;
constexpr unsigned short TILE_ESCALATOR = 4670;
constexpr unsigned short TILE_FIRST = 4661;
constexpr unsigned short END_KIND = 0xFFFF;

constexpr int HOOK_REACH = 24;  // cells a hook climbs before it expires
constexpr int MAGIC_RISE = 6;   // cells a magic block rises

constexpr unsigned short KIND_COMPUTER = 55;
constexpr unsigned short KIND_FERRY = 43;
constexpr unsigned short KIND_SHINYFERRY = 45;

int floorDiv(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

// The screen cell of pixel coordinate v, kept on a screen of `cells` cells.
int clampTo(int v, int cells) { return std::max(0, std::min(cells - 1, floorDiv(v, 10))); }

bool inGrid(int x, int y) { return x >= -32 && x <= 63 && y >= -48 && y <= 95; }

class Walker {
public:
    Walker(const Room& room, Reach& reach) : room(room), reach(reach) {}

    // Lets the player arriving at `arrival` go everywhere it can.
    void explore(const Arrival& arrival) {
        switch (arrival.by) {
            case By::Boat:
                sail(arrival.at);
                settle(arrival.at);
                break;
            case By::Magic:
                magicBlock(arrival.at);
                break;
            case By::Hook: {
                int ceiling = arrival.at.y - 1;
                while (ceiling >= -48 && !room.solid(arrival.at.x, ceiling)) --ceiling;
                if (ceiling < 0)
                    cross(EXIT_TOP, arrival.at.x, "HOOKSHOT");
                else
                    settle({arrival.at.x, ceiling + 1});
                break;
            }
            case By::Foot:
                settle(arrival.at);
                break;
        }
        while (!pending.empty()) {
            Cell c = pending.front();
            pending.pop_front();
            fromStanding(c);
        }
    }

private:
    void cross(ExitEdge edge, int along, const char* mode) { reach.crossings.insert({edge, along, mode}); }

    void stand(Cell c) {
        if (reach.standing.insert(c).second) pending.push_back(c);
    }

    // Falls from `c` (or rides an escalator up) until the player stands,
    // drowns, is crushed or leaves by the bottom edge.
    void settle(Cell c) {
        for (;;) {
            if (c.y > ROWS - 1) {
                if (!room.solid(c.x, c.y)) cross(EXIT_BOTTOM, c.x, "WALKING");
                return;
            }
            if (!room.open(c.x, c.y)) return;
            if (room.escalator(c.x, c.y)) {
                while (room.escalator(c.x, c.y) && !room.solid(c.x, c.y - 1)) {
                    --c.y;
                    if (c.y < 0) {
                        cross(EXIT_TOP, c.x, "WALKING");
                        return;
                    }
                }
                stand(c);
                return;
            }
            if (room.solid(c.x, c.y + 1) || room.escalator(c.x, c.y + 1)) {
                stand(c);
                return;
            }
            ++c.y;
        }
    }

    void fromStanding(Cell c) {
        walk(c, -1);
        walk(c, +1);
        hookshot(c);
        magicBlock(c);
        for (const Record& o : room.objects)
            if ((o.kind == KIND_FERRY || o.kind == KIND_SHINYFERRY) && touches({c}, o.x, o.y))
                sail(markerCell(o.x, o.y));
    }

    void walk(Cell c, int dx) {
        Cell n{c.x + dx, c.y};
        if (room.solid(n.x, n.y) || room.water(n.x, n.y)) return;
        if (n.x < 0 || n.x > COLUMNS - 1) {
            cross(n.x < 0 ? EXIT_LEFT : EXIT_RIGHT, c.y, "WALKING");
            return;
        }
        settle(n);
    }

    void hookshot(Cell c) {
        for (int y = c.y - 1; y >= c.y - HOOK_REACH; --y) {
            if (!room.solid(c.x, y)) continue;
            if (y < 0) cross(EXIT_TOP, c.x, "HOOKSHOT");
            return;
        }
    }

    // The block appears in the player's cell with the player on top and rises
    // until the player's row is right under a solid cell, or six cells; it
    // stays as ground. Blocked at once, it takes the player's own cell. A
    // player carried up through water (rising out of a pool from below)
    // drowns on the way.
    void magicBlock(Cell c) {
        int ceiling = c.y - MAGIC_RISE - 2;
        for (int y = c.y - 1; y > ceiling; --y)
            if (room.solid(c.x, y)) {
                ceiling = y;
                break;
            }
        const int block = std::max(c.y - MAGIC_RISE, ceiling + 2);
        if (block > c.y) return;
        for (int y = block - 1; y <= c.y; ++y)
            if (room.water(c.x, y)) return;
        if (block - 1 < 0) {
            cross(EXIT_TOP, c.x, "MAGIC");
            return;
        }
        stand({c.x, block - 1});
    }

    // A boat under the player at `c` sails right until a wall across its bow
    // stops it or it crosses the right edge. It floats on water and rests on
    // ground (a one-cell gap does not sink it); along the way the rider can
    // launch a magic block from the deck and step off onto it.
    void sail(Cell c) {
        int unsupported = 0;
        for (int x = c.x; x < COLUMNS; ++x) {
            if (room.solid(x, c.y)) return;
            const bool carried = room.solid(x, c.y + 1) || room.water(x, c.y + 1);
            unsupported = carried ? 0 : unsupported + 1;
            if (unsupported > 1) return;
            magicBlock({x, c.y});
        }
        cross(EXIT_RIGHT, c.y, "FERRY");
    }

    const Room& room;
    Reach& reach;
    std::deque<Cell> pending;
};

// Where and how a crossing of `edge` at `along` arrives in the next room by
// edge entry position 4 (walking), 5 (magic block) or 6 (boat, or hook from
// below). A boat arrival across a left edge has no boat: the room places the
// player at its entry-0 marker instead (`toMarker`).
Arrival arrivalAcross(ExitEdge edge, int along, int entry, bool* toMarker) {
    *toMarker = false;
    switch (edge) {
        case EXIT_RIGHT:
            return {{0, along}, entry == 5 ? By::Magic : entry == 6 ? By::Boat : By::Foot};
        case EXIT_LEFT:
            *toMarker = entry == 6;
            return {{COLUMNS - 1, along}, entry == 5 ? By::Magic : By::Foot};
        case EXIT_BOTTOM:
            return {{along, 0}, By::Foot};
        default:
            if (entry == 5) return {{along, ROWS}, By::Magic};
            return {{along, ROWS - 1}, entry == 6 ? By::Hook : By::Foot};
    }
}

struct Step {
    int room;
    Arrival arrival;
    std::string how;
};

const char* edgeName(ExitEdge edge) { return exit_edge_table(edge).name; }

}  // namespace

std::vector<Record> readRecords(const std::string& bytes) {
    std::vector<Record> records;
    auto u16 = [&](size_t at) {
        return static_cast<unsigned short>(static_cast<unsigned char>(bytes[at]) |
                                           static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    for (size_t at = 0; at + 2 <= bytes.size();) {
        unsigned short kind = u16(at);
        if (kind == END_KIND || at + 6 > bytes.size()) break;
        records.push_back({kind, static_cast<short>(u16(at + 2)), static_cast<short>(u16(at + 4))});
        at += 6;
    }
    return records;
}

Room::Room(const std::string& bytes) {
    for (const Record& r : readRecords(bytes)) {
        if (r.kind >= TILE_FIRST)
            setTile(r.x, r.y, r.kind);
        else
            objects.push_back(r);
    }
}

unsigned short Room::at(int x, int y) const {
    return inGrid(x, y) ? cells[size_t(y + 48) * 96 + size_t(x + 32)] : TILE_EMPTY;
}

void Room::setTile(int x, int y, unsigned short kind) {
    if (inGrid(x, y)) cells[size_t(y + 48) * 96 + size_t(x + 32)] = kind;
}

bool Room::solid(int x, int y) const {
    unsigned short t = at(x, y);
    return (t >= 4661 && t <= 4669) || t == 4682 || t == 4683 || (t >= 4687 && t <= 4689);
}

// Waterfalls and slimefalls count only with their switch on, which a player
// can leave off.
bool Room::water(int x, int y) const {
    unsigned short t = at(x, y);
    return t == 4680 || t == 4681 || t == 4686;
}

bool Room::escalator(int x, int y) const { return at(x, y) == TILE_ESCALATOR; }

Reach reachInRoom(const Room& room, const std::vector<Arrival>& arrivals) {
    Reach reach;
    for (const Arrival& a : arrivals) Walker(room, reach).explore(a);
    return reach;
}

bool touches(const std::set<Cell>& standing, int x, int y) {
    for (const Cell& c : standing) {
        int px = c.x * 10 + 5, py = c.y * 10 + 5;
        if (std::abs(px - (x + 5)) <= 10 && py >= y - 10 && py <= y + 25) return true;
    }
    return false;
}

Cell markerCell(int x, int y) { return {floorDiv(x + 5, 10), floorDiv(y + 5, 10)}; }

unsigned short markerKind(int entry) {
    switch (entry) {
        case 0: return 50;
        case 1: return 51;
        case 9: return 52;
        case 8: return 53;
        case 7: return 54;
        default: return 0;
    }
}

std::vector<RoomVisit> exploreWorld(const std::vector<Room>& rooms, const std::vector<ObjectRoad>& objectRoads,
                                    const std::vector<int>& terminalRooms) {
    std::vector<RoomVisit> visits(rooms.size());
    std::deque<Step> queue;
    std::vector<std::set<std::pair<Cell, By>>> seen(rooms.size());

    auto arriveAtMarker = [&](int room, int entry, const std::string& how) {
        if (room < 0 || room >= int(rooms.size())) return;
        for (const Record& o : rooms[size_t(room)].objects)
            if (o.kind == markerKind(entry)) {
                queue.push_back({room, {markerCell(o.x, o.y), By::Foot}, how});
                return;
            }
    };
    arriveAtMarker(2, 0, "the start");

    bool computerReached = false;
    while (!queue.empty()) {
        Step step = queue.front();
        queue.pop_front();
        if (!seen[size_t(step.room)].insert({step.arrival.at, step.arrival.by}).second) continue;
        const Room& room = rooms[size_t(step.room)];
        Reach reach = reachInRoom(room, {step.arrival});
        // An arrival that leaves the player nowhere (drowned, crushed, a magic
        // block rising into a floor) does not reach the room.
        if (reach.standing.empty() && reach.crossings.empty()) continue;
        RoomVisit& visit = visits[size_t(step.room)];
        if (!visit.reached) visit.how = step.how;
        visit.reached = true;
        visit.arrivals.push_back(step.arrival);
        visit.reach.standing.insert(reach.standing.begin(), reach.standing.end());
        visit.reach.crossings.insert(reach.crossings.begin(), reach.crossings.end());

        const std::string from = "room " + std::to_string(step.room);
        for (const Crossing& x : reach.crossings) {
            const ExitCell* cell = exit_table_cell(x.edge, step.room, x.mode);
            if (!cell) continue;
            std::string how = from + "'s " + edgeName(x.edge) + " edge (" + x.mode + ")";
            bool toMarker = false;
            switch (cell->action) {
                case ExitAction::Goto:
                    if (cell->value == 4 || cell->value == 5 || cell->value == 6) {
                        Arrival a = arrivalAcross(x.edge, x.along, cell->value, &toMarker);
                        if (toMarker)
                            arriveAtMarker(cell->room, 0, how);
                        else
                            queue.push_back({cell->room, a, how});
                    } else {
                        arriveAtMarker(cell->room, cell->value, how);
                    }
                    break;
                case ExitAction::SetX:  // a wrap inside the room
                    queue.push_back({step.room, {{clampTo(cell->value, COLUMNS), x.along}, x.mode == "FERRY" ? By::Boat : By::Foot}, how});
                    break;
                case ExitAction::SetY:
                    queue.push_back({step.room, {{x.along, clampTo(cell->value, ROWS)}, By::Foot}, how});
                    break;
                case ExitAction::FerryGoto:
                    queue.push_back({cell->room, arrivalAcross(x.edge, x.along, 6, &toMarker), how});
                    break;
                case ExitAction::ColorScreen2:
                    // The second colour screen carries a rider of room 17 on to 18.
                    queue.push_back({18, arrivalAcross(x.edge, x.along, 6, &toMarker), how + " and its colour screen"});
                    break;
                default:
                    break;
            }
        }
        for (const ObjectRoad& road : objectRoads) {
            if (road.room != step.room) continue;
            for (const Record& o : room.objects)
                if (o.kind == road.kind && touches(reach.standing, o.x, o.y)) {
                    arriveAtMarker(road.toRoom, road.entry, from + "'s " + road.what);
                    break;
                }
        }
        if (!computerReached)
            for (const Record& o : room.objects)
                if (o.kind == KIND_COMPUTER && touches(reach.standing, o.x, o.y)) {
                    computerReached = true;
                    for (int t : terminalRooms) arriveAtMarker(t, 9, "TRAVEL from the computer of " + from);
                    break;
                }
    }
    return visits;
}

}  // namespace roads
