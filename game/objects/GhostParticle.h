// What ghost bits and ghost blasts share: the particle with its kind and
// its starting tint as parameters (its fields up to the tint, the start of
// its create event, its draw), the start heading, the ageing with the screen
// test, and the move along a heading. Their steps differ: the bit leaves
// ghost waves and brightens, the blast may fly a course. Depends on Entity.
#pragma once

#include "Entity.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"

// 90 degrees give or take up to 3, drawn from 3, 2, 1, 0, -1, -2, -3.
float ghost_particle_heading();
// Counts `life` down; a particle whose life has run out, or that is off the
// screen, destroys itself (its step goes on).
void ghost_particle_age(Entity& particle, int& life);
// One step along the heading (degrees, 90 up), in double precision.
void ghost_particle_move(Entity& particle, float direction, float speed);

template <unsigned short Kind, int StartTint>
class GhostParticle : public Entity {
public:
    explicit GhostParticle(RoomScene* room) : Entity(room, Kind) {}

    float direction = 90;  // degrees, 90 up the screen
    float speed = 4;
    int life = 5;  // steps left
    float tint = StartTint;

protected:
    // The create event's start: heading, speed, life and tint.
    void start() {
        direction = ghost_particle_heading();
        speed = 4;
        life = 5;
        tint = StartTint;
    }
    // Made while the player is computing, a particle vanishes at once.
    void leaveWhileComputing() {
        if (_GLOBAL_COMPUTING) instance_destroy();
    }
    void drawWith(float alpha) {
        draw_sprite_ext(sprite, static_cast<int>(image_index), x, y, 1, 1, 0, 0xFFFFFFFF, alpha);
    }
};
