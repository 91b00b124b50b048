// The sound bank's playback model, which repeatable runs use in place of
// OpenAL's clock: a played sound plays for its length over its pitch, a
// looped one until stopped, a play restarts it, and nothing that failed to
// load plays. Run with a device (null output) and without one (no driver):
// the answers are the same. Also what the bank tells its call listener.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "QuorlsSound.h"
#include "SoundIdsHums.h"
#include "SoundIdsTraversal.h"
#include "SoundList.h"

namespace {

std::vector<std::string> told;
void listen(const char* call, double id, double value) {
    told.push_back(std::string(call) + " " + std::to_string(int(id)) + " " + std::to_string(value));
}

class PlaybackModel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ss_init();
        loadSoundList(QUORLS_RESOURCES_DIR);
        ss_model_playback(true);
    }
    static void TearDownTestSuite() {
        ss_model_playback(false);
        ss_unload();
    }
    void SetUp() override { ss_stopall(); }
    // Ticks of 1/30 s until the sound stops (at most `limit`).
    static int ticksPlayed(double id, int limit) {
        int ticks = 0;
        while (ss_isplaying(id) == 1 && ticks < limit) {
            ss_advance_playback(1.0 / 30);
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(PlaybackModel, APlayedSoundPlaysForItsLengthOverItsPitch) {
    const double id = _GLOBAL_walk;
    const double seconds = sounds[size_t(id)].seconds;
    ASSERT_GT(seconds, 0.05) << "the walk sound has a length";
    const struct { double pitch; } cases[] = {{1.0}, {2.0}, {0.5}, {0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        ss_setfreqAL(id, c.pitch);
        ss_playsound(id);
        EXPECT_EQ(ss_isplaying(id), 1);
        EXPECT_EQ(ss_islooping(id), 0);
        const int expected = int(std::ceil(seconds / c.pitch * 30 - 1e-9));
        EXPECT_NEAR(ticksPlayed(id, 100000), expected, 1);
        EXPECT_EQ(ss_isplaying(id), 0);
    }
    ss_setfreqAL(id, 1.0);
}

TEST_F(PlaybackModel, APlayRestartsAndAStopEnds) {
    const double id = _GLOBAL_walk;
    const int whole = int(std::ceil(sounds[size_t(id)].seconds * 30));
    ss_playsound(id);
    for (int i = 0; i < whole / 2; ++i) ss_advance_playback(1.0 / 30);
    ss_playsound(id);  // from the beginning again
    EXPECT_GE(ticksPlayed(id, 100000), whole - 1);
    ss_playsound(id);
    ss_stopsound(id);
    EXPECT_EQ(ss_isplaying(id), 0);
}

TEST_F(PlaybackModel, ALoopedSoundPlaysUntilStopped) {
    const double id = _GLOBAL_hum1;
    ss_loopsound(id);
    for (int i = 0; i < 30 * 600; ++i) ss_advance_playback(1.0 / 30);
    EXPECT_EQ(ss_isplaying(id), 1);
    EXPECT_EQ(ss_islooping(id), 1);
    ss_stopall();
    EXPECT_EQ(ss_isplaying(id), 0);
    EXPECT_EQ(ss_islooping(id), 0);
}

TEST_F(PlaybackModel, ASoundThatFailedToLoadNeverPlays) {
    const double id = ss_getnextsoundid();
    EXPECT_EQ(ss_loadsound(std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/none.ogg"), -1);
    ss_playsound(id);
    EXPECT_EQ(ss_isplaying(id), 0);
}

// Raw samples play at 8000 a second: 1200 of them for 0.15 s, five ticks of
// 1/30 s, and 27467 for 3.433375 s, just past the 103rd tick's end; none,
// a negative count or no data at all play nothing.
TEST_F(PlaybackModel, RawSamplesPlayForTheirCountAt8000ASecond) {
    static const unsigned char wave[27467] = {};
    const struct {
        const char* what;
        const unsigned char* data;
        int length;
        int ticks;
    } cases[] = {
        {"1200 samples", wave, 1200, 5},
        {"27467 samples", wave, 27467, 104},
        {"none", wave, 0, 0},
        {"a negative count", wave, -5, 0},
        {"no data", nullptr, 1200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double id = ss_loadsound(c.data, c.length);
        ss_playsound(id);
        EXPECT_EQ(ticksPlayed(id, 1000), c.ticks);
    }
}

TEST_F(PlaybackModel, TheListenerHearsEachChangingCallOnce) {
    told.clear();
    ss_call_listener = &listen;
    ss_playsound(3);
    ss_loopsound(4);
    ss_stopsound(3);
    ss_setvol(4, 5000);
    ss_setfreq(4, 22050);
    ss_setfreqAL(4, 1.5);
    ss_stopall();
    quorls_setsoundscalefactor(0.5);
    quorls_setsoundscalefactor(1);
    ss_isplaying(4);
    ss_getvol(4);
    ss_call_listener = nullptr;
    const std::vector<std::string> expected = {
        "play 3 0.000000",     "loop 4 0.000000",   "stop 3 0.000000",
        "vol 4 5000.000000",   "pitch 4 0.500000",  "pitch 4 1.500000",
        "stopall -1 0.000000", "scale -1 0.500000", "scale -1 1.000000",
    };
    EXPECT_EQ(told, expected);
}

}  // namespace
