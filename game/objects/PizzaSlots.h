// The 44 pizza slots: each slot's room and its point on the pizza map, and
// the slot globals' marked state. A slot is marked once its global holds the
// slot's marker (Markers.h); the table is constexpr so that the room lint can
// check the rooms against it.
#pragma once

struct PizzaSlot {
    int room;
    int mapX;
    int mapY;
};

constexpr int PIZZA_SLOTS_COUNT = 44;

// Slot n (1..44) is PIZZA_SLOTS[n - 1].
constexpr PizzaSlot PIZZA_SLOTS[PIZZA_SLOTS_COUNT] = {
    {2, 60, 150},   {3, 70, 150},   {19, 100, 150}, {20, 140, 150}, {21, 150, 150}, {22, 180, 150},
    {24, 180, 190}, {25, 190, 190}, {26, 190, 180}, {27, 220, 190}, {28, 230, 190}, {29, 230, 180},
    {30, 150, 140}, {31, 190, 150}, {32, 170, 190}, {33, 170, 180}, {34, 220, 150}, {35, 230, 150},
    {36, 220, 110}, {40, 180, 110}, {42, 190, 110}, {43, 140, 110}, {44, 150, 110}, {45, 150, 100},
    {54, 100, 190}, {53, 100, 110}, {41, 230, 110}, {39, 190, 100}, {37, 230, 100}, {38, 180, 100},
    {23, 230, 140}, {14, 220, 70},  {13, 180, 70},  {11, 140, 70},  {4, 20, 150},   {7, 100, 70},
    {5, 60, 110},   {6, 60, 70},    {8, 60, 30},    {9, 100, 30},   {10, 140, 30},  {12, 180, 30},
    {15, 220, 30},  {16, 260, 30},
};

// The slot (1..44) of a room, or 0 for a room without one.
constexpr int pizzaSlotOfRoom(int room) {
    for (int n = 1; n <= PIZZA_SLOTS_COUNT; ++n)
        if (PIZZA_SLOTS[n - 1].room == room) return n;
    return 0;
}

bool pizzaSlotMarked(int slot);
// Stores slot n's marker in its global.
void markPizzaSlot(int slot);
bool allPizzaSlotsMarked();
