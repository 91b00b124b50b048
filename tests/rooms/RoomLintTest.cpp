// Room lint: checks every compiled room file in Resources/ROOMS. Each file
// must end with the end record, hold known kinds only, keep out the objects
// that would hold the player before they exist, and have the spawn markers
// the world sends players to, each above a floor. The checks themselves are
// tested on small hand-made files first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Orvex-Buffer.h"
#include "RoomNames.h"
#include "RoomObjectNames.h"

namespace {

struct RoomEntry {
    unsigned room;
    int entry;
};

// Every room serves entry positions 0 (doors, warps, the end of a speech, the
// launcher) and 9 (every terminal closes into a room at 9).
constexpr int kEntriesOfEveryRoom[] = {0, 9};

// Further (room, entry position) pairs that the world's tables send players to.
// For now only the start rooms' doors: room 3's house door leads into room 2
// at 1. The exit, door and travel tables add their pairs here from their own
// code once they exist (read from those tables, never copied into this list).
constexpr RoomEntry kTableEntries[] = {
    {2, 1},
};

// The start rooms lead onward through these objects.
constexpr RoomEntry kStartRoomWaysOnward[] = {
    {2, 65},  // door to room 3
    {3, 66},  // house door back to room 2
};

// Objects that set the "computing" flag that nothing clears until their own
// code lands: computers, telephones, scientists and pizza prizes. Drop a kind
// from here when its object is built.
const std::set<unsigned short> kKeptOutKinds = {24, 55, 58, 59, 60, 69, 70, 71, 72, 73, 74};

// Spawn-marker kind of each entry position.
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

bool isSolid(unsigned short tile) {
    return (tile >= 4661 && tile <= 4669) || tile == 4682 || tile == 4683 || (tile >= 4687 && tile <= 4689);
}

bool isWater(unsigned short tile) {
    return (tile >= 4678 && tile <= 4681) || (tile >= 4684 && tile <= 4686);
}

struct Record {
    unsigned short kind;
    short x, y;
};

// Reads records up to the end record; problems go into `problems`.
std::vector<Record> readRecords(Orvex::Buffer& buffer, std::vector<std::string>& problems) {
    std::vector<Record> records;
    for (;;) {
        unsigned remaining = buffer.getlength() - buffer.getcursor();
        if (remaining < 2) {
            problems.push_back("no end record");
            return records;
        }
        unsigned short kind = buffer.readuint16();
        if (kind == ROOM_END_KIND) {
            if (buffer.getlength() != buffer.getcursor())
                problems.push_back(std::to_string(buffer.getlength() - buffer.getcursor()) +
                                   " bytes after the end record");
            return records;
        }
        if (remaining < 6) {
            problems.push_back("a cut-off record and no end record");
            return records;
        }
        Record r{kind, buffer.readint16(), buffer.readint16()};
        records.push_back(r);
    }
}

// Every problem of one room file, given its bytes.
std::vector<std::string> lintRoom(unsigned room, const std::string& bytes) {
    std::vector<std::string> problems;
    Orvex::Buffer buffer;
    buffer.setbytes(bytes.data(), static_cast<unsigned>(bytes.size()));
    buffer.setmode(Orvex::Buffer::READ);
    std::vector<Record> records = readRecords(buffer, problems);

    static unsigned short screen[48][32];
    for (auto& row : screen)
        for (auto& cell : row) cell = TILE_EMPTY;
    std::vector<Record> objects;
    for (const Record& r : records) {
        std::string where = " at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")";
        if (!room_kind_is_known(r.kind)) {
            problems.push_back("unknown kind " + std::to_string(r.kind) + where);
        } else if (r.kind >= TILE_FIRST_KIND) {
            if (r.x < -32 || r.x > 63 || r.y < -48 || r.y > 95)
                problems.push_back("tile " + std::to_string(r.kind) + " outside the grid" + where);
            else if (r.x >= 0 && r.x < 32 && r.y >= 0 && r.y < 48)
                screen[r.y][r.x] = r.kind;
        } else {
            objects.push_back(r);
            if (kKeptOutKinds.count(r.kind))
                problems.push_back(std::string("object '") + room_object_name(r.kind) +
                                   "' holds the player before it is built" + where);
        }
    }

    std::vector<int> entries(std::begin(kEntriesOfEveryRoom), std::end(kEntriesOfEveryRoom));
    for (const RoomEntry& e : kTableEntries)
        if (e.room == room) entries.push_back(e.entry);
    for (int entry : entries) {
        bool found = false;
        for (const Record& o : objects) found = found || o.kind == markerKind(entry);
        if (!found) problems.push_back("no spawn marker for entry position " + std::to_string(entry));
    }
    for (const RoomEntry& way : kStartRoomWaysOnward) {
        bool found = false;
        for (const Record& o : objects) found = found || o.kind == way.entry;
        if (way.room == room && !found)
            problems.push_back(std::string("no '") + room_object_name(static_cast<unsigned short>(way.entry)) + "'");
    }

