// Room converter: GameMaker room XML to our binary room file. Reads only the
// root "room", its "instances" (objName, x, y) and "tiles" (bgName, x, y, xo,
// yo); object records come first in document order, then the background
// tiles. Depends on Orvex::Buffer, rapidxml and the RoomObjectNames tables.
#include "RoomConverter.h"

#include <cstdlib>
#include <cstring>

#include <rapidxml/rapidxml.hpp>

#include "Orvex-Buffer.h"
#include "RoomObjectNames.h"

namespace {

// A missing attribute gives an empty string, which atoi turns into 0 in the two helpers below, so
// an instance without x lands at 0 instead of stopping the conversion.
std::string attribute(rapidxml::xml_node<>* node, const char* name) {
    rapidxml::xml_attribute<>* a = node->first_attribute(name);
    return a ? std::string(a->value(), a->value_size()) : std::string();
}

short attributeShort(rapidxml::xml_node<>* node, const char* name) {
    return static_cast<short>(atoi(attribute(node, name).c_str()));
}

int attributeInt(rapidxml::xml_node<>* node, const char* name) {
    return atoi(attribute(node, name).c_str());
}

// Passes a null parent on as null, so a document without the root, "instances" or "tiles" simply
// yields no records from that part. A null name matches the first child of whatever name.
rapidxml::xml_node<>* firstChild(rapidxml::xml_node<>* parent, const char* name) {
    return parent ? parent->first_node(name) : nullptr;
}

// The object and tile lookups are independent: a name known to both tables writes an object record
// and then a tile record at the same place, and a name known to neither writes nothing.
void convertInstance(rapidxml::xml_node<>* node, const std::string& roomName, bool listRoom,
                     Orvex::Buffer* out) {
    std::string name = attribute(node, "objName");
    short x = attributeShort(node, "x");
    short y = attributeShort(node, "y");
    if (listRoom) printf("\t\t\t%s\n", name.c_str());

    unsigned short kind = room_object_kind(name);
    if (kind != 0) {
        // Kinds 69 to 72 are logged as numbers 1 to 4; kind 70 prints SCIENTIST2.
        if (kind >= 69 && kind <= 72)
            printf("\t\t\tSCIENTIST%i IN %s\n", kind - 68, roomName.c_str());
        write_object(out, x, y, kind);
    }
    unsigned short tile = room_instance_tile_kind(name);
    if (tile != 0) write_tile(out, x, y, tile);
}

}  // namespace

void write_tile(Orvex::Buffer* buffer, short x, short y, unsigned short kind) {
    buffer->writeuint16(kind);
    // Division truncates toward zero before the cast, so x = 37 gives cell 3, while x = -25 gives
    // -2, stored as 65534.
    buffer->writeuint16(static_cast<unsigned short>(x / 10));
    buffer->writeuint16(static_cast<unsigned short>(y / 10));
}

void write_object(Orvex::Buffer* buffer, short x, short y, unsigned short kind) {
    buffer->writeuint16(kind);
    buffer->writeint16(x);
    buffer->writeint16(y);
}

char* file_contents(std::string path) {
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    fseek(file, 0, SEEK_END);
    long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    if (size < 0) {
        fclose(file);
        return nullptr;
    }
    char* text = new char[size + 1];
    size_t got = fread(text, 1, static_cast<size_t>(size), file);
    // The terminator goes after the bytes really read, not at size, so a short read leaves no
    // uninitialised tail for the parser. An empty file gives an empty string, not null.
    text[got] = '\0';
    fclose(file);
    return text;
}

std::string x_getline(FILE* file) {
    std::string line;
    for (;;) {
        int c = fgetc(file);
        if (c == EOF) return line;
        if (c == '\r') {
            int next = fgetc(file);
            if (next == '\n') return line;
            if (next == EOF) return line;
            // The character after a lone CR goes back to be examined afresh, since it may be a CR
            // that starts the real line end: in CR CR LF the first is dropped and the second ends
            // the line. A bare LF is stored like other characters.
            ungetc(next, file);
            continue;
        }
        line += static_cast<char>(c);
    }
}

bool convertGMXtextToBuffer(char* text, const std::string& roomName, Orvex::Buffer* out) {
    rapidxml::xml_document<> document;
    try {
        // The nodes point into text, so it must outlive the document. Parsing comes before the
        // first write, so a parse error leaves `out` untouched.
        document.parse<0>(text);
    } catch (const rapidxml::parse_error& error) {
        printf("\tFailed to parse room: %s (%s)\n", roomName.c_str(), error.what());
        return false;
    }

    bool listRoom = roomName == "room21";
    if (listRoom) puts("\t\tOBJECTS IN ROOM21:");

    rapidxml::xml_node<>* root = document.first_node("room");
    rapidxml::xml_node<>* instances = firstChild(root, "instances");
    for (rapidxml::xml_node<>* node = firstChild(instances, nullptr); node;
         node = node->next_sibling())
        convertInstance(node, roomName, listRoom, out);

    rapidxml::xml_node<>* tiles = firstChild(root, "tiles");
    for (rapidxml::xml_node<>* node = firstChild(tiles, nullptr); node;
         node = node->next_sibling()) {
        // For "mulders" at xo 50, yo 40 the kind is TILE_MULDER0 + 1 + 4: column (50 % 40) / 10,
        // and row (40 - 30) / 10 times four.
        unsigned short kind = room_background_tile_kind(
            attribute(node, "bgName"), attributeInt(node, "xo"), attributeInt(node, "yo"));
        if (kind != 0) write_tile(out, attributeShort(node, "x"), attributeShort(node, "y"), kind);
    }

    out->writeuint16(ROOM_END_KIND);
    return true;
}

int convertGMXtoQUORLSROOM(std::string sourcePath, std::string roomName, std::string outputPath) {
    char* text = file_contents(sourcePath);
    if (!text) {
        printf("\tFailed to open room: %s\n", roomName.c_str());
        return 0;
    }
    Orvex::Buffer buffer;
    buffer.setmode(Orvex::Buffer::WRITE);
    bool parsed = convertGMXtextToBuffer(text, roomName, &buffer);
    // Freed before the result is checked, so both outcomes release it. A failed parse returns
    // before the output path is touched, leaving an earlier room file as it was.
    delete[] text;
    if (!parsed) return 0;
    // The buffer's writer reports its own failure; we pass it on.
    return buffer.writetofile(outputPath) ? 1 : -1;
}
