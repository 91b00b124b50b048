// The numbered scientists' shared events.
#include "NumberedScientist.h"

#include <cstdio>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Markers.h"
#include "Orvex-Sprite.h"
#include "RoomScene.h"
#include "WordSong.h"

// n must be 1 to 4, as it indexes the array unchecked. The flag has to equal that scientist's own
// marker; being nonzero is not enough.
bool scientist_has_spoken(int n) {
    const int flags[4] = {_GLOBAL_SCIENTIST1, _GLOBAL_SCIENTIST2, _GLOBAL_SCIENTIST3,
                          _GLOBAL_SCIENTIST4};
    return flags[n - 1] == scientistMarker(n);
}

// Changes only the speeds; the caller moves the object. Beyond 20 pixels from (160, 240) each
// speed shifts by 0.5 a step, nearer by 0.1. At x = 200 an hspeed of 2 becomes 1.5.
void pull_towards_centre(Entity& e, float& hspeed, float& vspeed) {
    const double pull = e.distance_to_point(160, 240) >= 20.0f ? 0.5 : 0.1;
    hspeed = static_cast<float>(hspeed + (e.x > 160 ? -pull : pull));
    vspeed = static_cast<float>(vspeed + (e.y > 240 ? -pull : pull));
}

NumberedScientist::NumberedScientist(RoomScene* room, const Constants& constants)
    : Entity(room, constants.kind), constants(constants) {}

void NumberedScientist::ev_create() {
    activated = 0;
    phaseTimer = 45;
    image_speed = 0;
    singing = 0;
    letterIndex = -1;
    // The start point is kept because ev_step puts the scientist back there every step until it is
    // activated.
    homeX = x;
    homeY = y;
    hspeed = vspeed = 0.0f;
    if (scientist_has_spoken(constants.number)) instance_destroy();
}

void NumberedScientist::ev_step() {
    if (activated) {
        // Relies on the speech kinds following KIND_SCIENCESPEECH in the order of the scientists'
        // numbers, so renumbering them breaks this sum.
        const unsigned short speechKind =
            static_cast<unsigned short>(KIND_SCIENCESPEECH + constants.number);
        // Tested every step, so one speech exists at a time and a new one is made once the last is
        // gone.
        if (!instance_exists(speechKind)) {
            puts("NEW SPEECH!");
            instance_create(160, 400, makeSpeech());
            // Acts on the whole kind, not just this object, and is undone right after the depth
            // change.
            instance_deactivate_object(kind);
            depth = -11;
            instance_activate_object(kind);
        }
        pull_towards_centre(*this, hspeed, vspeed);
        singing = 0;
        image_index = 0;
    } else {
        // Returning home before the song keeps the last step's movement from adding up.
        x = homeX;
        y = homeY;
        word_song_step(*this, homeX, homeY, phaseTimer, singing, letterIndex, PIZZA_SONG,
                       [](int) { return true; });
    }
    // Runs in both states; ev_create zeroes the speeds, so a scientist does not drift before the
    // pull has acted on it.
    x += hspeed;
    y += vspeed;
}

void NumberedScientist::ev_draw() {
    draw_sprite(spr_scientist, static_cast<int>(image_index), x, y);
}
