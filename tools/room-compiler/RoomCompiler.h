// Room compiler: turns one of our plain-text room sources (data/rooms/*.room,
// format in data/rooms/README.md and RoomCompiler.cpp) into the binary room
// file, written through Orvex::Buffer. Depends on RoomNames and
// RoomObjectNames. Errors name the source and line and stop nothing early:
// every problem of a file is reported at once.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Orvex {
class Buffer;
}

// Characters of a tile map, each standing for one tile kind.
using RoomLegend = std::map<char, unsigned short>;

struct RoomSource {
    unsigned index = 0;
    std::string name;
};

// Reads legend lines ("<char> <tile name>", '#' comments) into `legend`.
// False (with messages in `errors`) when a line is malformed.
bool room_legend_parse(const std::string& text, const std::string& origin, RoomLegend& legend,
                       std::vector<std::string>& errors);

// Compiles a room source against the shared legend into `out` (WRITE mode):
// object records in file order, then the screen's tiles row by row, then the
// apron blocks in file order, then the end record. False with messages in
// `errors` when the source is wrong; `out` is then left incomplete.
bool room_compile(const std::string& text, const std::string& origin, const RoomLegend& shared,
                  Orvex::Buffer* out, RoomSource& source, std::vector<std::string>& errors);
