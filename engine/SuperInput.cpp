// super_input (see SuperInput.h). The table is fixed at 64 slots; ids are
// compared with the count as unsigned numbers, so negative ids are out of
// range. Registration past the last slot is refused with a log line.
#include "SuperInput.h"

#include <cstdio>

#include "Orvex-DummyInput.h"
#include "Orvex-KeyboardInput.h"
#include "Orvex-Quicky.h"

// Keeps a static table of inputs and turns polled key and touch states into held, pressed and
// released answers. Registration appends slots and creates the table on first use; update() then
// moves each slot's current flag to previous and samples the device again. Queries compare those
// two flags, so they change only as often as update() runs. Slot 0 is the exception: its queries
// first scan the keyboard directly.
super_input_slot* super_input::__super_inputs = nullptr;
// Starts at 1 because slot 0 is reserved, so the first registration gets id 1 and the last
// possible one id 63.
int super_input::__super_input_count = 1;

namespace {

enum { TYPE_NONE = 0, TYPE_KEY = 1, TYPE_TOUCH = 2 };

int takeSlot(int type, unsigned key, Orvex::Rectangle<int> area) {
    if (!super_input::__super_inputs) super_input::init();
    if (super_input::__super_input_count >= super_input::CAPACITY) {
        std::printf("super_input: all %i inputs are taken; input refused\n", super_input::CAPACITY);
        return -1;
    }
    int id = super_input::__super_input_count++;
    super_input_slot& slot = super_input::__super_inputs[id];
    // Clears both held flags, so a key already down at registration reads as pressed after the
    // next update().
    slot = super_input_slot();
    slot.type = type;
    slot.key = key;
    slot.area = area;
    slot.active = true;
    return id;
}

template <class Test>
bool anyKey(Test test) {
    for (unsigned code = 0; code < 256; ++code) {
        if (test(code)) return true;
    }
    return false;
}

}  // namespace

// Also the loop bound in SIclear() and update(); the null test matters because the count is 1 even
// before a table exists.
bool super_input::inUse(int id) {
    return __super_inputs && static_cast<unsigned>(id) < static_cast<unsigned>(__super_input_count);
}

// Ids handed out earlier stop being valid, and pointers from get_input() dangle, since the old
// array is freed.
void super_input::init() {
    __super_input_count = 1;
    delete[] __super_inputs;  // a second init starts a fresh table
    __super_inputs = new super_input_slot[CAPACITY];
    // Slot 0 stays inactive, so update() doesn't sample it unless set_active() turns it on; the
    // keyboard scan in the queries ignores that flag.
    __super_inputs[0].type = TYPE_KEY;
}

int super_input::addKey(unsigned key) { return takeSlot(TYPE_KEY, key, Orvex::Rectangle<int>()); }

int super_input::addTouch(Orvex::Rectangle<int> area) { return takeSlot(TYPE_TOUCH, 0, area); }

void super_input::modify_touch(int id, Orvex::Rectangle<int> area) {
    if (inUse(id)) __super_inputs[id].area = area;
}

super_input_slot* super_input::get_input(int id) {
    if (!inUse(id)) {
        std::printf("super_input: no input %i\n", id);
        return nullptr;
    }
    return &__super_inputs[id];
}

void super_input::set_active(int id, bool on) {
    if (inUse(id)) __super_inputs[id].active = on;
}

bool super_input::get_active(int id) { return inUse(id) && __super_inputs[id].active; }

// An input still held through this reads as a new press after the next update().
void super_input::SIclear() {
    for (int id = 0; inUse(id); ++id) {
        __super_inputs[id].previous = false;
        __super_inputs[id].current = false;
    }
}

void super_input::update() {
    for (int id = 0; inUse(id); ++id) {
        super_input_slot& slot = __super_inputs[id];
        slot.previous = slot.current;
        slot.current = false;
        // Skipping after the shift means an input switched off while held gives one release, then
        // stays idle.
        if (!slot.active) continue;
        if (slot.type == TYPE_KEY) {
            slot.current = Orvex::Quicky_Keyboard_Check(slot.key);
        } else if (slot.type == TYPE_TOUCH) {
            slot.current = Orvex::__quickyTouch &&
                           Orvex::__quickyTouch->touchedArea(slot.area.x, slot.area.y,
                                                             slot.area.width, slot.area.height);
        }
    }
}

bool super_input::check(int id) {
    if (!inUse(id)) return false;
    if (id == 0 && __super_inputs[0].type == TYPE_KEY) {
        if (anyKey(Orvex::Quicky_Keyboard_Check)) return true;
    }
    return __super_inputs[id].current;
}

bool super_input::check_pressed(int id) {
    if (!inUse(id)) return false;
    if (id == 0 && __super_inputs[0].type == TYPE_KEY) {
        if (anyKey(Orvex::Quicky_Keyboard_CheckPressed)) return true;
    }
    return __super_inputs[id].current && !__super_inputs[id].previous;
}

bool super_input::check_released(int id) {
    if (!inUse(id)) return false;
    if (id == 0 && __super_inputs[0].type == TYPE_KEY) {
        // True when one key goes up, even if others are still held.
        if (anyKey(Orvex::Quicky_Keyboard_CheckReleased)) return true;
    }
    return __super_inputs[id].previous && !__super_inputs[id].current;
}
