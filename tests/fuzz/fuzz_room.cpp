// The room loader on any room file: tiles and objects placed by kind, an
// early end or a missing end record, then the room ended again. Without a
// window or sound device: the objects' drawing and sounds go nowhere. A file
// of whole tile records alone (no object to change a tile as it is made) is
// held against its grid read here by hand: records of a 16-bit kind and two
// signed 16-bit cells, little-endian, up to the end kind 0xFFFF; kinds above
// 4659 are tiles, cells from -32 to 63 across and -48 to 95 down count, and
// a later record for a cell wins.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "Orvex-Functions.h"
#include "RoomNames.h"
#include "TileKindNumbers.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzReach.h"
#include "scQuorlsRoom.h"

namespace {

constexpr int MIN_X = -32, MAX_X = 63, MIN_Y = -48, MAX_Y = 95;
constexpr int COLUMNS = MAX_X - MIN_X + 1, ROWS = MAX_Y - MIN_Y + 1;

// The grid the records make, or false when the file holds an object or a
// record cut short (what the loader makes of those is not read here).
bool tilesByHand(const uint8_t* data, size_t size, unsigned short empty,
                 std::vector<unsigned short>& grid) {
    grid.assign(size_t(COLUMNS) * ROWS, empty);
    for (size_t at = 0; size - at >= 2;) {
        const unsigned kind = data[at] | unsigned(data[at + 1]) << 8;
        if (kind == 0xFFFF) return true;
        if (size - at < 6) return false;
        const int x = int16_t(data[at + 2] | data[at + 3] << 8);
        const int y = int16_t(data[at + 4] | data[at + 5] << 8);
        at += 6;
        if (kind >= 1 && kind <= 94) return false;
        if (kind > 4659 && x >= MIN_X && x <= MAX_X && y >= MIN_Y && y <= MAX_Y)
            grid[size_t(y - MIN_Y) * COLUMNS + size_t(x - MIN_X)] = (unsigned short)kind;
    }
    return size % 6 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzreach::input("the room loader");
    static const fuzzfolder::Folder folder("quorls-fuzz-room");
    static const std::string game = [] {
        SET_ALL_ROOM_NAMES();
        const std::string root = folder.path;
        for (const char* place : {"/quorls", "/quorls/Resources", "/quorls/Resources/ROOMS"})
            mkdir((root + place).c_str(), 0755);
        Orvex::setApplicationPath(root + "/quorls/quorls");
        return root + "/quorls";
    }();
    const std::string path = game + "/Resources/ROOMS/" + room_get_name(2) + ".quorlsroom";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    // The scene is made and destroyed in the same storage each input: a new
    // heap block of its size is fresh pages from the system every time, and
    // faulting them in cost more than the load itself.
    alignas(scQuorlsRoom) static unsigned char storage[sizeof(scQuorlsRoom)];
    scQuorlsRoom* scene = new (storage) scQuorlsRoom(nullptr);
    scene->setID(2);
    scene->begin();
    bool placed = false;
    for (const auto& row : scene->tiles)
        for (unsigned short cell : row) placed = placed || cell != TILE_EMPTY;
    if (placed) fuzzreach::reached();
    std::vector<unsigned short> want;
    if (tilesByHand(data, size, 4660, want))  // 4660: the empty cell
        for (int y = MIN_Y; y <= MAX_Y; ++y)
            for (int x = MIN_X; x <= MAX_X; ++x)
                if (scene->getTile(short(x), short(y)) !=
                    want[size_t(y - MIN_Y) * COLUMNS + size_t(x - MIN_X)])
                    __builtin_trap();
    scene->end();
    scene->~scQuorlsRoom();
    return 0;
}
