// What the three word singers share: a mirrored scientist figure that sings
// its six-part word in the word song, present only once a given scientist
// has spoken. It never moves. Depends on Entity and the word song.
#pragma once

#include "Entity.h"

struct WordSong;

class WordSinger : public Entity {
public:
    // Present once scientist `afterScientist` has spoken.
    WordSinger(RoomScene* room, unsigned short kind, int startTimer, int afterScientist,
               const WordSong& song);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int phaseTimer = 0;
    int singing = 0;
    int letterIndex = -1;
    float xscale = -1.0f;

protected:
    // Whether part v's voice plays this time; all do here.
    virtual bool voicePart(int v) { return true; }

private:
    int startTimer;
    int afterScientist;
    const WordSong& song;
};
