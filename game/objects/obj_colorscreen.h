// obj_colorscreen: a full-screen flash of changing HSV colours; kind 5. It
// marks the start and end of a warp and other events. Its four colour
// channels are the shared globals _GLOBAL_1 .. _GLOBAL_4 (the shared
// cartridge's Misc0 .. Misc3): a flash resets them and leaves them all at 0
// when it ends, which also puts every player back at depth 0. While a warp
// is under way a spent flash stays. obj_colorscreen2 is the same flash at
// half the pace. Depends on Entity and the game globals.
#pragma once

#include "Entity.h"

class obj_colorscreen : public Entity {
public:
    explicit obj_colorscreen(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned int colour = 0;
    unsigned int colourA = 0;
    unsigned int colourB = 0;
    unsigned int colourC = 0;
    unsigned int colourD = 0;

protected:
    obj_colorscreen(RoomScene* room, unsigned short kind, int channelStep);
    // Run once the flash has ended, after the players' depth is reset.
    virtual void flashEnded() {}

private:
    void chooseColour();

    int channelStep;
};
