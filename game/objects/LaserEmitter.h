// The laser emitters, alike but for their kind and the way their bits fly:
// one emitter with both as parameters. It counts down, and on the shot's step
// fires a bit at a random height unless water lies just to its right; it
// shows frame 0 of its sprite. Depends on Entity and obj_laserbit.
#pragma once

#include "Entity.h"
#include "GlobalFunctions.h"

// One step of `emitter` with its `fireTimer`; bits fly by `direction`
// (0 right, 180 left).
void laser_emitter_step(Entity* emitter, int& fireTimer, int direction);

template <unsigned short Kind, int Direction>
class LaserEmitter : public Entity {
public:
    explicit LaserEmitter(scQuorlsRoom* room) : Entity(room, Kind) {}

    void ev_create() override {
        image_speed = 0;
        fireTimer = 5;
    }
    void ev_step() override { laser_emitter_step(this, fireTimer, Direction); }
    void ev_draw() override { draw_sprite(sprite, static_cast<int>(image_index), x, y); }

    int fireTimer = 5;  // steps until the next shot
};
