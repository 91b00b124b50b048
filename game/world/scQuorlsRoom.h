// The room scene: one room of the game world, as the world puts it
// together on RoomScene's tiles and list. Its begin loads the room file
// through the object factory and places the arriving player (with its boat,
// magic block or instant shot) and the past self; its update runs the debug
// editing, the console key, the freeing step and the passes; its render
// draws the tiles and entities with shake, the dark world and the warp
// grid. It sits above every layer, since it knows the object classes; the
// layers below use only what RoomScene defines, and reach what only this
// room knows (the factory) through RoomScene's hooks. Depends on the
// engine's Scene, Sprite and input, the game globals, Game, the sprites and
// those classes.
#pragma once

#include "RoomScene.h"

class scQuorlsRoom : public RoomScene {
public:
    explicit scQuorlsRoom(Orvex::Program* program);
    scQuorlsRoom();  // unused: no program; index and countdown as the other sets them
    ~scQuorlsRoom() override;

    // Scene slots.
    void begin() override;   // loads the room (file, factory, placement)
    void update() override;  // editing, console key, freeing, the passes
    void render() override;  // shake, tiles, entities, warp grid
    void end() override;     // frees every entity without events
    void onClose() override;

    // Through the object factory.
    Entity* makeObjectOfKind(unsigned short kind) override;

    // Player placement for arrivals across a screen edge (entry 4, 5, 6).
    void playerCreateX();
    void playerCreateY();
    // An arrival placed inside solid ground starts at the entry-0 marker.
    void unburyArrival();

protected:
    void entityFreed(Entity* entity) override;
    void graveEmptied(short x, short y) override;

private:
    // The phases of begin, in order.
    void startLoading();
    void loadRoomFile();
    void placeRecord(unsigned short kind, short x, short y);
    void startWaterfallSound();
    void logEntities();
    void placeArrival();

    void debugEditing();
    void drawEntity(Entity* e);  // its draw event, with `drawing` set
    void drawTiles();
    void drawWarpGrid();
};
