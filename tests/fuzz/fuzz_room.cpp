// The room loader on any room file: tiles and objects placed by kind, an
// early end or a missing end record, then the room ended again. Without a
// window or sound device: the objects' drawing and sounds go nowhere.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

#include "Orvex-Functions.h"
#include "RoomNames.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzReach.h"
#include "scQuorlsRoom.h"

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
    scene->end();
    scene->~scQuorlsRoom();
    return 0;
}