    // The player appears at a marker plus (5, 5) and must have a floor below.
    for (const Record& o : objects) {
        if (o.kind < markerKind(0) || o.kind > markerKind(7)) continue;
        std::string marker = std::string(room_object_name(o.kind)) + " at (" + std::to_string(o.x) + ", " +
                             std::to_string(o.y) + ")";
        int column = (o.x + 5) / 10, row = (o.y + 5) / 10;
        if (o.x + 5 < 0 || column >= 32 || o.y + 5 < 0 || row >= 48) {
            problems.push_back(marker + " is off the screen");
            continue;
        }
        if (isSolid(screen[row][column]) || isWater(screen[row][column])) {
            problems.push_back(marker + " stands inside a tile");
            continue;
        }
        unsigned short below = TILE_EMPTY;
        for (int r = row + 1; r < 48 && !isSolid(below) && !isWater(below); ++r) below = screen[r][column];
        if (!isSolid(below)) problems.push_back(marker + (isWater(below) ? " is above water" : " has no floor below"));
    }
    return problems;
}

std::string roomFileBytes(unsigned room, bool* read) {
    Orvex::Buffer buffer;
    std::string path = std::string(QUORLS_RESOURCES_DIR) + "/ROOMS/" + quorls_room_table_name(room) + ".quorlsroom";
    *read = buffer.readfromfile(path);
    return *read ? std::string(buffer.getbytes(), buffer.getlength()) : std::string();
}

// Little-endian room bytes from 16-bit words.
std::string bytesOf(const std::vector<int>& words) {
    std::string bytes;
    for (int w : words) {
        bytes += static_cast<char>(w & 0xFF);
        bytes += static_cast<char>((w >> 8) & 0xFF);
    }
    return bytes;
}

}  // namespace

TEST(RoomLintChecks, FindTheFaultsOfSmallFiles) {
    // Markers for 0 and 9 at cell (1, 46) and (3, 46), a floor at row 47 below them.
    const std::vector<int> good = {50, 10, 460, 52, 30, 460, 4688, 1, 47, 4688, 3, 47};
    auto with = [&](std::vector<int> more) {
        std::vector<int> words = good;
        words.insert(words.end(), more.begin(), more.end());
        return words;
    };
    const struct { const char* what; std::string bytes; const char* problem; } cases[] = {
        {"no end record", bytesOf(good), "no end record"},
        {"cut-off record", bytesOf(good) + bytesOf({65, 1}), "a cut-off record and no end record"},
        {"bytes after the end", bytesOf(with({0xFFFF, 65, 1, 2})), "6 bytes after the end record"},
        {"odd byte after the end", bytesOf(with({0xFFFF})) + "x", "1 bytes after the end record"},
        {"unknown object kind", bytesOf(with({95, 0, 0, 0xFFFF})), "unknown kind 95 at (0, 0)"},
        {"instant rope", bytesOf(with({35, 0, 0, 0xFFFF})), "unknown kind 35"},
        {"kind 0", bytesOf(with({0, 0, 0, 0xFFFF})), "unknown kind 0"},
        {"tile without meaning", bytesOf(with({4671, 0, 0, 0xFFFF})), "unknown kind 4671"},
        {"tile kind beyond the table", bytesOf(with({4711, 0, 0, 0xFFFF})), "unknown kind 4711"},
        {"tile outside the grid", bytesOf(with({4688, 64, 0, 0xFFFF})), "tile 4688 outside the grid at (64, 0)"},
        {"computer", bytesOf(with({55, 100, 100, 0xFFFF})), "object 'computer' holds the player before it is built"},
        {"missing marker", bytesOf({50, 10, 460, 4688, 1, 47, 0xFFFF}), "no spawn marker for entry position 9"},
        {"marker without floor", bytesOf({50, 10, 460, 52, 30, 460, 4688, 1, 47, 0xFFFF}),
         "player3 at (30, 460) has no floor below"},
        {"marker above water", bytesOf(with({52, 50, 100, 4680, 5, 30, 0xFFFF})), "player3 at (50, 100) is above water"},
        {"marker in a wall", bytesOf(with({50, 100, 100, 4661, 10, 10, 0xFFFF})),
         "player1 at (100, 100) stands inside a tile"},
        {"marker off the screen", bytesOf(with({50, 320, 100, 0xFFFF})), "player1 at (320, 100) is off the screen"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(lintRoom(40, c.bytes), ::testing::Contains(::testing::HasSubstr(c.problem))) << c.what;

    EXPECT_THAT(lintRoom(40, bytesOf(with({0xFFFF}))), ::testing::IsEmpty());
    // A floor under an escalator and a house tile still counts; the apron is not the screen.
    EXPECT_THAT(lintRoom(40, bytesOf(with({51, 200, 100, 4670, 20, 20, 4694, 20, 30, 4661, 20, 40,
                                           4688, -1, 47, 0xFFFF}))),
                ::testing::IsEmpty());
    EXPECT_THAT(lintRoom(2, bytesOf(with({0xFFFF}))),
                ::testing::IsSupersetOf({"no spawn marker for entry position 1", "no 'door'"}));
}

TEST(RoomLint, EveryRoomFilePassesTheChecks) {
    for (unsigned room = 0; room < QUORLS_ROOM_COUNT; ++room) {
        bool read = false;
        std::string bytes = roomFileBytes(room, &read);
        std::string name = quorls_room_table_name(room);
        if (!read) {
            ADD_FAILURE() << "room " << room << " (" << name << "): no room file in ROOMS";
            continue;
        }
        for (const std::string& problem : lintRoom(room, bytes))
            ADD_FAILURE() << "room " << room << " (" << name << "): " << problem;
    }
}
