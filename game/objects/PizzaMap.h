// The pizza map's two shared behaviours: a map marker (the pizza markers and
// the boat marker), hidden until an upload bit touches it, then flickering
// and giving off uploading bits; and a map grid (the marker grid and the
// house grid), transparent until revealed, then fading in. Depends on Entity
// and obj_uploadingBit.
#pragma once

#include "Entity.h"

// The markers' shared behaviour; their kind and sprite tell them apart.
class PizzaMapMarker : public Entity {
public:
    // Shown from now on (an upload bit touched it, or the whole map is shown).
    void reveal();
    void ev_step() override;
    void ev_draw() override;

    float alpha = 0.0f;
    unsigned char revealed = 0;

protected:
    PizzaMapMarker(RoomScene* room, unsigned short markerKind);
    // Clears the fade and the reveal and hides the marker.
    void hide();
    virtual Orvex::Sprite* markerSprite() = 0;
};

// The grids' shared behaviour: transparent until revealed, then trembling as
// they fade in over ten steps, then still.
class PizzaMapGrid : public Entity {
public:
    void reveal();
    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned char revealed = 0;
    float alpha = 0.0f;

protected:
    PizzaMapGrid(RoomScene* room, unsigned short gridKind);
};
