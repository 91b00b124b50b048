// obj_pizza: sings PIZZA once scientist 3 has spoken; kind 85.
#pragma once

#include "WordSinger.h"
#include "WordSong.h"

class obj_pizza : public WordSinger {
public:
    explicit obj_pizza(RoomScene* room) : WordSinger(room, KIND_PIZZA, 135, 3, PIZZA_SONG) {}
};
