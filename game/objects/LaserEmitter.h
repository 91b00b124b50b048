// The laser emitters, alike but for their kind and the way their bits fly:
// one emitter that takes both as its constants. It counts down, and on the
// shot's step fires a bit at a random height unless water lies just to its
// right; it shows frame 0 of its sprite. Depends on Entity and obj_laserbit.
#pragma once

#include "Entity.h"
#include "GlobalFunctions.h"

// One step of `emitter` with its `fireTimer`; bits fly by `direction`
// (0 right, 180 left).
void laser_emitter_step(Entity* emitter, int& fireTimer, int direction);

class LaserEmitter : public Entity {
public:
    struct Constants {
        unsigned short kind;
        int direction;  // of its bits: 0 right, 180 left
    };

    LaserEmitter(RoomScene* room, const Constants& constants)
        : Entity(room, constants.kind), constants(constants) {}

    void ev_create() override {
        image_speed = 0;
        fireTimer = 5;
    }
    void ev_step() override { laser_emitter_step(this, fireTimer, constants.direction); }
    void ev_draw() override { draw_sprite(sprite, static_cast<int>(image_index), x, y); }

    int fireTimer = 5;  // steps until the next shot

private:
    const Constants& constants;
};
