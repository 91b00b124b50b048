// super_input: 64 numbered logical inputs, each bound to a virtual key (or a
// touch rectangle). Slot 0 is "any key" and answers from the keyboard's own
// per-frame flags; slots 1-63 compare their held state at this update with
// the last one. Reads the keyboard and touch device through the Quicky
// shortcuts, which must be set before update() or a query runs.
#pragma once

#include "Orvex-Geometry.h"

struct super_input_slot {
    int type = 0;  // 0 unregistered, 1 key, 2 touch area
    Orvex::Rectangle<int> area;
    unsigned key = 0;
    bool previous = false;
    bool current = false;
    bool active = false;
};

class super_input {
public:
    static const int CAPACITY = 64;

    static void init();
    // Registered slot index; -1 (with a log line) once all 64 are taken.
    static int addKey(unsigned key);
    static int addTouch(Orvex::Rectangle<int> area);
    static void modify_touch(int id, Orvex::Rectangle<int> area);
    // The slot record; null for an id that is not in use.
    static super_input_slot* get_input(int id);
    static void set_active(int id, bool on);
    static bool get_active(int id);
    static void SIclear();
    static void update();
    static bool check(int id);
    static bool check_pressed(int id);
    static bool check_released(int id);

    static super_input_slot* __super_inputs;
    static int __super_input_count;

private:
    static bool inUse(int id);
};
