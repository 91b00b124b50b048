// Sound bank on OpenAL Soft's null output: ids, the shared buffer of one
// path, gains and pitches as stored, play/loop/stop states, failed loads
// keeping every later id in place, and the whole sound list.
#include <gtest/gtest.h>

#define AL_ALEXT_PROTOTYPES  // alcDevicePauseSOFT
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <set>
#include <thread>
#include <vector>

#include "QuorlsSound.h"
#include "SoundIdsArpeggio.h"
#include "SoundIdsCracks.h"
#include "SoundIdsDarkWorld.h"
#include "SoundIdsDoors.h"
#include "SoundIdsExplosions.h"
#include "SoundIdsFanfare.h"
#include "SoundIdsFlowers.h"
#include "SoundIdsGhostHold.h"
#include "SoundIdsGhostRelease.h"
#include "SoundIdsGhosts.h"
#include "SoundIdsHookLaunch.h"
#include "SoundIdsHums.h"
#include "SoundIdsMagic.h"
#include "SoundIdsMusic.h"
#include "SoundIdsNoise.h"
#include "SoundIdsReplies.h"
#include "SoundIdsRope.h"
#include "SoundIdsTraversal.h"
#include "SoundIdsTyping.h"
#include "SoundIdsVoices.h"
#include "SoundIdsWarps.h"
#include "SoundIdsWaterfalls.h"
#include "SoundIdsWords.h"
#include "SoundList.h"
#include "harness/OwnPath.h"
#include "harness/SoundCounts.h"

