// room-converter: converts a GameMaker room document into our room file.
//   room-converter <source.room.gmx> <output.quorlsroom> [room name]
// The room name (for the log lines) defaults to the source's file name up to
// its first dot. Exits 1 with a message when the source or the write fails.
#include <cstdio>
#include <string>

#include "RoomConverter.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        fprintf(stderr,
                "usage: room-converter <source.room.gmx> <output.quorlsroom> [room name]\n");
        return 2;
    }
    std::string source = argv[1], output = argv[2];
    std::string name;
    if (argc == 4) {
        name = argv[3];
    } else {
        size_t slash = source.find_last_of('/');
        name = source.substr(slash == std::string::npos ? 0 : slash + 1);
        name = name.substr(0, name.find('.'));
    }

    int result = convertGMXtoQUORLSROOM(source, name, output);
    if (result == 0) {
        fprintf(stderr, "room-converter: cannot read room %s\n", source.c_str());
        return 1;
    }
    if (result < 0) {
        fprintf(stderr, "room-converter: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
