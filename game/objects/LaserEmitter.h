// The step both laser emitters share: count down, and on the shot's step
// fire a bit at a random height unless water lies just to the emitter's
// right. Depends on Entity and obj_laserbit.
#pragma once

class Entity;

// One step of `emitter` with its `fireTimer`; bits fly by `direction`
// (0 right, 180 left).
void laser_emitter_step(Entity* emitter, int& fireTimer, int direction);