namespace {

// The same prefix appears in the loader's log lines, which the tests compare with full paths.
const std::string kSounds = std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/";

using harness::ownBuildPath;

// Counts occurrences, overlapping ones included, because the search resumes one character after
// the last match: "aa" is found twice in "aaa".
int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The bank lives in globals (sounds, mapo, the device), so each test needs it emptied. After SetUp
// the first load gets id 0, and many tests index sounds[] on that basis.
class SoundBank : public ::testing::Test {
protected:
    void SetUp() override {
        // Unload comes first because ss_init on an open device keeps the sounds already loaded,
        // which would shift the ids.
        ss_unload();
        ASSERT_EQ(ss_init(), 1);
    }
    void TearDown() override { ss_unload(); }
};

// With nothing loaded, even id 0 is out of range. Two calls differ from the usual -1: ss_stopall
// answers 0 and ss_getname an empty string.
TEST_F(SoundBank, EmptyBankAnswersBadIdsWithMinusOne) {
    EXPECT_EQ(ss_getnextsoundid(), 0);
    EXPECT_EQ(ss_stopall(), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ss_playsound(0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "playsound num error: 0\n");
    EXPECT_EQ(ss_getname(0), "");
}

// Asked again while the device is open, ss_init answers 1 and keeps the
// device, its context and the sounds already loaded.
TEST_F(SoundBank, ASecondInitKeepsTheOpenDevice) {
    // The loader logs to stdout; capturing and dropping the text keeps it out of the test output.
    testing::internal::CaptureStdout();
    ASSERT_EQ(ss_loadsound(kSounds + "tak.ogg"), 0);
    testing::internal::GetCapturedStdout();
    ALCcontext* const context = alcGetCurrentContext();
    ASSERT_NE(context, nullptr);
    // Noted before the second init, so that a source which was deleted and made again under
    // another name would be noticed.
    const ALuint source = sounds[0].source;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ss_init(), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(alcGetCurrentContext(), context);
    EXPECT_TRUE(alIsSource(source));
    // Beyond the names still being valid, the sound must still start on the kept context.
    EXPECT_EQ(ss_loopsound(0), 1);
    EXPECT_EQ(ss_islooping(0), 1);
}

// Every sound is heard from straight ahead and at the reference distance:
// each kind of load's source stands still at the origin, and the listener
// one unit behind it, still.
TEST_F(SoundBank, SourcesStandStillAtTheOriginBeforeTheListener) {
    testing::internal::CaptureStdout();
    // Only four values are given; the language sets the other twelve to 0. The content does not
    // matter here, only that a source is made.
    const unsigned char samples[16] = {128, 200, 56, 128};
    // A braced list is evaluated from left to right, so these three loads take the ids 0, 1 and 2.
    const struct {
        const char* what;
        double id;
    } loads[] = {
        {"effect", ss_loadsound(kSounds + "tak.ogg")},
        {"music", ss_loadmusic(kSounds + "strange_climes.ogg")},
        {"made", ss_loadsound(samples, int(sizeof samples))},
    };
    testing::internal::GetCapturedStdout();
    for (const auto& l : loads) {
        SCOPED_TRACE(l.what);
        const ALuint source = sounds[size_t(l.id)].source;
        ASSERT_TRUE(alIsSource(source));
        // Filled with nines so that a query which fails and writes nothing cannot pass for the
        // expected zeros.
        ALfloat p[3] = {9, 9, 9}, v[3] = {9, 9, 9};
        alGetSourcefv(source, AL_POSITION, p);
        alGetSourcefv(source, AL_VELOCITY, v);
        EXPECT_EQ(std::vector<ALfloat>(p, p + 3), (std::vector<ALfloat>{0, 0, 0}));
        EXPECT_EQ(std::vector<ALfloat>(v, v + 3), (std::vector<ALfloat>{0, 0, 0}));
    }
    ALfloat p[3] = {9, 9, 9}, v[3] = {9, 9, 9}, o[6] = {9, 9, 9, 9, 9, 9};
    alGetListenerfv(AL_POSITION, p);
    alGetListenerfv(AL_VELOCITY, v);
    // OpenAL gives six numbers here: the direction the listener faces, then the up direction.
    alGetListenerfv(AL_ORIENTATION, o);
    EXPECT_EQ(std::vector<ALfloat>(p, p + 3), (std::vector<ALfloat>{0, 0, 1}));
    EXPECT_EQ(std::vector<ALfloat>(v, v + 3), (std::vector<ALfloat>{0, 0, 0}));
    // Facing along +z, upright: what HRTF and surround output place the sources by.
    EXPECT_EQ(std::vector<ALfloat>(o, o + 6), (std::vector<ALfloat>{0, 0, 1, 0, 1, 0}));
}

// A file is decoded once per path, while each load gets a source of its own, so copies of one
// sound can play over each other.
TEST_F(SoundBank, SamePathFiveTimesSharesOneBuffer) {
    testing::internal::CaptureStdout();
    // The returned id equals the number of loads before it.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ss_loadsound(kSounds + "tak.ogg"), i);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(countOf(log, "NEW BUFFER: " + kSounds + "tak.ogg\n"), 1);
    EXPECT_EQ(countOf(log, "OLD BUFFER: " + kSounds + "tak.ogg\n"), 4);
    EXPECT_EQ(mapo.size(), 1u);
    // A set drops duplicates, so five entries at the end prove five different sources.
    std::set<ALuint> sources;
    for (const QuorlsSound& s : sounds) {
        sources.insert(s.source);
        ALint buffer = 0;
        // The source must carry the buffer that the path table holds. The check against 0 below
        // rules out that both are simply empty.
        alGetSourcei(s.source, AL_BUFFER, &buffer);
        EXPECT_EQ(ALuint(buffer), mapo.begin()->second->buffer);
        EXPECT_NE(buffer, 0);
        EXPECT_EQ(s.name, "tak");
    }
    EXPECT_EQ(sources.size(), 5u);
}

// Ids travel as doubles. They are cut toward zero and then checked against the three sounds loaded
// here, and each call that takes an id must agree on which ones are valid.
TEST_F(SoundBank, IdsAreTruncatedDoublesInRange) {
    for (int i = 0; i < 3; ++i) ss_loadsound(kSounds + "tak.ogg");
    struct Case {
        double id;
        double answer;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 2.9 becomes 2 and -0.9 becomes 0, both valid, while 3 is one past the end. The large values
    // catch a conversion that wraps at 32 bits: 4294967297 would turn into 1 and -4294967296 into
    // 0, both of which exist.
    const Case cases[] = {{0, 1},
                          {2.9, 1},
                          {-0.9, 1},
                          {-1, -1},
                          {3, -1},
                          {nan, -1},
                          {4294967296.0 + 1, -1},
                          {-4294967296.0, -1},
                          {1e300, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Stopping comes first for a reason: ss_loopsound below leaves the sound running, and -0.9
        // reaches id 0 again after the first case did. Without the stop, the two state queries
        // would not answer 0.
        EXPECT_EQ(ss_stopsound(c.id), c.answer);
        EXPECT_EQ(ss_isplaying(c.id), c.answer == 1 ? 0 : -1);
        EXPECT_EQ(ss_islooping(c.id), c.answer == 1 ? 0 : -1);
        EXPECT_EQ(ss_loopsound(c.id), c.answer);
        EXPECT_EQ(ss_setvol(c.id, 100), c.answer);
        EXPECT_EQ(ss_setfreq(c.id, 44100), c.answer);
        EXPECT_EQ(ss_setfreqAL(c.id, 1), c.answer);
        if (c.answer == -1) {
            EXPECT_EQ(ss_getvol(c.id), -1);
            EXPECT_EQ(ss_getfreq(c.id), -1);
            EXPECT_EQ(ss_getname(c.id), "");
            testing::internal::CaptureStdout();
            EXPECT_EQ(ss_playsound(c.id), -1);
            // rfind limited to position 0 tests whether the text begins with the phrase; the
            // number after it is checked further down.
            EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("playsound num error: ", 0), 0u);
        }
    }
    // The valid cases left sounds 0 and 2 looping.
    ss_stopall();

    // The error line names the truncated id; every id beyond the 32 bits,
    // the nearest ones too, is named alike, as NaN is.
    const auto errorLine = [](double id) {
        // Returns what a failing play prints. The ids passed in are all out of range, 3.5
        // included, because it is cut to 3 and only 0 to 2 exist.
        testing::internal::CaptureStdout();
        EXPECT_EQ(ss_playsound(id), -1);
        return testing::internal::GetCapturedStdout();
    };
    // The number printed for NaN is not spelled out; it serves as the pattern that the other
    // unrepresentable ids must match.
    const std::string beyond = errorLine(nan);
    // The limit applies to the truncated value: 2147483647.9 is cut to the largest 32-bit int and
    // is still named, while 2147483648.0 is one too many. Likewise -2147483648.9 is cut to the
    // smallest int and fits, and -2147483649.0 does not.
    const struct {
        double id;
        std::string line;
    } lines[] = {
        {3.5, "playsound num error: 3\n"},
        {2147483647.9, "playsound num error: 2147483647\n"},
        {-2147483648.9, "playsound num error: -2147483648\n"},
        {2147483648.0, beyond},
        {-2147483649.0, beyond},
        {-1e300, beyond},
    };
    // Fixed notation prints the id in full, so that neighbouring large values can be told apart in
    // a failure.
    for (const auto& l : lines) EXPECT_EQ(errorLine(l.id), l.line) << std::fixed << l.id;
}

// The bank's units are scaled OpenAL values: volume 10000 is gain 1 and frequency 44100 is pitch
// 1. What is read back has gone through a float, so it can differ slightly from what was set.
TEST_F(SoundBank, GainAndPitchAreStoredInSinglePrecision) {
    // The effect is id 0 and the music id 1, which is why sounds[0] and sounds[1] are used below.
    const double effect = ss_loadsound(kSounds + "tak.ogg");
    const double music = ss_loadmusic(kSounds + "strange_climes.ogg");
    EXPECT_EQ(ss_getfreq(effect), 44100);
    EXPECT_EQ(ss_getfreq(music), 44100);
    EXPECT_EQ(ss_getvol(effect), 10000);
    EXPECT_EQ(ss_getvol(music), 10000);

    ALfloat gain = 0;
    // 15000 / 10000 = 1.5 is exact in a float, so exact comparison works; it also shows that gains
    // above 1 are accepted.
    ss_setvol(music, 15000);
    alGetSourcef(sounds[1].source, AL_GAIN, &gain);
    EXPECT_EQ(gain, 1.5f);
    EXPECT_EQ(ss_getvol(music), 15000);

    // 4250 / 10000 = 0.425 has no exact float. The nearest is 0.42500001192..., which multiplied
    // by 10000 reads back as 4250.000119...
    ss_setvol(effect, 4250);
    alGetSourcef(sounds[0].source, AL_GAIN, &gain);
    EXPECT_EQ(double(gain), 0.42500001192092896);
    EXPECT_NEAR(ss_getvol(effect), 4250.00011920929, 1e-9);

    // Negative volumes are raised to 0 instead of being refused.
    ss_setvol(effect, -5);
    EXPECT_EQ(ss_getvol(effect), 0);
    ss_setvol(effect, 0.5);
    EXPECT_NEAR(ss_getvol(effect), 0.5, 1e-6) << "only a negative volume is silence";
    // A gain the library refuses leaves the source's gain, and what is read, as it was.
    ss_setvol(effect, 5000);
    // The 5000 set just before gives a known value to come back to.
    ss_setvol(effect, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(ss_getvol(effect), 5000);

    struct Freq {
        double set;
        double read;
    };
    // 22050 / 44100 = 0.5 is exact. 1000 / 44100 is not, so it reads back a little above 1000. -10
    // is raised to 0, and the last entry puts the pitch back to 1.
    const Freq freqs[] = {{22050, 22050}, {1000, 1000.0000610351562}, {-10, 0}, {44100, 44100}};
    for (const Freq& f : freqs) {
        SCOPED_TRACE(f.set);
        EXPECT_EQ(ss_setfreq(effect, f.set), 1);
        EXPECT_EQ(ss_getfreq(effect), f.read);
    }
    ss_setfreq(effect, 0.5);
    EXPECT_NEAR(ss_getfreq(effect), 0.5, 1e-4) << "only a negative frequency is pitch 0";
    // A pitch the library refuses leaves the source's pitch, and what is read, as it was.
    ss_setfreq(effect, 22050);
    ss_setfreq(effect, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(ss_getfreq(effect), 22050);
    // This call takes the pitch itself rather than a frequency, so 0.5 reads as 0.5 x 44100 =
    // 22050.
    ss_setfreqAL(effect, 0.5);
    EXPECT_EQ(ss_getfreq(effect), 22050);
    ss_setfreqAL(effect, -2);
    EXPECT_EQ(ss_getfreq(effect), 0) << "a negative pitch stops at 0";
}

// The global factor applies to effects but leaves music at gain 1.
TEST_F(SoundBank, ScaleFactorAppliesToEffectsOnly) {
    // Must come before the loads, since loading is what sets the first volume.
    EXPECT_EQ(quorls_setsoundscalefactor(0.5), 1);
    const double effect = ss_loadsound(kSounds + "tak.ogg");
    const double music = ss_loadmusic(kSounds + "strange_climes.ogg");
    // The loader passes 10000 x factor, which setvol scales once more.
    EXPECT_FLOAT_EQ(sounds[0].gain, 0.25f);
    // Reading divides by the factor once: 0.25 x 10000 / 0.5 = 5000, not the 10000 seen without
    // scaling.
    EXPECT_EQ(ss_getvol(effect), 5000);
    EXPECT_FLOAT_EQ(sounds[1].gain, 1.0f);
    EXPECT_EQ(ss_getvol(music), 10000);
    // A negative factor is replaced by 1 and the call still answers 1. This also puts the global
    // back to 1, so sounds loaded later are not scaled.
    EXPECT_EQ(quorls_setsoundscalefactor(-3), 1);
    EXPECT_EQ(quorls_scalefactor, 1.0);
}

// Waits (10 s at the most) for the sound to reach the state.
bool waitFor(double id, double playing) {
    // Polls up to 1000 times, 10 ms apart, and stops early once the state is reached. The last
    // query decides the answer, so a timeout returns false.
    for (int i = 0; i < 1000 && ss_isplaying(id) != playing; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ss_isplaying(id) == playing;
}

// Walks one sound through its states. A play restarts from the beginning and switches looping off,
// and ss_islooping reports looping only while the sound is really running.
TEST_F(SoundBank, PlayLoopAndStopStates) {
    // Loaded first, so the hum is sounds[0] in the direct OpenAL calls below.
    const double hum = ss_loadsound(kSounds + "eee.ogg");
    const double click = ss_loadsound(kSounds + "tak.ogg");

    EXPECT_EQ(ss_playsound(click), 1);
    EXPECT_EQ(ss_isplaying(click), 1);
    // Depends on the mixer running, so it has to come before the device is paused.
    EXPECT_TRUE(waitFor(click, 0)) << "a one-shot ends by itself";

    EXPECT_EQ(ss_loopsound(hum), 1);
    EXPECT_EQ(ss_islooping(hum), 1);
    // With the mixer held still, the looping hum sent on to its middle stays
    // there until the play, which goes back to its start.
    ASSERT_TRUE(alcIsExtensionPresent(quorls_device, "ALC_SOFT_pause_device"));
    alcDevicePauseSOFT(quorls_device);
    // Each starts at a value that its own check rejects, so a query that writes nothing fails the
    // test.
    ALint before = 0, after = -1;
    // Set in seconds but read in samples, because the start of the sound is then exactly 0.
    alSourcef(sounds[0].source, AL_SEC_OFFSET, float(sounds[0].seconds / 2));
    alGetSourcei(sounds[0].source, AL_SAMPLE_OFFSET, &before);
    EXPECT_GT(before, 0);
    EXPECT_EQ(ss_playsound(hum), 1);  // looping off, restarted
    alGetSourcei(sounds[0].source, AL_SAMPLE_OFFSET, &after);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(ss_isplaying(hum), 1);
    EXPECT_EQ(ss_islooping(hum), 0);
    // Undoes the pause above, so that the remaining steps run on a live mixer.
    alcDeviceResumeSOFT(quorls_device);

    ss_loopsound(hum);
    EXPECT_EQ(ss_stopsound(hum), 1);
    EXPECT_EQ(ss_isplaying(hum), 0);
    EXPECT_EQ(ss_islooping(hum), 0) << "stopped with its looping property on";

    // Both are started again so that ss_stopall has two running sounds to stop.
    ss_loopsound(hum);
    ss_loopsound(click);
    EXPECT_EQ(ss_stopall(), 0);
    EXPECT_EQ(ss_isplaying(hum), 0);
    EXPECT_EQ(ss_isplaying(click), 0);
}

// A play logs its line, and an error only where the play itself failed:
// what a call before it left in the library's error state is not the play's.
TEST_F(SoundBank, APlayReportsOnlyItsOwnError) {
    // Fatal, because the cases below address sound 0 directly.
    ASSERT_EQ(ss_loadsound(kSounds + "tak.ogg"), 0);
    const std::string line = "ss_playsound(0) = tak;\n";
    // Each case names something done just before the play and the exact log expected. The lambdas
    // capture nothing, so they convert to plain function pointers. The case that deletes the
    // source must stay last, because the sound cannot be used after it.
    const struct {
        const char* what;
        void (*before)();
        std::string log;
    } cases[] = {
        {"a play", [] {}, line},
        {"after a volume the library refused",
         [] { ss_setvol(0, std::numeric_limits<double>::quiet_NaN()); }, line},
        {"of a source deleted behind the bank", [] { alDeleteSources(1, &sounds[0].source); },
         line + "OpenAL Error: " + std::to_string(AL_INVALID_NAME) + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs before the capture begins, so only the output of the play itself is compared.
        c.before();
        testing::internal::CaptureStdout();
        // Answers 1 even when the source is gone: the result only says that the id was valid, and
        // the failure shows in the log alone.
        EXPECT_EQ(ss_playsound(0), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
        ss_stopsound(0);
    }
}

// Pins down how a sound gets its name from its path: take the part after the last slash, then drop
// the last four characters if there are that many.
TEST(SoundNames, FileNameWithoutExtension) {
    struct Case {
        const char* path;
        const char* name;
    };
    // No dot is looked for. "thwip.ogg" loses ".ogg", "abc" is too short and stays whole, and
    // "abcd" loses all four characters. "dir/" has nothing after its slash.
    const Case cases[] = {{"SOUNDS/strange_climes.ogg", "strange_climes"},
                          {"ab", "ab"},
                          {"/a/b/thwip.ogg", "thwip"},
                          {"x/abc", "abc"},
                          {"abcd", ""},
                          {"dir/", ""}};
    for (const Case& c : cases) EXPECT_EQ(GetFilenameWithoutExtension(c.path), c.name) << c.path;
}

// Adds a file that exists but cannot be decoded, so that both ways of failing, absent and
// unreadable, are covered.
class FailedLoads : public SoundBank {
protected:
    std::string garbage = ownBuildPath("sound-test-garbage") + ".ogg";
    void SetUp() override {
        SoundBank::SetUp();
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before a test loads it.
        std::ofstream(garbage) << "this is not a vorbis stream";
    }
    void TearDown() override {
        // The bank is emptied before the file is removed.
        SoundBank::TearDown();
        std::remove(garbage.c_str());
    }
};

// A load that fails still takes a slot in the bank, so later sounds keep the ids their order gives
// them. The slots here are 0 tak, 1 missing, 2 doot, 3 missing again and 4 garbage.
TEST_F(FailedLoads, EveryAttemptKeepsItsOwnIdAndStaysFailed) {
    const std::string missing = kSounds + "no_such_sound.ogg";
    EXPECT_EQ(ss_loadsound(kSounds + "tak.ogg"), 0);
    testing::internal::CaptureStdout();
    // The answer is -1 and not the id taken, so a caller who needs the id must work it out from
    // the order of loads.
    EXPECT_EQ(ss_loadsound(missing), -1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("failed to open OGG: " + missing + "\n"), std::string::npos);
    EXPECT_NE(log.find("An error occurred while trying to load " + missing + "\n"),
              std::string::npos);
    // The path is logged as a new buffer even though decoding failed.
    EXPECT_NE(log.find("NEW BUFFER: " + missing + "\n"), std::string::npos);
    EXPECT_NE(log.find("FAILED TO LOAD SOUND: " + missing + "\n"), std::string::npos);

    EXPECT_EQ(ss_getnextsoundid(), 2) << "the failed attempt holds id 1";
    EXPECT_EQ(ss_loadsound(kSounds + "doot.ogg"), 2);
    EXPECT_EQ(ss_getname(1), "no_such_sound");
    // The failed slot owns a real source with no buffer attached; this is what lets volume and
    // play calls on it succeed.
    EXPECT_NE(sounds[1].source, 0u);
    // Starts at -1 so that the 0 checked below must come from the query.
    ALint buffer = -1;
    alGetSourcei(sounds[1].source, AL_BUFFER, &buffer);
    EXPECT_EQ(buffer, 0);
    EXPECT_EQ(ss_setvol(1, 3000), 1);
    EXPECT_EQ(ss_playsound(1), 1) << "a silent sound plays nothing, safely";

    testing::internal::CaptureStdout();
    // The second attempt goes through the music loader, which shows that a failure is remembered
    // for both kinds of load.
    EXPECT_EQ(ss_loadmusic(missing), -1) << "a path that failed stays failed";
    EXPECT_EQ(ss_loadsound(garbage), -1);
    const std::string again = testing::internal::GetCapturedStdout();
    // A failed entry must not be handed out as a shared buffer.
    EXPECT_EQ(again.find("OLD BUFFER"), std::string::npos);
    EXPECT_EQ(countOf(again, "FAILED TO LOAD SOUND: "), 2);
    EXPECT_EQ(ss_getnextsoundid(), 5);
    // Five attempts but four different paths: the missing file was tried twice and has one entry.
    EXPECT_EQ(mapo.size(), 4u);
}

// Samples from memory take an id like any other sound, but have no path and so neither a name nor
// an entry in the path table.
TEST_F(SoundBank, RawSamplesLoadAsTheirOwnSound) {
    unsigned char wave[800];
    // A square wave: ten samples at 56, then ten at 200, repeated 40 times over the 800 bytes.
    for (int i = 0; i < 800; ++i) wave[i] = (i / 10) % 2 ? 200 : 56;
    EXPECT_EQ(ss_loadsound(wave, 800), 0);
    EXPECT_EQ(ss_getname(0), "");
    EXPECT_TRUE(mapo.empty());
    EXPECT_EQ(ss_playsound(0), 1);
    EXPECT_EQ(ss_isplaying(0), 1);
    // The sound was started without looping, so it must come to an end by itself.
    EXPECT_TRUE(waitFor(0, 0));
}

// A resources folder holding every sound file but one, as links.
std::string folderWithout(const std::string& file) {
    namespace fs = std::filesystem;
    // The links go into a SOUNDS folder below this one, because the list loader is given the
    // resources folder and not the sound folder itself.
    const fs::path dir = ownBuildPath("sound-test-resources");
    // Clears what an earlier, interrupted run may have left; creating a link over an existing name
    // would fail.
    fs::remove_all(dir);
    fs::create_directories(dir / "SOUNDS");
    for (const auto& entry : fs::directory_iterator(kSounds))
        if (entry.path().filename() != file)
            fs::create_symlink(entry.path(), dir / "SOUNDS" / entry.path().filename());
    // The caller has to remove the folder when it is done.
    return dir.string();
}

// The sound list as the loading scene's table gives it, row by row: the id,
// the global that holds it, the sound's name (its file's), music or effect,
// the volume and the global that keeps its base frequency.
struct ListedSound {
    int id;
    // An address, since the table is a compile-time constant and the id is written into the global
    // only when the list is loaded.
    const double* global;
    const char* name;
    bool music;
    // In the bank's units, where 10000 is gain 1.
    int volume;
    // Null where no base frequency is kept for the row.
    const double* baseFrequency;
};
// 92 rows over 82 different names: klrbgungun is used six times, arpo five times and zza twice.
// Rows with the same name share one file and buffer but have their own ids and volumes. A row's
// position must equal its id.
constexpr ListedSound SOUND_LIST[] = {
    // clang-format off
    {0, &_GLOBAL_rope1, "thwip", false, 5000, nullptr},
    {1, &_GLOBAL_rope2, "drdrdt", false, 5000, nullptr},
    {2, &_GLOBAL_rope3, "doot", false, 4500, nullptr},
    {3, &_GLOBAL_walk, "ah", false, 4250, &_GLOBAL_walkFreq},
    {4, &_GLOBAL_impact, "krch", false, 4250, nullptr},
    {5, &_GLOBAL_fanfare, "bmmpmm", false, 4500, &_GLOBAL_fanfareFreq},
    {6, &_GLOBAL_ooh, "ooo", false, 4250, &_GLOBAL_oohFreq},
    {7, &_GLOBAL_type, "tak", false, 4250, &_GLOBAL_typeFreq},
    {8, &_GLOBAL_ok, "ok", false, 5000, nullptr},
    {9, &_GLOBAL_uhuh, "uhuh", false, 5000, nullptr},
    {10, &_GLOBAL_ope, "ope", false, 5000, nullptr},
    {11, &_GLOBAL_talk1, "wep", false, 4250, &_GLOBAL_talk1Freq},
    {12, &_GLOBAL_talk2, "okr", false, 4250, &_GLOBAL_talk2Freq},
    {13, &_GLOBAL_talk3, "mwow", false, 4250, &_GLOBAL_talk3Freq},
    {14, &_GLOBAL_talk4, "wowm", false, 4250, &_GLOBAL_talk4Freq},
    {15, &_GLOBAL_activate, "kshee", false, 4500, nullptr},
    {16, &_GLOBAL_unlock, "nyeahh", false, 4500, &_GLOBAL_unlockFreq},
    {17, &_GLOBAL_doorway, "beeun", false, 4500, nullptr},
    {18, &_GLOBAL_summon, "byomp", false, 5250, nullptr},
    {19, &_GLOBAL_nommus, "pmoyb", false, 5250, nullptr},
    {20, &_GLOBAL_twinkle, "rngg", false, 500, nullptr},
    {21, &_GLOBAL_crack, "pshew", false, 5250, nullptr},
    {22, &_GLOBAL_glorp, "klrbgungun", false, 5000, &_GLOBAL_glorpFreq},
    {23, &_GLOBAL_glorp1, "klrbgungun", false, 4500, nullptr},
    {24, &_GLOBAL_glorp2, "klrbgungun", false, 4500, nullptr},
    {25, &_GLOBAL_glorp3, "klrbgungun", false, 4500, nullptr},
    {26, &_GLOBAL_glorp4, "klrbgungun", false, 4500, nullptr},
    {27, &_GLOBAL_glorp5, "klrbgungun", false, 4500, nullptr},
    {28, &_GLOBAL_ascend, "bsh", false, 4500, nullptr},
    {29, &_GLOBAL_haunt, "vipwhup", false, 500, &_GLOBAL_hauntFreq},
    {30, &_GLOBAL_ehh, "uhhehh", false, 4500, nullptr},
    {31, &_GLOBAL_ghostahh, "ahhh", false, 4500, nullptr},
    {32, &_GLOBAL_ghosthha, "hhha", false, 4500, nullptr},
    {33, &_GLOBAL_kowkvvw, "kowkvvw", false, 4500, &_GLOBAL_kowkvvwFreq},
    {34, &_GLOBAL_klshk, "klshk", false, 4500, nullptr},
    {35, &_GLOBAL_kvvvohhh, "kvvvohhh", false, 4500, &_GLOBAL_kvvvohhhFreq},
    {36, &_GLOBAL_hum1, "eee", false, 500, &_GLOBAL_hum1Freq},
    {37, &_GLOBAL_hum2, "vshvsh", false, 6000, nullptr},
    {38, &_GLOBAL_hum3, "bwowow", false, 9000, &_GLOBAL_hum3Freq},
    {39, &_GLOBAL_hum4, "blopppgggg", false, 3500, nullptr},
    {40, &_GLOBAL_hum5, "brzz", false, 500, &_GLOBAL_hum5Freq},
    {41, &_GLOBAL_feed, "feed", false, 4250, nullptr},
    {42, &_GLOBAL_me, "me", false, 4250, nullptr},
    {43, &_GLOBAL_u, "you", false, 4250, nullptr},
    {44, &_GLOBAL_kno, "know", false, 4250, nullptr},
    {45, &_GLOBAL_wut, "what", false, 4250, nullptr},
    {46, &_GLOBAL_i, "i", false, 4250, nullptr},
    {47, &_GLOBAL_luv, "luv", false, 4250, nullptr},
    {48, &_GLOBAL_pizza, "pizza", false, 4250, nullptr},
    {49, &_GLOBAL_ii, "ii", false, 4250, nullptr},
    {50, &_GLOBAL_will, "will", false, 4250, nullptr},
    {51, &_GLOBAL_eat, "eat", false, 4250, nullptr},
    {52, &_GLOBAL_all, "all", false, 4250, nullptr},
    {53, &_GLOBAL_of, "of", false, 4250, nullptr},
    {54, &_GLOBAL_the, "the", false, 4250, nullptr},
    {55, &_GLOBAL_pi, "pi", false, 4250, nullptr},
    {56, &_GLOBAL_zza, "zza", false, 8000, nullptr},
    {57, &_GLOBAL_zaza, "zza", false, 2000, &_GLOBAL_zazaFreq},
    {58, &_GLOBAL_bkroo, "bkroo", false, 8000, nullptr},
    {59, &_GLOBAL_vum, "vumvum", false, 8000, nullptr},
    {60, &_GLOBAL_la, "la", false, 1000, &_GLOBAL_laFreq},
    {61, &_GLOBAL_yeah, "yeah", false, 1000, &_GLOBAL_yeahFreq},
    {62, &_GLOBAL_beep, "beeeeeeep", false, 4250, &_GLOBAL_beepFreq},
    {63, &_GLOBAL_hhh, "hhh", false, 5000, &_GLOBAL_hhhFreq},
    {64, &_GLOBAL_bleeahh, "bleebleeahh", false, 6500, &_GLOBAL_bleeahhFreq},
    {65, &_GLOBAL_hhaeelb, "hhaeelbeelb", false, 6500, &_GLOBAL_hhaeelbFreq},
    {66, &_GLOBAL_arps, "arps", false, 6500, nullptr},
    {67, &_GLOBAL_arpo1, "arpo", false, 3050, nullptr},
    {68, &_GLOBAL_arpo2, "arpo", false, 3050, nullptr},
    {69, &_GLOBAL_arpo3, "arpo", false, 3050, nullptr},
    {70, &_GLOBAL_arpo4, "arpo", false, 3050, nullptr},
    {71, &_GLOBAL_arpo5, "arpo", false, 3050, &_GLOBAL_arpoFreq},
    {72, &_GLOBAL_yum, "yum", false, 6500, nullptr},
    {73, &_GLOBAL_strangeclimes, "strange_climes", true, 15000, nullptr},
    {74, &_GLOBAL_xstrangeclimes, "xstrange_climes", true, 15000, nullptr},
    {75, &_GLOBAL_nodisguise, "no_disguise", true, 15000, &_GLOBAL_nodisguiseFreq},
    {76, &_GLOBAL_sciencehymn, "science_hymn", true, 15000, nullptr},
    {77, &_GLOBAL_xsciencehymn, "xscience_hymn", true, 15000, nullptr},
    {78, &_GLOBAL_harmonyzone, "harmony_zone", true, 15000, nullptr},
    {79, &_GLOBAL_xharmonyzone, "xharmony_zone", true, 15000, nullptr},
    {80, &_GLOBAL_roroomsoms, "roroomsoms", true, 15000, nullptr},
    {81, &_GLOBAL_xroroomsoms, "xroroomsoms", true, 15000, nullptr},
    {82, &_GLOBAL_wordbirds, "word_birds", true, 15000, nullptr},
    {83, &_GLOBAL_xwordbirds, "xword_birds", true, 15000, nullptr},
    {84, &_GLOBAL_pillpops, "pill_pops", true, 15000, nullptr},
    {85, &_GLOBAL_xpillpops, "xpill_pops", true, 15000, nullptr},
    {86, &_GLOBAL_parents, "parents", true, 15000, nullptr},
    {87, &_GLOBAL_xparents, "xparents", true, 15000, nullptr},
    {88, &_GLOBAL_songofvantu, "song_of_vantu", true, 15000, nullptr},
    {89, &_GLOBAL_xsongofvantu, "xsong_of_vantu", true, 15000, nullptr},
    {90, &_GLOBAL_ssspaceburial, "ssspace_burial", true, 15000, nullptr},
    {91, &_GLOBAL_xssspaceburial, "xssspace_burial", true, 15000, nullptr},
    // clang-format on
};

// What an Ogg Vorbis file states of itself, read from its pages: the
// channels and sample rate of its identification header (the first packet,
// alone on the first page) and its length in samples per channel, the
// granule position of its last page.
struct StatedFormat {
    // These defaults mean that nothing was found; they cannot equal the format of a real buffer.
    int channels = 0, rate = 0;
    long long frames = -1;
    bool operator==(const StatedFormat& o) const {
        return channels == o.channels && rate == o.rate && frames == o.frames;
    }
};
// GoogleTest uses this operator to print both sides when a comparison fails; without it the values
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const StatedFormat& f) {
    return out << f.channels << " channels at " << f.rate << " Hz, " << f.frames << " frames";
}

// Walks the file page by page without decoding any sound, which gives a reference independent of
// the decoder that filled the buffers. Channels and rate come from the first page, and the length
// from whichever page is read last.
StatedFormat statedFormat(const std::string& path) {
    // A file that cannot be opened gives an empty vector, so the loop does not run and the
    // defaults are returned.
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    // Reads a little-endian number by starting at its highest byte. The bytes 68, 172, 0, 0 give
    // 172 x 256 + 68 = 44100.
    const auto le = [&](size_t at, int bytes) {
        long long v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v * 256 + d[at + size_t(i)];
        return v;
    };
    StatedFormat f;
    // A page header has 27 fixed bytes. The size test comes first so that the comparison with the
    // page mark stays inside the data; the walk ends at the end of the file or where no mark
    // follows.
    for (size_t page = 0; page + 27 <= d.size() && !std::memcmp(&d[page], "OggS", 4);) {
        // The last fixed byte holds the number of segments. A table with one length byte per
        // segment follows, and the page's content starts after it.
        const size_t segments = d[page + 26], body = page + 27 + segments;
        // Checked before the length table is read, which a cut-off file might not hold in full.
        if (body > d.size()) break;
        size_t length = 0;
        // The segment lengths add up to the size of the page's content, which is also the distance
        // to the next page.
        for (size_t i = 0; i < segments; ++i) length += d[page + 27 + i];
        // The identification packet starts with a type byte of 1 and the word vorbis, 7 bytes in
        // all. A 4-byte version follows, then the channel count at 11 and the rate at 12 to 15, so
        // 16 bytes must be present.
        if (page == 0 && body + 16 <= d.size() && !std::memcmp(&d[body], "\x01vorbis", 7)) {
            f.channels = d[body + 11];
            f.rate = int(le(body + 12, 4));
        }
        // Overwritten on each page, so the value of the last one remains.
        f.frames = le(page + 6, 8);
        page = body + length;
    }
    return f;
}

// Loads the real list once and compares it with the table above, then checks the decoded buffers
// against the files. The ids matter because other code reaches the sounds through the globals that
// hold them.
TEST_F(SoundBank, WholeSoundListFixesEveryId) {
    // Cleared so that the 44100 checked below must come from this load and not from an earlier
    // test.
    _GLOBAL_walkFreq = 0;
    loadSoundList(QUORLS_RESOURCES_DIR);
    // Fatal, because the loop below only covers the rows that exist; a sound without a row would
    // go unchecked.
    ASSERT_EQ(std::size(SOUND_LIST), SOUND_COUNT) << "a row of SOUND_LIST for every sound";
    EXPECT_EQ(size_t(ss_getnextsoundid()), SOUND_COUNT);
    // One entry per file and not per sound, so this count is smaller than the number of ids.
    EXPECT_EQ(mapo.size(), SOUND_FILE_COUNT);
    EXPECT_EQ(_GLOBAL_rope1, 0);
    EXPECT_EQ(_GLOBAL_yum, 72);
    EXPECT_EQ(_GLOBAL_strangeclimes, 73);
    EXPECT_EQ(_GLOBAL_xssspaceburial, 91);
    const double glorps[] = {_GLOBAL_glorp,  _GLOBAL_glorp1, _GLOBAL_glorp2,
                             _GLOBAL_glorp3, _GLOBAL_glorp4, _GLOBAL_glorp5};
    // The six sounds made from one file take consecutive ids, 22 to 27, and must all carry the
    // buffer of the first.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(glorps[i], 22 + i);
        ALint a = 0, b = 0;
        alGetSourcei(sounds[22].source, AL_BUFFER, &a);
        alGetSourcei(sounds[size_t(glorps[i])].source, AL_BUFFER, &b);
        EXPECT_EQ(a, b);
    }
    int frequencies = 0;
    for (const ListedSound& row : SOUND_LIST) {
        SCOPED_TRACE(row.name);
        // The difference of the two addresses is the row's index.
        EXPECT_EQ(row.id, &row - SOUND_LIST) << "the rows in id order";
        EXPECT_EQ(*row.global, row.id);
        EXPECT_EQ(ss_getname(row.id), row.name);
        // The margin grows with the volume to allow for float rounding: 4250 reads back as about
        // 4250.00012, and the margin there is 0.00425.
        EXPECT_NEAR(ss_getvol(row.id), row.volume, row.volume * 1e-6);
        EXPECT_EQ(sounds[size_t(row.id)].music, row.music);
        if (row.baseFrequency) {
            // Each base frequency is what a freshly loaded sound reports, at pitch 1.
            EXPECT_EQ(*row.baseFrequency, 44100);
            ++frequencies;
        }
    }
    // Counts the rows that name a frequency global, so a pointer dropped from the table by mistake
    // does not pass unnoticed.
    EXPECT_EQ(frequencies, 25);
    EXPECT_EQ(_GLOBAL_walkFreq, 44100);

    // Each file's buffer holds the file as it states itself: 16-bit samples
    // in its channels, at its rate, all of its length.
    for (const auto& entry : mapo) {
        SCOPED_TRACE(entry.first);
        ALint channels = 0, rate = 0, bits = 0, bytes = 0;
        alGetBufferi(entry.second->buffer, AL_CHANNELS, &channels);
        alGetBufferi(entry.second->buffer, AL_FREQUENCY, &rate);
        alGetBufferi(entry.second->buffer, AL_BITS, &bits);
        alGetBufferi(entry.second->buffer, AL_SIZE, &bytes);
        // The key of the path table is the path the file was loaded from, so the same file can be
        // opened again here.
        const StatedFormat stated = statedFormat(entry.first);
        // Stops if the file could not be read or parsed, before its defaults are compared.
        ASSERT_GT(stated.channels, 0);
        EXPECT_EQ(bits, 16);
        // The size in bytes becomes frames by dividing by 2 bytes per sample and by the channels:
        // 176400 bytes in stereo are 44100 frames. The max avoids dividing by zero if the channel
        // query wrote nothing.
        EXPECT_EQ((StatedFormat{channels, rate, bytes / (2 * std::max(channels, 1))}), stated);
    }
}

// The list is loaded with one file absent in the middle. The rows before and after it must keep
// their ids, or the globals would name the wrong sounds.
TEST_F(SoundBank, MissingFileInTheListShiftsNoLaterId) {
    loadSoundList(folderWithout("bsh.ogg"));  // row 28
    EXPECT_EQ(size_t(ss_getnextsoundid()), SOUND_COUNT);
    // The global holds the slot's id although the load itself answers -1.
    EXPECT_EQ(_GLOBAL_ascend, 28);
    EXPECT_EQ(_GLOBAL_haunt, 29);
    // The next row is checked by name as well, since a shifted bank could still give the right
    // number.
    EXPECT_EQ(ss_getname(_GLOBAL_haunt), "vipwhup");
    EXPECT_EQ(_GLOBAL_xssspaceburial, 91);
    EXPECT_EQ(ss_getname(91), "xssspace_burial");
    EXPECT_NEAR(ss_getvol(_GLOBAL_ascend), 4500, 1e-3) << "the failed row still took its volume";
    // Removes the links only; the sound files they point to stay.
    std::filesystem::remove_all(ownBuildPath("sound-test-resources"));
}

}  // namespace
