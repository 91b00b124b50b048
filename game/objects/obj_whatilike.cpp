// obj_whatilike: its phrase.
#include "obj_whatilike.h"

#include "SoundIdsWords.h"
#include "WordSong.h"

namespace {
// Pairs each word with the address of its sound variable, so a value given to the variable later
// is still seen, and hands the table to the WordSinger base.
const WordSong kWhatILike = {8,
                             -3,
                             -5,
                             {{"U", &_GLOBAL_u},
                              {"KNOW", &_GLOBAL_kno},
                              {"WUT", &_GLOBAL_wut},
                              {"I", &_GLOBAL_i},
                              {"LUV", &_GLOBAL_luv},
                              {"\x01", nullptr}}};
}

obj_whatilike::obj_whatilike(RoomScene* room)
    : WordSinger(room, KIND_WHATILIKE, 90, 2, kWhatILike) {}
