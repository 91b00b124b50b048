// obj_uploadSelf: the upload of the player, kind 93. Made where the player
// touched the atlas; arms every atlas, plays its 64-frame animation while
// sending up uploading bits, and when the animation has run once puts the
// room aside but the atlas and the pizza map, bursts 256 upload bits out of
// each atlas and goes. Depends on Entity, obj_VANTUatlas, the two bit
// classes, the sound bank and spr_upload.
#pragma once

#include "Entity.h"

class obj_uploadSelf : public Entity {
public:
    explicit obj_uploadSelf(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_endstep() override;
    void ev_draw() override;

    int lastFrame = 0;  // the whole image index at the previous end step

private:
    void burst(Entity* atlas);
};
