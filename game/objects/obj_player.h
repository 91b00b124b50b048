// obj_player: the player, kind 94. Walks, falls, rides escalators, launches
// the tools by the world switches, starts warps, activates computers,
// telephones and scientists, dies back through the room history, keeps that
// history and leaves rooms by the screen-edge exit table. Depends on Entity,
// Game, the globals, sounds and sprites; the warp step is in obj_player_warp.cpp.
// Objects it builds that are not built yet stay inert.
#pragma once

#include "Entity.h"

// How the warp that is starting sounds its hum.
enum class WarpHum {
    None,           // from an escalator: silent
    UnlessPlaying,  // from the ground: looped unless it is playing
    UnlessLooping,  // riding: looped unless it is looping
};

class obj_player : public Entity {
public:
    // Whether an object of `kind` lies in the player's body box.
    bool touching(unsigned short kind);
    // Whether the body box lies in water or in the inner part of the ground,
    // the tiles in which an ordinary step kills a player that no ghost holds.
    bool inDeadlyTiles();
    explicit obj_player(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    // Fills the room's warp grid around the warp's start (obj_player_warp.cpp).
    void make_warpblocks();
    // The screen-edge exit check, once per ordinary step.
    void VornsCrazyOutsideOfRoomCode();

    unsigned char skipStep = 0;     // the next step only clears it
    unsigned char facingRight = 1;  // the draw mirrors the sprite when clear
    unsigned char jump = 0;         // a tool was launched, or being pulled up
    unsigned char reel = 0;         // a hook above pulls (with jump: 4 px up a step)
    unsigned char falling = 0;
    unsigned char onEscalator = 0;
    int fallSpeed = 0;         // 0 to 2 pixels a step
    unsigned char travel = 0;  // riding a magic block or a boat
    unsigned char ghost = 0;   // held by a ghost: no walking, tools or deaths
    int warpStartX = 0;
    int warpStartY = 0;
    int createX = 0;
    int createY = 0;
    unsigned char historyPushed = 0;
    int spawnGrace = 5;  // steps in which a death goes back through the history

private:
    // The player's keys; all answer false while a terminal owns the keyboard,
    // so what is typed there never walks, fires or warps.
    static bool keyHeld(int slot);
    static bool keyPressed(int slot);
    // The keys as the ordinary step read them at its start.
    struct StepKeys {
        bool left;
        bool right;
        bool action;
    };
    // A query rectangle by its two corners.
    struct Box {
        float x1, y1, x2, y2;
    };
    // The body, (x - 2, y - 4) to (x + 2, y + 4): what the player touches,
    // dies in, climbs and picks up.
    Box bodyBox() const;
    // Under the feet, (x - 2, y + 4) to (x + 2, y + 5 + reach): the ground,
    // the boat ridden, and a fall looking `reach` pixels further.
    Box feetBox(int reach = 0) const;
    Entity* objectIn(const Box& box, unsigned short kind, bool notme = false);
    Orvex::Hitbox* tileIn(const Box& box, int tileClass);

    void ordinaryStep();  // the items below, in this order
    void walk(const StepKeys& keys);
    void talk(const StepKeys& keys);
    void rideEscalator(const StepKeys& keys);
    void restWhenIdle(const StepKeys& keys);
    void dieOnHazards();
    void pickUp();
    void landOrFall(const StepKeys& keys);
    void reelUp(const StepKeys& keys);
    void holdByGhost();
    void rideOrFallOn(const StepKeys& keys);
    void warpStep();  // obj_player_warp.cpp
    // place: "CRACK ONE" (ground), "CRACK TWO" (escalator), "CRACK FOUR" (riding).
    void startWarp(const char* crackLine, const char* secondLine, WarpHum hum);
    void endWarp();  // obj_player_warp.cpp
    void pushRoomHistory();
    void walkSound();
    void die();
    void launchTools();
};

// Cell origin of a coordinate: |floor(v / 10) * 10| as an integer; objects the
// player builds in its cell are placed from it.
int cell_origin(float v);
