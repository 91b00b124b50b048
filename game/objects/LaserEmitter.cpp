// The laser emitters' step. See LaserEmitter.h.
#include "LaserEmitter.h"

#include "Entity.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "obj_laserbit.h"

namespace {

constexpr int SHOT_OFFSETS[] = {5, 6, 4, 3, 2};

}  // namespace

void laser_emitter_step(Entity* emitter, int& fireTimer, int direction) {
    // The old value decides, so a timer of 3 fires on the third call and the starting 5 on the
    // fifth.
    const int t = fireTimer;
    fireTimer = t - 1;
    if (t > 1) return;
    const float x = emitter->x, y = emitter->y;
    // Water only cancels this shot: the timer restarts below either way, so the next try comes
    // three steps later.
    if (!emitter->collision_rectangle(x + 10, y, x + 15, y + 9, TILECLASS_WATER)) {
        const int o = SHOT_OFFSETS[Randomizer::randomi(5)];
        // The height loses its fraction: y = 100.5 with offset 4 starts the bit at 104.
        auto* bit = static_cast<obj_laserbit*>(
            instance_create(x + 11, static_cast<float>(static_cast<int>(y + o)),
                            new obj_laserbit(emitter->ownerRoom)));
        bit->direction = direction;
    }
    fireTimer = 3;
}
