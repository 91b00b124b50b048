// Object factory: the class of each object kind of the room files. Declared
// here for the room loader and any layer that makes an object by its kind
// (the dark figure makes the upload's bits so); its source includes every
// object class, so it is built on top of all the layers (quorls_root).
#pragma once

class Entity;
class RoomScene;

// A new object of the class that the registry gives `kind`, constructed for
// `room` (not yet added to it; in the game every room is a scQuorlsRoom);
// null for kinds whose records build nothing (0, 35, above
// KIND_LAST_OBJECT). Kinds 15 and 62 print their greeting line first.
Entity* createObjectOfKind(unsigned short kind, RoomScene* room);
