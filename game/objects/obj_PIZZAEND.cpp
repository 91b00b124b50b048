// obj_PIZZAEND: it only reports its events.
#include "obj_PIZZAEND.h"

#include <cstdio>

// Prints a line to standard output on creation, step and draw, and changes no state itself.
obj_PIZZAEND::obj_PIZZAEND(RoomScene* room) : Entity(room, KIND_PIZZAEND) {}

void obj_PIZZAEND::ev_create() { puts("PIZZAEND CREATE!!!"); }
void obj_PIZZAEND::ev_step() { puts("PIZZAEND STEP!!!"); }
void obj_PIZZAEND::ev_draw() { puts("PIZZAEND DRAW!!!"); }
