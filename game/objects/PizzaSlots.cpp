// The pizza slots' marked state, read and written through the progress
// globals and their markers.
#include "PizzaSlots.h"

#include "GameGlobals.h"
#include "Markers.h"

static_assert(PIZZA_SLOTS_COUNT == PIZZA_SLOT_COUNT, "one slot a pizza global");

namespace {
int& slotGlobal(int slot) { return *PROGRESS_SLOTS[4 + slot]; }
}  // namespace

bool pizzaSlotMarked(int slot) {
    return slot >= 1 && slot <= PIZZA_SLOTS_COUNT && slotGlobal(slot) == pizzaMarker(slot);
}

void markPizzaSlot(int slot) {
    if (slot >= 1 && slot <= PIZZA_SLOTS_COUNT) slotGlobal(slot) = pizzaMarker(slot);
}

bool allPizzaSlotsMarked() {
    for (int n = 1; n <= PIZZA_SLOTS_COUNT; ++n)
        if (!pizzaSlotMarked(n)) return false;
    return true;
}
