// The roads of the world: the movement model inside a room and the search
// over rooms. See RoomRoads.h for what the model allows.
#include "RoomRoads.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>

#include "ObjectKindNumbers.h"
#include "SpawnMarkers.h"
#include "TileKinds.h"

namespace roads {

namespace {

constexpr unsigned short END_KIND = 0xFFFF;

constexpr int HOOK_REACH = 24;  // cells a hook climbs before it expires
constexpr int MAGIC_RISE = 6;   // cells a magic block rises

int floorDiv(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

// The screen cell of pixel coordinate v, kept on a screen of `cells` cells.
int clampTo(int v, int cells) { return std::max(0, std::min(cells - 1, floorDiv(v, 10))); }

bool inGrid(int x, int y) { return x >= -32 && x <= 63 && y >= -48 && y <= 95; }

class Walker {
public:
    // One step at a time (`oneStep`), a walker may share the outcomes of the
    // falls it has worked out with the next walker through `falls`.
    Walker(const Room& room, Reach& reach, const Moves& moves, bool oneStep = false,
           std::map<Cell, Reach>* falls = nullptr, std::map<Cell, Cell>* boatsBelow = nullptr)
        : room(room),
          reach(&reach),
          moves(moves),
          oneStep(oneStep),
          falls(oneStep ? falls : nullptr),
          boatsBelow(boatsBelow ? boatsBelow : &ownBoats) {}

    // Lets the player arriving at `arrival` go everywhere it can (or, one
    // step at a time, only as far as the arrival's first place to stand).
    void explore(const Arrival& arrival) {
        switch (arrival.by) {
            case By::Boat:
                sail(arrival.at);
                settle(arrival.at);
                break;
            case By::Magic: magicBlock(arrival.at); break;
            case By::Hook: {
                int ceiling = arrival.at.y - 1;
                while (ceiling >= -48 && !room.solid(arrival.at.x, ceiling)) --ceiling;
                if (ceiling < 0)
                    cross(EXIT_TOP, arrival.at.x, "HOOKSHOT");
                else
                    settle({arrival.at.x, ceiling + 1});
                break;
            }
            case By::Foot: settle(arrival.at); break;
        }
        drain();
    }

    // Everything a player standing in `c` can do.
    void fromStanding(Cell c) {
        walk(c, -1);
        walk(c, +1);
        if (moves.hook) hookshot(c);
        if (moves.magic) magicBlock(c);
        for (const Record& o : room.objects)
            if (isBoat(o.kind) && touches({c}, o.x, o.y)) sail(markerCell(o.x, o.y));
        auto boat = boatsBelow->find(c);
        if (boat != boatsBelow->end()) sail(boat->second);
        drain();
    }

private:
    void drain() {
        while (!pending.empty()) {
            Cell c = pending.front();
            pending.pop_front();
            fromStanding(c);
        }
    }

    // The boat spawn points count only where the search says: the world
    // search errs on fewer roads, the pocket check on a boat being there.
    bool isBoat(unsigned short kind) const {
        return kind == KIND_FERRY || kind == KIND_SHINYFERRY ||
               (moves.steer && (kind == KIND_FERRY1 || kind == KIND_FERRY2));
    }

    bool wet(int x, int y) const {
        return room.water(x, y) || (moves.waterfalls && room.waterfall(x, y));
    }
    bool open(int x, int y) const { return !room.solid(x, y) && !wet(x, y); }
    bool escalator(int x, int y) const { return moves.ladders && room.escalator(x, y); }

    void cross(ExitEdge edge, int along, const char* mode) {
        reach->crossings.insert({edge, along, mode});
    }

    void stand(Cell c) {
        if (reach->standing.insert(c).second && !oneStep) pending.push_back(c);
    }

    // One column of a fall at row c.y: the player stands, rides an escalator
    // up, leaves by the bottom edge, or (true) falls on.
    bool fallsOn(Cell c) {
        if (c.y > ROWS - 1) {
            if (!room.solid(c.x, c.y)) cross(EXIT_BOTTOM, c.x, "WALKING");
            return false;
        }
        if (!open(c.x, c.y)) return false;
        if (escalator(c.x, c.y)) {
            while (escalator(c.x, c.y) && !room.solid(c.x, c.y - 1)) {
                --c.y;
                if (c.y < 0) {
                    cross(EXIT_TOP, c.x, "WALKING");
                    return false;
                }
            }
            stand(c);
            return false;
        }
        if (room.solid(c.x, c.y + 1) || escalator(c.x, c.y + 1)) {
            stand(c);
            return false;
        }
        return true;
    }

    // Falls from `c` (or rides an escalator up) until the player stands,
    // drowns, is crushed or leaves by the bottom edge. A steering player
    // walks while it falls (a pixel a step against four of the fall), so it
    // may drift one column for every four rows fallen, through open cells.
    void settle(Cell c) {
        if (falls) {
            auto known = falls->find(c);
            if (known == falls->end()) {
                Reach* mine = reach;
                Reach outcome;
                reach = &outcome;
                fall(c);
                reach = mine;
                known = falls->emplace(c, std::move(outcome)).first;
            }
            reach->standing.insert(known->second.standing.begin(), known->second.standing.end());
            reach->crossings.insert(known->second.crossings.begin(), known->second.crossings.end());
            return;
        }
        fall(c);
    }

    void fall(Cell c) {
        if (!moves.steer) {
            while (fallsOn(c)) ++c.y;
            return;
        }
        if (c.x < 0 || c.x > COLUMNS - 1) return;
        unsigned columns = 1u << c.x;  // the columns the fall may be in
        for (int y = c.y, fallen = 0; columns; ++y, ++fallen) {
            if (fallen > 0 && fallen % 4 == 0) {
                unsigned drifted = columns;
                for (int x = 0; x < COLUMNS; ++x) {
                    if (!(columns >> x & 1u)) continue;
                    for (int n : {x - 1, x + 1}) {
                        if (!open(n, y)) continue;
                        if (n < 0 || n > COLUMNS - 1)
                            cross(n < 0 ? EXIT_LEFT : EXIT_RIGHT, y, "WALKING");
                        else
                            drifted |= 1u << n;
                    }
                }
                columns = drifted;
            }
            unsigned falling = 0;
            for (int x = 0; x < COLUMNS; ++x)
                if ((columns >> x & 1u) && fallsOn({x, y})) falling |= 1u << x;
            columns = falling;
        }
    }

    void walk(Cell c, int dx) {
        Cell n{c.x + dx, c.y};
        if (room.solid(n.x, n.y) || wet(n.x, n.y)) return;
        if (n.x < 0 || n.x > COLUMNS - 1) {
            cross(n.x < 0 ? EXIT_LEFT : EXIT_RIGHT, c.y, "WALKING");
            return;
        }
        settle(n);
    }

    // A hook that bites above the screen carries the player over its top
    // edge; one that bites inside it pulls the player up to the ceiling, from
    // where a steering player falls back and may drift onto a ledge.
    void hookshot(Cell c) {
        for (int y = c.y - 1; y >= c.y - HOOK_REACH; --y) {
            if (!room.solid(c.x, y)) continue;
            if (y < 0)
                cross(EXIT_TOP, c.x, "HOOKSHOT");
            else if (moves.steer && y + 1 < c.y)
                settle({c.x, y + 1});
            return;
        }
    }

    // The block appears in the player's cell with the player on top and rises
    // until the player's row is right under a solid cell, or six cells; it
    // stays as ground. Blocked at once, it takes the player's own cell. A
    // player carried up through water (rising out of a pool from below)
    // drowns on the way.
    // Returns where it leaves the player standing, if it does.
    bool magicBlock(Cell c, Cell* left = nullptr) {
        int ceiling = c.y - MAGIC_RISE - 2;
        for (int y = c.y - 1; y > ceiling; --y)
            if (room.solid(c.x, y)) {
                ceiling = y;
                break;
            }
        const int block = std::max(c.y - MAGIC_RISE, ceiling + 2);
        if (block > c.y) return false;
        for (int y = block - 1; y <= c.y; ++y)
            if (wet(c.x, y)) return false;
        if (block - 1 < 0) {
            cross(EXIT_TOP, c.x, "MAGIC");
            return false;
        }
        stand({c.x, block - 1});
        if (left) *left = {c.x, block - 1};
        return true;
    }

    // The boat that launched a block for its rider stops and waits a column
    // left of the block. A player who walks left off any block of the stack
    // over it and falls straight down that column lands on its deck, and the
    // boat takes it aboard again and sails on (obj_ferry boards whoever
    // meets its deck). So each place on the stack leads back aboard.
    void stackOverBoat(Cell boat, Cell onTop) {
        for (bool more = true; more;) {
            bool clear = open(boat.x, onTop.y);
            for (int y = onTop.y; clear && y < boat.y; ++y)
                clear =
                    open(boat.x, y + 1) && !room.solid(boat.x, y + 1) && !escalator(boat.x, y + 1);
            if (clear) boatsBelow->emplace(onTop, boat);
            more = magicBlock(onTop, &onTop);
        }
    }

    // A boat under the player at `c` sails right until a wall across its bow
    // stops it or it crosses the right edge. It floats on water and rests on
    // ground (a one-cell gap does not sink it); along the way the rider can
    // launch a magic block from the deck and step off onto it, or a hook.
    void sail(Cell c) {
        int unsupported = 0;
        for (int x = c.x; x < COLUMNS; ++x) {
            if (room.solid(x, c.y)) return;
            const bool carried = room.solid(x, c.y + 1) || wet(x, c.y + 1);
            unsupported = carried ? 0 : unsupported + 1;
            if (unsupported > 1) return;
            Cell onTop{};
            if (moves.magic && magicBlock({x, c.y}, &onTop) && x > c.x)
                stackOverBoat({x - 1, c.y}, onTop);
            if (moves.hook && !moves.magic) hookshot({x, c.y});
        }
        cross(EXIT_RIGHT, c.y, "FERRY");
    }

    const Room& room;
    Reach* reach;
    const Moves& moves;
    const bool oneStep;
    std::map<Cell, Reach>* falls;
    std::map<Cell, Cell> ownBoats;
    std::map<Cell, Cell>* boatsBelow;  // places on a block stack over a waiting boat, and the boat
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
        case EXIT_BOTTOM: return {{along, 0}, By::Foot};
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
        if (r.kind >= TILE_FIRST_KIND)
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

bool Room::solid(int x, int y) const { return tile_is_solid(at(x, y)); }

// Waterfalls and slimefalls count only with their switch on, which a player
// can leave off.
bool Room::water(int x, int y) const { return tile_is_water(at(x, y), false); }

bool Room::waterfall(int x, int y) const {
    unsigned short t = at(x, y);
    return tile_is_water(t, true) && !tile_is_water(t, false);
}

// The game's escalator class is the ladder section's kind.
bool Room::escalator(int x, int y) const { return at(x, y) == TILE_LADDER; }

Reach reachInRoom(const Room& room, const std::vector<Arrival>& arrivals, const Moves& moves) {
    Reach reach;
    for (const Arrival& a : arrivals) Walker(room, reach, moves).explore(a);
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

std::vector<RoomVisit> exploreWorld(const std::vector<Room>& rooms,
                                    const std::vector<ObjectRoad>& objectRoads,
                                    const std::vector<int>& terminalRooms, const Moves& moves) {
    std::vector<RoomVisit> visits(rooms.size());
    std::deque<Step> queue;
    std::vector<std::set<std::pair<Cell, By>>> seen(rooms.size());

    auto arriveAtMarker = [&](int room, int entry, const std::string& how) {
        if (room < 0 || room >= int(rooms.size())) return;
        for (const Record& o : rooms[size_t(room)].objects)
            if (o.kind == spawn_marker_kind(entry)) {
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
        if (!arrivalAllowed(step.arrival, moves)) continue;
        Reach reach = reachInRoom(room, {step.arrival}, moves);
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
                    queue.push_back({step.room,
                                     {{clampTo(cell->value, COLUMNS), x.along},
                                      x.mode == "FERRY" ? By::Boat : By::Foot},
                                     how});
                    break;
                case ExitAction::SetY:
                    queue.push_back(
                        {step.room, {{x.along, clampTo(cell->value, ROWS)}, By::Foot}, how});
                    break;
                case ExitAction::FerryGoto:
                    queue.push_back(
                        {cell->room, arrivalAcross(x.edge, x.along, 6, &toMarker), how});
                    break;
                case ExitAction::ColorScreen2:
                    // The second colour screen carries a rider of room 17 on to 18.
                    queue.push_back({18, arrivalAcross(x.edge, x.along, 6, &toMarker),
                                     how + " and its colour screen"});
                    break;
                default: break;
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
                    for (int t : terminalRooms)
                        arriveAtMarker(t, 9, "TRAVEL from the computer of " + from);
                    break;
                }
    }
    return visits;
}

bool arrivalAllowed(const Arrival& arrival, const Moves& moves) {
    if (arrival.by == By::Magic) return moves.magic;
    if (arrival.by == By::Hook) return moves.hook && !moves.magic;
    return true;
}

std::vector<Cell> pocketsInRoom(const Room& room, const std::vector<Arrival>& arrivals,
                                const Moves& moves, const WaysOn& ways, std::set<Cell>* places) {
    // Each place's next places, and whether a way on is one step from it.
    struct Place {
        std::set<Cell> next;
        bool leadsOn = false;
    };
    std::map<Cell, Place> graph;
    std::map<Cell, Reach> falls;
    std::map<Cell, Cell> boats;
    std::deque<Cell> todo;

    // Follows the crossings of one step: into another room (a way on), back
    // into this one (a wrap, a rebuild), or nowhere.
    auto follow = [&](const Reach& step, Place* from) -> bool {
        bool leadsOn = false;
        for (const Crossing& x : step.crossings) {
            const ExitCell* cell = exit_table_cell(x.edge, ways.room, x.mode);
            if (!cell) continue;
            std::vector<Arrival> back;
            bool toMarker = false;
            switch (cell->action) {
                case ExitAction::Goto:
                    if (cell->room != ways.room) {
                        leadsOn = true;
                        break;
                    }
                    back.push_back(arrivalAcross(x.edge, x.along, cell->value, &toMarker));
                    break;
                case ExitAction::FerryGoto:
                case ExitAction::ColorScreen2: leadsOn = true; break;
                case ExitAction::Restart:
                    if (ways.restartLeadsOn) {
                        leadsOn = true;
                        break;
                    }
                    back.push_back(arrivalAcross(x.edge, x.along, cell->value, &toMarker));
                    if (toMarker)
                        for (const Record& o : room.objects)
                            if (o.kind == spawn_marker_kind(0)) back = {{markerCell(o.x, o.y), By::Foot}};
                    break;
                case ExitAction::SetX:
                    back.push_back({{clampTo(cell->value, COLUMNS), x.along},
                                    x.mode == "FERRY" ? By::Boat : By::Foot});
                    break;
                case ExitAction::SetY:
                    back.push_back({{x.along, clampTo(cell->value, ROWS)}, By::Foot});
                    break;
                default: break;
            }
            for (const Arrival& a : back) {
                Reach again;
                Walker(room, again, moves, true, &falls, &boats).explore(a);
                for (const Cell& c : again.standing) {
                    if (from) from->next.insert(c);
                    todo.push_back(c);
                }
                // A wrap straight on into another wrap is not followed further.
                for (const Crossing& y : again.crossings) {
                    const ExitCell* c2 = exit_table_cell(y.edge, ways.room, y.mode);
                    if (c2 && ((c2->action == ExitAction::Goto && c2->room != ways.room) ||
                               c2->action == ExitAction::FerryGoto ||
                               c2->action == ExitAction::ColorScreen2))
                        leadsOn = true;
                }
            }
        }
        return leadsOn;
    };

    for (const Arrival& a : arrivals) {
        if (!arrivalAllowed(a, moves)) continue;
        Reach first;
        Walker(room, first, moves, true, &falls, &boats).explore(a);
        for (const Cell& c : first.standing) {
            todo.push_back(c);
        }
        follow(first, nullptr);
    }
    while (!todo.empty()) {
        Cell c = todo.front();
        todo.pop_front();
        if (graph.count(c)) continue;
        Place& place = graph[c];
        Reach step;
        Walker(room, step, moves, true, &falls, &boats).fromStanding(c);
        step.standing.erase(c);
        place.next = step.standing;
        for (const Cell& n : step.standing) todo.push_back(n);
        place.leadsOn = follow(step, &place);
        for (const Record& o : ways.objects)
            if (touches({c}, o.x, o.y)) place.leadsOn = true;
    }

    // Back from the places that lead on: whatever reaches one of them.
    std::map<Cell, std::vector<Cell>> before;
    std::deque<Cell> good;
    std::set<Cell> fine;
    for (auto& [c, place] : graph) {
        for (const Cell& n : place.next) before[n].push_back(c);
        if (place.leadsOn && fine.insert(c).second) good.push_back(c);
    }
    while (!good.empty()) {
        Cell c = good.front();
        good.pop_front();
        for (const Cell& b : before[c])
            if (fine.insert(b).second) good.push_back(b);
    }
    std::vector<Cell> pockets;
    for (auto& [c, place] : graph) {
        if (places) places->insert(c);
        if (!fine.count(c)) pockets.push_back(c);
    }
    return pockets;
}

}  // namespace roads
