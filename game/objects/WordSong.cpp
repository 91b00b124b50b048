// The scientists' word, PIZZA and a smile, shared with obj_pizza.
#include "WordSong.h"
#include "SoundIdsWords.h"

const WordSong PIZZA_SONG = {8,
                             -5,
                             -5,
                             {{"P", &_GLOBAL_pizza},
                              {"I", nullptr},
                              {"Z", nullptr},
                              {"Z", nullptr},
                              {"A", nullptr},
                              {"\x01", nullptr}}};
