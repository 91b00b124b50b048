// The word singers' shared events.
#include "WordSinger.h"

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "NumberedScientist.h"
#include "Orvex-Sprite.h"
#include "WordSong.h"

// Sets up a singer from its start values and lets word_song_step drive its timer, singing and
// letter; the song is held by reference and must outlive it.
WordSinger::WordSinger(RoomScene* room, unsigned short k, int timer, int after, const WordSong& s)
    : Entity(room, k), startTimer(timer), afterScientist(after), song(s) {}

void WordSinger::ev_create() {
    phaseTimer = startTimer;
    image_speed = 0;
    xscale = -1.0f;
    singing = 0;
    letterIndex = -1;
    if (!scientist_has_spoken(afterScientist)) instance_destroy();
}

void WordSinger::ev_step() {
    // The lambda goes through the virtual voicePart, so a derived singer can mute parts.
    word_song_step(*this, x, y, phaseTimer, singing, letterIndex, song,
                   [this](int v) { return voicePart(v); });
}

void WordSinger::ev_draw() {
    draw_sprite_ext(spr_scientist, static_cast<int>(image_index), x, y, xscale, 1, 0, 0xFFFFFFFFu,
                    1);
}
