// obj_whatilike: sings U KNOW WUT I LUV once scientist 2 has spoken; kind 84.
#pragma once

#include "WordSinger.h"

class obj_whatilike : public WordSinger {
public:
    explicit obj_whatilike(RoomScene* room);
};
