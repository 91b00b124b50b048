// Object factory: the class of each object kind of the room files, for the
// room loader. Its source includes every object class, so it sits on top of
// all the layers; a layer below that makes an object by its kind (the dark
// figure makes the upload's bits so) asks its room (RoomScene's
// makeObjectOfKind), which the world's room answers from here.
#pragma once

class Entity;
class RoomScene;

// A new object of the class that the registry gives `kind`, constructed for
// `room` (not yet added to it);
// null for kinds whose records build nothing (0, 35, above
// KIND_LAST_OBJECT). Kinds 15 and 62 print their greeting line first.
Entity* createObjectOfKind(unsigned short kind, RoomScene* room);
