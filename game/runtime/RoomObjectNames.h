// Name tables of the room editors: GameMaker object names to object kinds,
// tile names to tile kinds, and the background sheets (mulders, tiles,
// interiors) whose tile offsets give tile kinds. Shared by the GameMaker room
// converter, our room compiler and the room lint. The object names come
// from the registry of object kinds, the tile names from the tile kind
// table. Depends on nothing else.
#pragma once

#include <string>

#include "ObjectKindNumbers.h"
#include "TileKindNumbers.h"

constexpr unsigned short ROOM_END_KIND = KIND_NONE;
constexpr unsigned short ROOM_FIRST_OBJECT_KIND = 1;
constexpr unsigned short ROOM_LAST_OBJECT_KIND = KIND_LAST_OBJECT;

// Object kind of a GameMaker object name ("player" gives 94), 0 when unknown.
unsigned short room_object_kind(const std::string& name);
// The object name of a kind of the registry, "" otherwise.
const char* room_object_name(unsigned short kind);

// Tile kind of one of our tile names (laddersection, interiors_topleft,
// house3, mulders11, empty ...), 0 when unknown.
unsigned short room_tile_kind(const std::string& name);
// Our name of a tile kind, "" for kinds without a meaning.
const char* room_tile_name(unsigned short kind);
// Tile kind of a GameMaker instance that stands for a tile (block, vase ...),
// 0 when the instance name gives no tile.
unsigned short room_instance_tile_kind(const std::string& name);
// Tile kind of a GameMaker background tile by its sheet name and the tile's
// offset in the sheet (pixels), 0 when the sheet or offset gives nothing.
unsigned short room_background_tile_kind(const std::string& bgName, int xo, int yo);

// A kind the room factory can build, or a tile kind with a meaning.
bool room_kind_is_known(unsigned short kind);
