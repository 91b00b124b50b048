// What ghost bits and ghost blasts share: the start heading, the ageing with
// the screen test, and the move along a heading.
#pragma once

class Entity;

// 90 degrees give or take up to 3, drawn from 3, 2, 1, 0, -1, -2, -3.
float ghost_particle_heading();
// Counts `life` down; a particle whose life has run out, or that is off the
// screen, destroys itself (its step goes on).
void ghost_particle_age(Entity& particle, int& life);
// One step along the heading (degrees, 90 up), in double precision.
void ghost_particle_move(Entity& particle, float direction, float speed);
