// Save records of a chosen game state for the exchange tests, made with the
// game's own writer while the process's state is set aside, and the lines
// that state leaves in the two INI files once saved.
#pragma once

#include <string>
#include <vector>

#include "GameGlobals.h"
#include "Orvex-Buffer.h"
#include "SaveRecord.h"
#include "harness/ProgressFile.h"

namespace exchangetest {

// Everything the record carries, so it can be set aside and put back.
struct RecordState {
    std::string switches[WORLD_SWITCH_COUNT];
    int x = 0, y = 0;
    std::string name;
    int misc[4] = {0, 0, 0, 0};
    int progress[PROGRESS_SLOT_COUNT] = {};

    static RecordState current() {
        RecordState s;
        for (int i = 0; i < WORLD_SWITCH_COUNT; ++i)
            s.switches[i] = *WORLD_SWITCHES[i].on ? "TRUE" : "FALSE";
        s.x = _GLOBAL_x;
        s.y = _GLOBAL_y;
        s.name = _GLOBAL_PlayerName;
        int* misc[4] = {&_GLOBAL_1, &_GLOBAL_2, &_GLOBAL_3, &_GLOBAL_4};
        for (int i = 0; i < 4; ++i) s.misc[i] = *misc[i];
        for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i) s.progress[i] = *PROGRESS_SLOTS[i];
        return s;
    }
    void apply() const {
        for (int i = 0; i < WORLD_SWITCH_COUNT; ++i) *WORLD_SWITCHES[i].text = switches[i];
        world_switches_from_texts();
        _GLOBAL_x = x;
        _GLOBAL_y = y;
        _GLOBAL_PlayerName = name;
        int* m[4] = {&_GLOBAL_1, &_GLOBAL_2, &_GLOBAL_3, &_GLOBAL_4};
        for (int i = 0; i < 4; ++i) *m[i] = misc[i];
        for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i) *PROGRESS_SLOTS[i] = progress[i];
    }
    std::string record() const {
        const RecordState kept = current();
        apply();
        Orvex::Buffer b;
        b.setmode(Orvex::Buffer::WRITE);
        writeQUORLSSaveDataToBuffer(&b);
        kept.apply();
        return std::string(b.getbytes(), b.getlength());
    }
    // Lines of o_o.ini and readme.ini this state writes.
    std::vector<std::string> cartridgeLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < WORLD_SWITCH_COUNT; ++i)
            lines.push_back("Switch" + std::to_string(i) + " = " + switches[i] + "\r\n");
        lines.push_back("PlayerName = " + name + "\r\n");
        lines.push_back("MapX = " + std::to_string(x) + "\r\n");
        lines.push_back("MapY = " + std::to_string(y) + "\r\n");
        for (int i = 0; i < 4; ++i)
            lines.push_back("Misc" + std::to_string(i) + " = " + std::to_string(misc[i]) + "\r\n");
        return lines;
    }
    std::vector<std::string> progressLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i)
            lines.push_back(progressfile::line(i, progress[i]));
        return lines;
    }
};

// A state unlike the defaults in every field.
inline RecordState senderState() {
    RecordState s;
    const char* on[WORLD_SWITCH_COUNT] = {"TRUE",  "FALSE", "TRUE",  "TRUE",
                                          "FALSE", "TRUE",  "FALSE", "TRUE"};
    for (int i = 0; i < WORLD_SWITCH_COUNT; ++i) s.switches[i] = on[i];
    s.x = 517;
    s.y = 33;
    s.name = "ZORBA";
    for (int i = 0; i < 4; ++i) s.misc[i] = 7 + i;
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i) s.progress[i] = 2 + i;
    return s;
}

}  // namespace exchangetest
