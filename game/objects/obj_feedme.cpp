// obj_feedme: its words and the counted F.
#include "obj_feedme.h"

#include "GameGlobals.h"
#include "SoundIdsWords.h"
#include "WordSong.h"

namespace {
// Gives the WordSinger base a six-letter song in which only the first F and the M carry a sound,
// and limits how often part 0 is voiced.
const WordSong kFeedMe = {6,
                          -3,
                          -2,
                          {{"F", &_GLOBAL_feed},
                           {"E", nullptr},
                           {"E", nullptr},
                           {"D", nullptr},
                           {"M", &_GLOBAL_me},
                           {"E", nullptr}}};
}

obj_feedme::obj_feedme(RoomScene* room) : WordSinger(room, KIND_FEEDME, 45, 1, kFeedMe) {}

void obj_feedme::ev_create() {
    feedCount = 0;
    WordSinger::ev_create();
}

bool obj_feedme::voicePart(int v) {
    if (v != 0) return true;
    if (feedCount > 1) return false;
    // At 4, two calls take feedCount to 2 and the third is refused; ev_create starts the count
    // again.
    if (_GLOBAL_PIZZASLEFT == 4) ++feedCount;
    return true;
}
