// The room loader on any room file: tiles and objects placed by kind, an
// early end or a missing end record, then the room ended again. Without a
// window or sound device: the objects' drawing and sounds go nowhere. A file
// of whole tile records alone (no object to change a tile as it is made) is
// held against its grid read here by hand: records of a 16-bit kind and two
// signed 16-bit cells, little-endian, up to the end kind 0xFFFF; kinds above
// 4659 are tiles, cells from -32 to 63 across and -48 to 95 down count, and
// a later record for a cell wins.
//
// A file of more than two black blocks is passed over. The game's rooms
// place none (the game makes one where the dark world falls), and each one
// made sets the countdown of every pizza block the ones before it made, by
// its distance to every black block: the load grows with the cube of their
// number (a few dozen took a third of a second, and most of a search's
// time), while two already meet each other's pizza blocks.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "ObjectKindNumbers.h"
#include "Orvex-Functions.h"
#include "RoomNames.h"
#include "TileKindNumbers.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzReach.h"
#include "scQuorlsRoom.h"

namespace {

constexpr int MIN_X = -32, MAX_X = 63, MIN_Y = -48, MAX_Y = 95;
constexpr int COLUMNS = MAX_X - MIN_X + 1, ROWS = MAX_Y - MIN_Y + 1;
constexpr int MOST_BLACK_BLOCKS = 2;

// The harness's own reading of a file and of the room it made is kept out
// of the coverage the search follows: it is not code under test, and its
// traced compares (one a cell, 13,824 cells) would cost more than a load.
#define QUORLS_FUZZ_HARNESS __attribute__((no_sanitize("coverage")))

QUORLS_FUZZ_HARNESS int blackBlocks(const uint8_t* data, size_t size) {
    int found = 0;
    for (size_t at = 0; size - at >= 6; at += 6) {
        const unsigned kind = data[at] | unsigned(data[at + 1]) << 8;
        if (kind == 0xFFFF) break;
        found += kind == KIND_BLACKBLOCK;
    }
    return found;
}

// The grid the records make, or false when the file holds an object or a
// record cut short (what the loader makes of those is not read here).
QUORLS_FUZZ_HARNESS bool tilesByHand(const uint8_t* data, size_t size, unsigned short empty,
                                     std::vector<unsigned short>& grid) {
    size_t end = 0;  // past the last record, before any cell is written
    for (;;) {
        if (size - end < 2) {
            if (size % 6 != 0) return false;
            break;
        }
        const unsigned kind = data[end] | unsigned(data[end + 1]) << 8;
        if (kind == 0xFFFF) break;
        if (size - end < 6 || (kind >= 1 && kind <= 94)) return false;
        end += 6;
    }
    grid.assign(size_t(COLUMNS) * ROWS, empty);
    for (size_t at = 0; at < end; at += 6) {
        const unsigned kind = data[at] | unsigned(data[at + 1]) << 8;
        const int x = int16_t(data[at + 2] | data[at + 3] << 8);
        const int y = int16_t(data[at + 4] | data[at + 5] << 8);
        if (kind > 4659 && x >= MIN_X && x <= MAX_X && y >= MIN_Y && y <= MAX_Y)
            grid[size_t(y - MIN_Y) * COLUMNS + size_t(x - MIN_X)] = (unsigned short)kind;
    }
    return true;
}

QUORLS_FUZZ_HARNESS bool anyTilePlaced(const scQuorlsRoom& scene) {
    for (const auto& row : scene.tiles)
        for (unsigned short cell : row)
            if (cell != TILE_EMPTY) return true;
    return false;
}

// Traps at the first cell where the room differs from the grid.
QUORLS_FUZZ_HARNESS void holdAgainst(scQuorlsRoom& scene, const std::vector<unsigned short>& want) {
    for (int y = MIN_Y; y <= MAX_Y; ++y)
        for (int x = MIN_X; x <= MAX_X; ++x)
            if (scene.getTile(short(x), short(y)) !=
                want[size_t(y - MIN_Y) * COLUMNS + size_t(x - MIN_X)])
                __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (blackBlocks(data, size) > MOST_BLACK_BLOCKS) return -1;  // not kept in the corpus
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
    if (anyTilePlaced(*scene)) fuzzreach::reached();
    static std::vector<unsigned short> want;
    if (tilesByHand(data, size, 4660, want)) holdAgainst(*scene, want);  // 4660: the empty cell
    scene->end();
    scene->~scQuorlsRoom();
    return 0;
}
