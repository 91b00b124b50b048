// The map markers' and map grids' reveal, fade and flicker.
#include "PizzaMap.h"

#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "obj_uploadingBit.h"

namespace {

// Reveals parts of the map when an upload bit comes near, then raises their alpha step by step.
// Markers and grids share the fade, but a marker keeps dropping back to a random alpha and
// throwing bits, while a grid stops once it is opaque. `revealed` keeps the fade going after the
// bit has left.
constexpr int BITS_PER_FLICKER = 4;

// There is no clamp: 0.95 becomes 1.05, and the callers stop adding from 1 on.
float fadedIn(float alpha) { return static_cast<float>(static_cast<double>(alpha) + 0.1); }

}  // namespace

PizzaMapMarker::PizzaMapMarker(RoomScene* room, unsigned short markerKind)
    : Entity(room, markerKind) {}

void PizzaMapMarker::hide() {
    alpha = 0.0f;
    revealed = 0;
    visible = 0;
}

void PizzaMapMarker::reveal() {
    revealed = 1;
    visible = 1;
}

void PizzaMapMarker::ev_step() {
    if (collision_rectangle(x - 2, y - 2, x + 2, y + 2, KIND_UPLOADSELFBIT, false))
        reveal();
    else if (!revealed)
        return;
    if (alpha < 1.0f) alpha = fadedIn(alpha);
    // A flicker restarts the climb: a random 0.35 needs six steps to reach 0.95, and only then
    // comes the next burst.
    if (alpha < 0.9f) return;
    alpha = static_cast<float>(randomf(1.0));
    for (int i = 0; i < BITS_PER_FLICKER; ++i) {
        auto* bit =
            static_cast<obj_uploadingBit*>(instance_create(x, y, new obj_uploadingBit(ownerRoom)));
        bit->direction = static_cast<float>(randomi(360));
        bit->life = static_cast<int>(randomi(10));
    }
}

void PizzaMapMarker::ev_draw() {
    static const int jitter[3] = {0, 1, -1};
    // Used as an index below, randomi(3) must give 0 to 2.
    const int frame = static_cast<int>(Randomizer::randomi(3));
    const float dx = static_cast<float>(jitter[Randomizer::randomi(3)]);
    const float dy = static_cast<float>(jitter[Randomizer::randomi(3)]);
    draw_sprite_ext(markerSprite(), frame, x + dx, y + dy, 1.0f, 1.0f, 0.0f, 0xFFFFFFFFu, alpha);
}

PizzaMapGrid::PizzaMapGrid(RoomScene* room, unsigned short gridKind) : Entity(room, gridKind) {}

void PizzaMapGrid::ev_create() {
    revealed = 0;
    alpha = 0.0f;
}

void PizzaMapGrid::reveal() { revealed = 1; }

void PizzaMapGrid::ev_step() {
    if (collision_rectangle(x - 10, y - 10, x + 10, y + 10, KIND_UPLOADSELFBIT, false))
        reveal();
    else if (!revealed)
        return;
    if (alpha < 1.0f) alpha = fadedIn(alpha);
}

void PizzaMapGrid::ev_draw() {
    static const int jitter[3] = {-1, 0, 1};
    const int frame = static_cast<int>(Randomizer::randomi(3));
    float dx = 0.0f, dy = 0.0f;
    // Only the position settles at full alpha; the frame stays random.
    if (alpha < 1.0f) {
        dx = static_cast<float>(jitter[Randomizer::randomi(3)]);
        dy = static_cast<float>(jitter[Randomizer::randomi(3)]);
    }
    draw_sprite_ext(sprite, frame, x + dx, y + dy, 1.0f, 1.0f, 0.0f, 0xFFFFFFFFu, alpha);
}
