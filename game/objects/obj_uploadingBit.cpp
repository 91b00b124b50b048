// obj_uploadingBit: the uploading bit's rise, end and hum.
#include "obj_uploadingBit.h"

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SoundIdsHums.h"
#include "UploadBits.h"

// Gives a bit a direction of 87 to 93 degrees, flies it through the shared uploadbits helpers and
// settles at creation whether it will leave a glitch wave.
obj_uploadingBit::obj_uploadingBit(RoomScene* room) : AtlasBit(room, KIND_UPLOADINGBIT) {}

void obj_uploadingBit::ev_create() {
    static const int offsets[7] = {3, 2, 1, 0, -1, -2, -3};
    direction = static_cast<float>(90 + offsets[Randomizer::randomi(7)]);
    speed = 4.0f;
    life = 5;
    glitch = randomi(16) == 0 ? 1 : 0;
    ss_stopsound(_GLOBAL_hum1);
    ss_loopsound(_GLOBAL_hum1);
}

void obj_uploadingBit::ev_step() {
    if (uploadbits::spent(life, x, y)) {
        instance_destroy();
        // instance_destroy does not end the step, and fly comes later, so the wave is made where
        // the bit ended.
        if (glitch && !uploadbits::glitchWaveHere(this)) uploadbits::makeGlitchWave(this);
    }
    uploadbits::fly(this, direction, speed);
}

void obj_uploadingBit::ev_draw() {
    draw_sprite(spr_laserparticle, static_cast<int>(image_index), x, y);
}
