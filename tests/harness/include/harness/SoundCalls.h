// What the game asked of its sounds while one of these lives: for tests that
// a sound began and was not stopped since. Asking the library whether a
// short sound still plays reads its mixing clock, which runs in real time,
// while the harness's ticks do not: a loaded machine can let the sound end
// between the call and the question.
//
//   harness::SoundCalls sounds;        // after the test's own stops
//   inworld::press(*h, KEY_K);
//   EXPECT_TRUE(sounds.started(_GLOBAL_klshk));
#pragma once

#include <string>
#include <vector>

#include "QuorlsSound.h"

namespace harness {

class SoundCalls {
public:
    SoundCalls() {
        calls().clear();
        ss_call_listener = &hear;
    }
    ~SoundCalls() { ss_call_listener = nullptr; }
    SoundCalls(const SoundCalls&) = delete;
    SoundCalls& operator=(const SoundCalls&) = delete;

    // Forgets what was heard so far.
    void mark() { calls().clear(); }

    // Played or looped since this began, and neither stopped nor silenced
    // with every other sound after its last start.
    bool started(double id) const {
        bool on = false;
        for (const Call& c : calls()) {
            if ((c.name == "play" || c.name == "loop") && c.id == id) on = true;
            if ((c.name == "stop" && c.id == id) || c.name == "stopall") on = false;
        }
        return on;
    }

private:
    struct Call {
        std::string name;
        double id;
    };
    static std::vector<Call>& calls() {
        static std::vector<Call> heard;
        return heard;
    }
    static void hear(const char* call, double id, double) { calls().push_back({call, id}); }
};

}  // namespace harness
