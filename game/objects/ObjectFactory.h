// Object factory: the class of each object kind of the room files.
// Depends on every object class (in the source file only).
#pragma once

class Entity;
class scQuorlsRoom;

// A new object of the class that the registry gives `kind`, constructed for
// `room` (not yet added to it); null for kinds whose records build nothing
// (0, 35, above KIND_LAST_OBJECT). Kinds 15 and 62 print their greeting
// line first.
Entity* createObjectOfKind(unsigned short kind, scQuorlsRoom* room);
