// obj_feedme: sings FEED ME once scientist 1 has spoken; kind 83. With the
// story counter at 4 only the first two F of a visit are voiced.
#pragma once

#include "WordSinger.h"

class obj_feedme : public WordSinger {
public:
    explicit obj_feedme(RoomScene* room);

    void ev_create() override;

    int feedCount = 0;

protected:
    bool voicePart(int v) override;
};
