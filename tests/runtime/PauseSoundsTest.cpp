// What the pause silences: each of the eight sounds that the pause stops
// (the four door, mine and ghost hums, the fifth hum, the ghost's voice, the
// unlock and the ascent), started once by a play and once by a loop just
// before Esc, is silent after the pausing tick, and the pause's stops go out
// in the order hum1, hum2, hum3, hum4, hum5, ehh, unlock, ascend with the
// row's sound still playing when its stop comes (the end step stops some of
// them too, later in the same tick). A sound the pause does not name keeps
// playing. The sound bank's own playback model stands in for OpenAL's clock,
// so a started sound plays until something stops it. The room has no player,
// whose own step would stop three of the sounds before the pause comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "SoundIdsDoors.h"
#include "SoundIdsGhostHold.h"
#include "SoundIdsGhosts.h"
#include "SoundIdsHums.h"
#include "SoundIdsRope.h"
#include "SoundIdsTraversal.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "scQuorlsRoom.h"

namespace {

struct StopCall {
    int id;
    bool wasPlaying;
};
std::vector<StopCall> stops;

void recordStops(const char* call, double id, double) {
    if (std::string(call) == "stop") stops.push_back({int(id), ss_isplaying(id) == 1});
}

class GamePauseSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
        ostest::enterWorldFromDesktop(*h);
        // The player's step stops the hum, the ghost's voice and the ascent
        // it has no use for; without a player only the pause and the end
        // step stop sounds.
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == 94) e->instance_destroy();
        h->tick();
        ss_model_playback(true);
    }
    static void TearDownTestSuite() {
        ss_call_listener = nullptr;
        ss_model_playback(false);
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(room, 2);
        ASSERT_FALSE(_GLOBAL_pause);
        ss_stopall();
    }

    // Esc held over one update, as a player presses it.
    static void pressEsc() {
        stops.clear();
        ss_call_listener = &recordStops;
        h->pressKey(KEY_ESC);
        h->tick();
        h->releaseKey(KEY_ESC);
        ss_call_listener = nullptr;
    }
    static void resume() {
        h->tick();
        h->tapKey(KEY_A);
        h->tick();
        ASSERT_FALSE(_GLOBAL_pause);
        h->tick();
    }
    static harness::Harness* h;
};

harness::Harness* GamePauseSounds::h = nullptr;

// Where the pause's run of stops begins in the tick's stops, or -1.
int pauseRunAt(const std::vector<int>& run) {
    for (size_t at = 0; at + run.size() <= stops.size(); ++at) {
        bool all = true;
        for (size_t k = 0; k < run.size() && all; ++k) all = stops[at + k].id == run[k];
        if (all) return int(at);
    }
    return -1;
}

std::string stopsText() {
    std::string text;
    for (const StopCall& s : stops) text += std::to_string(s.id) + (s.wasPlaying ? "* " : " ");
    return text;
}

TEST_F(GamePauseSounds, EverySoundThePauseStopsIsSilentAfterIt) {
    struct Row {
        const char* name;
        const double& id;
    };
    const Row rows[] = {
        {"hum1", _GLOBAL_hum1},     {"hum2", _GLOBAL_hum2},     {"hum3", _GLOBAL_hum3},
        {"hum4", _GLOBAL_hum4},     {"hum5", _GLOBAL_hum5},     {"ehh", _GLOBAL_ehh},
        {"unlock", _GLOBAL_unlock}, {"ascend", _GLOBAL_ascend},
    };
    // The sound ids of the sound list, in the pause's order.
    const std::vector<int> pauseRun = {36, 37, 38, 39, 40, 30, 16, 28};
    for (const bool looped : {false, true}) {
        for (size_t k = 0; k < std::size(rows); ++k) {
            const Row& row = rows[k];
            SCOPED_TRACE(std::string(row.name) + (looped ? " looping" : " playing"));
            if (looped)
                ss_loopsound(row.id);
            else
                ss_playsound(row.id);
            ASSERT_EQ(ss_isplaying(row.id), 1);
            ASSERT_EQ(ss_islooping(row.id), looped ? 1 : 0);

            pressEsc();
            ASSERT_TRUE(_GLOBAL_pause);
            EXPECT_EQ(ss_isplaying(row.id), 0);
            EXPECT_EQ(ss_islooping(row.id), 0);
            const int at = pauseRunAt(pauseRun);
            EXPECT_GE(at, 0) << "the pause's stops in order; the tick's stops: " << stopsText();
            if (at >= 0) {
                EXPECT_TRUE(stops[size_t(at) + k].wasPlaying)
                    << "still playing when the pause stops it: " << stopsText();
                for (int j = 0; j < at; ++j)
                    EXPECT_FALSE(stops[size_t(j)].id == int(row.id) && stops[size_t(j)].wasPlaying)
                        << "stopped before the pause: " << stopsText();
            }
            resume();
            ss_stopsound(row.id);
        }
    }
}

TEST_F(GamePauseSounds, ASoundThePauseDoesNotNameKeepsPlaying) {
    ss_loopsound(_GLOBAL_kvvvohhh);
    ss_playsound(_GLOBAL_rope1);
    pressEsc();
    ASSERT_TRUE(_GLOBAL_pause);
    EXPECT_EQ(ss_islooping(_GLOBAL_kvvvohhh), 1);
    EXPECT_EQ(ss_isplaying(_GLOBAL_rope1), 1);
    resume();
    ss_stopall();
}

}  // namespace
