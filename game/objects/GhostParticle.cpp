// What ghost bits and ghost blasts share. See GhostParticle.h.
#include "GhostParticle.h"

#include <cmath>

#include "Entity.h"
#include "Randomizer.h"

float ghost_particle_heading() {
    static const float SPREAD[7] = {3, 2, 1, 0, -1, -2, -3};
    return 90 + SPREAD[Randomizer::randomi(7)];
}

void ghost_particle_age(Entity& particle, int& life) {
    // The test below uses the count from before the decrement, so a life of 5 lasts until the
    // fifth call. A particle exactly on a screen edge still counts as inside.
    const int left = life;
    life = left - 1;
    if (left < 2 || particle.x < 0 || particle.x > 320 || particle.y < 0 || particle.y > 480)
        particle.instance_destroy();
}

void ghost_particle_move(Entity& particle, float direction, float speed) {
    const double a = direction * M_PI / 180.0;
    particle.x = static_cast<float>(particle.x + std::cos(a) * speed);
    // Subtracted because y grows down the screen: at heading 90 and speed 4, y falls by 4.
    particle.y = static_cast<float>(particle.y - std::sin(a) * speed);
}
