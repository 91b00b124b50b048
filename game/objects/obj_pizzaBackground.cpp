// obj_pizzaBackground: its changes and its wall.
#include "obj_pizzaBackground.h"

#include <cstdio>

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "Randomizer.h"

// Waits a random number of steps, picks a random frame or a blank, and tiles it over the screen.
obj_pizzaBackground::obj_pizzaBackground(RoomScene* room) : Entity(room, KIND_PIZZABACKGROUND) {}

void obj_pizzaBackground::ev_create() {
    graphic = 11;
    changeTimer = 15;
}

void obj_pizzaBackground::ev_step() {
    if (changeTimer <= 0) {
        // A timer of 0 makes the next step change the picture again; 4 is the longest wait.
        changeTimer = static_cast<int>(randomi(5));
        graphic = static_cast<int>(randomi(11)) + 1;
        printf("graphic = %i\n", graphic);
    } else {
        --changeTimer;
    }
}

void obj_pizzaBackground::ev_draw() {
    if (graphic == 11) return;
    // Fills 8 columns by 12 rows of 40-pixel tiles, 320 x 480 in all; i = 13 lands at (200, 40).
    for (int i = 0; i < 96; ++i)
        draw_sprite(spr_SPECIALpizzaBackground, graphic - 1, static_cast<float>((i % 8) * 40),
                    static_cast<float>((i / 8) * 40));
}
