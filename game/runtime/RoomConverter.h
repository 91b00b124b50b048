// Room converter: turns a GameMaker room document (XML) into our binary room
// file, mapping object and tile names through RoomObjectNames. A development
// tool (tools/room-converter); the game never calls it. Depends on
// Orvex::Buffer and rapidxml. Malformed XML counts as an unreadable source.
#pragma once

#include <cstdio>
#include <string>

namespace Orvex {
class Buffer;
}

// Converts the room at sourcePath into outputPath. roomName only labels the
// log lines. Answers 1 when the room file was written, 0 when the source
// cannot be read or parsed, -1 when writing the room file fails.
int convertGMXtoQUORLSROOM(std::string sourcePath, std::string roomName, std::string outputPath);

// Converts a zero-terminated document (parsed in place, so it is changed)
// into room records appended to `out`, which must be in WRITE mode; ends them
// with the end record. False when the text is not well-formed XML.
bool convertGMXtextToBuffer(char* text, const std::string& roomName, Orvex::Buffer* out);

// The whole file read into a new zero-terminated array one byte longer than
// the file, or null. The caller deletes it with delete[].
char* file_contents(std::string path);

// Tile record: kind, then x / 10 and y / 10 (truncated) as cell units.
void write_tile(Orvex::Buffer* buffer, short x, short y, unsigned short kind);
// Object record: kind, x, y in pixels.
void write_object(Orvex::Buffer* buffer, short x, short y, unsigned short kind);

// One line up to CR LF (consumed, not stored); a lone CR is dropped; the end
// of the file ends the line.
std::string x_getline(FILE* file);
