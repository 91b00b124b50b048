// Sound bank on OpenAL Soft's null output: ids, the shared buffer of one
// path, gains and pitches as stored, play/loop/stop states, failed loads
// keeping every later id in place, and the whole sound list.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <thread>

#include "GameGlobals.h"
#include "QuorlsSound.h"
#include "SoundList.h"

namespace {

const std::string kSounds = std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/";

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class SoundBank : public ::testing::Test {
protected:
    void SetUp() override {
        ss_unload();
        ASSERT_EQ(ss_init(), 1);
    }
    void TearDown() override { ss_unload(); }
};

TEST_F(SoundBank, EmptyBankAnswersBadIdsWithMinusOne) {
    EXPECT_EQ(ss_getnextsoundid(), 0);
    EXPECT_EQ(ss_stopall(), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ss_playsound(0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "playsound num error: 0\n");
    EXPECT_EQ(ss_getname(0), "");
}

TEST_F(SoundBank, SamePathFiveTimesSharesOneBuffer) {
    testing::internal::CaptureStdout();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ss_loadsound(kSounds + "tak.ogg"), i);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(countOf(log, "NEW BUFFER: " + kSounds + "tak.ogg\n"), 1);
    EXPECT_EQ(countOf(log, "OLD BUFFER: " + kSounds + "tak.ogg\n"), 4);
    EXPECT_EQ(mapo.size(), 1u);
    std::set<ALuint> sources;
    for (const QuorlsSound& s : sounds) {
        sources.insert(s.source);
        ALint buffer = 0;
        alGetSourcei(s.source, AL_BUFFER, &buffer);
        EXPECT_EQ(ALuint(buffer), mapo.begin()->second->buffer);
        EXPECT_NE(buffer, 0);
        EXPECT_EQ(s.name, "tak");
    }
    EXPECT_EQ(sources.size(), 5u);
}

TEST_F(SoundBank, IdsAreTruncatedDoublesInRange) {
    for (int i = 0; i < 3; ++i) ss_loadsound(kSounds + "tak.ogg");
    struct Case {
        double id;
        double answer;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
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
            EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("playsound num error: ", 0), 0u);
        }
    }
    ss_stopall();
}

TEST_F(SoundBank, GainAndPitchAreStoredInSinglePrecision) {
    const double effect = ss_loadsound(kSounds + "tak.ogg");
    const double music = ss_loadmusic(kSounds + "strange_climes.ogg");
    EXPECT_EQ(ss_getfreq(effect), 44100);
    EXPECT_EQ(ss_getfreq(music), 44100);
    EXPECT_EQ(ss_getvol(effect), 10000);
    EXPECT_EQ(ss_getvol(music), 10000);

    ALfloat gain = 0;
    ss_setvol(music, 15000);
    alGetSourcef(sounds[1].source, AL_GAIN, &gain);
    EXPECT_EQ(gain, 1.5f);
    EXPECT_EQ(ss_getvol(music), 15000);

    ss_setvol(effect, 4250);
    alGetSourcef(sounds[0].source, AL_GAIN, &gain);
    EXPECT_EQ(double(gain), 0.42500001192092896);
    EXPECT_NEAR(ss_getvol(effect), 4250.00011920929, 1e-9);

    ss_setvol(effect, -5);
    EXPECT_EQ(ss_getvol(effect), 0);

    struct Freq {
        double set;
        double read;
    };
    const Freq freqs[] = {{22050, 22050}, {1000, 1000.0000610351562}, {-10, 0}, {44100, 44100}};
    for (const Freq& f : freqs) {
        SCOPED_TRACE(f.set);
        EXPECT_EQ(ss_setfreq(effect, f.set), 1);
        EXPECT_EQ(ss_getfreq(effect), f.read);
    }
    ss_setfreqAL(effect, 0.5);
    EXPECT_EQ(ss_getfreq(effect), 22050);
}

TEST_F(SoundBank, ScaleFactorAppliesToEffectsOnly) {
    quorls_setsoundscalefactor(0.5);
    const double effect = ss_loadsound(kSounds + "tak.ogg");
    const double music = ss_loadmusic(kSounds + "strange_climes.ogg");
    // The loader passes 10000 x factor, which setvol scales once more.
    EXPECT_FLOAT_EQ(sounds[0].gain, 0.25f);
    EXPECT_EQ(ss_getvol(effect), 5000);
    EXPECT_FLOAT_EQ(sounds[1].gain, 1.0f);
    EXPECT_EQ(ss_getvol(music), 10000);
    quorls_setsoundscalefactor(-3);
    EXPECT_EQ(quorls_scalefactor, 1.0);
}

// Waits (10 s at the most) for the sound to reach the state.
bool waitFor(double id, double playing) {
    for (int i = 0; i < 1000 && ss_isplaying(id) != playing; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ss_isplaying(id) == playing;
}

TEST_F(SoundBank, PlayLoopAndStopStates) {
    const double hum = ss_loadsound(kSounds + "eee.ogg");
    const double click = ss_loadsound(kSounds + "tak.ogg");

    EXPECT_EQ(ss_playsound(click), 1);
    EXPECT_EQ(ss_isplaying(click), 1);
    EXPECT_TRUE(waitFor(click, 0)) << "a one-shot ends by itself";

    EXPECT_EQ(ss_loopsound(hum), 1);
    EXPECT_EQ(ss_islooping(hum), 1);
    // Waits (10 s at the most) until the mixer has played the hum on past
    // the first place it was seen at, so that a restart shows going back.
    ALint first = 0, before = 0, after = 0;
    for (int i = 0; i < 10000 && (first == 0 || before <= first); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        alGetSourcei(sounds[0].source, AL_SAMPLE_OFFSET, &before);
        if (first == 0) first = before;
    }
    ASSERT_GT(first, 0) << "the looping hum plays";
    ASSERT_GT(before, first);
    EXPECT_EQ(ss_playsound(hum), 1);  // looping off, restarted
    alGetSourcei(sounds[0].source, AL_SAMPLE_OFFSET, &after);
    EXPECT_LT(after, before);
    EXPECT_EQ(ss_isplaying(hum), 1);
    EXPECT_EQ(ss_islooping(hum), 0);

    ss_loopsound(hum);
    EXPECT_EQ(ss_stopsound(hum), 1);
    EXPECT_EQ(ss_isplaying(hum), 0);
    EXPECT_EQ(ss_islooping(hum), 0) << "stopped with its looping property on";

    ss_loopsound(hum);
    ss_loopsound(click);
    EXPECT_EQ(ss_stopall(), 0);
    EXPECT_EQ(ss_isplaying(hum), 0);
    EXPECT_EQ(ss_isplaying(click), 0);
}

TEST(SoundNames, FileNameWithoutExtension) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {{"SOUNDS/strange_climes.ogg", "strange_climes"},
                          {"ab", "ab"},
                          {"/a/b/thwip.ogg", "thwip"},
                          {"x/abc", "abc"},
                          {"abcd", ""},
                          {"dir/", ""}};
    for (const Case& c : cases) EXPECT_EQ(GetFilenameWithoutExtension(c.path), c.name) << c.path;
}

class FailedLoads : public SoundBank {
protected:
    std::string garbage = std::string(QUORLS_BINARY_DIR) + "/sound-test-garbage.ogg";
    void SetUp() override {
        SoundBank::SetUp();
        std::ofstream(garbage) << "this is not a vorbis stream";
    }
    void TearDown() override {
        SoundBank::TearDown();
        std::remove(garbage.c_str());
    }
};

TEST_F(FailedLoads, EveryAttemptKeepsItsOwnIdAndStaysFailed) {
    const std::string missing = kSounds + "no_such_sound.ogg";
    EXPECT_EQ(ss_loadsound(kSounds + "tak.ogg"), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ss_loadsound(missing), -1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("failed to open OGG: " + missing + "\n"), std::string::npos);
    EXPECT_NE(log.find("An error occurred while trying to load " + missing + "\n"),
              std::string::npos);
    EXPECT_NE(log.find("NEW BUFFER: " + missing + "\n"), std::string::npos);
    EXPECT_NE(log.find("FAILED TO LOAD SOUND: " + missing + "\n"), std::string::npos);

    EXPECT_EQ(ss_getnextsoundid(), 2) << "the failed attempt holds id 1";
    EXPECT_EQ(ss_loadsound(kSounds + "doot.ogg"), 2);
    EXPECT_EQ(ss_getname(1), "no_such_sound");
    EXPECT_NE(sounds[1].source, 0u);
    ALint buffer = -1;
    alGetSourcei(sounds[1].source, AL_BUFFER, &buffer);
    EXPECT_EQ(buffer, 0);
    EXPECT_EQ(ss_setvol(1, 3000), 1);
    EXPECT_EQ(ss_playsound(1), 1) << "a silent sound plays nothing, safely";

    testing::internal::CaptureStdout();
    EXPECT_EQ(ss_loadmusic(missing), -1) << "a path that failed stays failed";
    EXPECT_EQ(ss_loadsound(garbage), -1);
    const std::string again = testing::internal::GetCapturedStdout();
    EXPECT_EQ(again.find("OLD BUFFER"), std::string::npos);
    EXPECT_EQ(countOf(again, "FAILED TO LOAD SOUND: "), 2);
    EXPECT_EQ(ss_getnextsoundid(), 5);
    EXPECT_EQ(mapo.size(), 4u);
}

TEST_F(SoundBank, RawSamplesLoadAsTheirOwnSound) {
    unsigned char wave[800];
    for (int i = 0; i < 800; ++i) wave[i] = (i / 10) % 2 ? 200 : 56;
    EXPECT_EQ(ss_loadsound(wave, 800), 0);
    EXPECT_EQ(ss_getname(0), "");
    EXPECT_TRUE(mapo.empty());
    EXPECT_EQ(ss_playsound(0), 1);
    EXPECT_EQ(ss_isplaying(0), 1);
    EXPECT_TRUE(waitFor(0, 0));
}

// A resources folder holding every sound file but one, as links.
std::string folderWithout(const std::string& file) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(QUORLS_BINARY_DIR) / "sound-test-resources";
    fs::remove_all(dir);
    fs::create_directories(dir / "SOUNDS");
    for (const auto& entry : fs::directory_iterator(kSounds))
        if (entry.path().filename() != file)
            fs::create_symlink(entry.path(), dir / "SOUNDS" / entry.path().filename());
    return dir.string();
}

TEST_F(SoundBank, WholeSoundListFixesEveryId) {
    _GLOBAL_walkFreq = 0;
    loadSoundList(QUORLS_RESOURCES_DIR);
    EXPECT_EQ(ss_getnextsoundid(), 92);
    EXPECT_EQ(mapo.size(), 82u);
    EXPECT_EQ(_GLOBAL_rope1, 0);
    EXPECT_EQ(_GLOBAL_yum, 72);
    EXPECT_EQ(_GLOBAL_strangeclimes, 73);
    EXPECT_EQ(_GLOBAL_xssspaceburial, 91);
    const double glorps[] = {_GLOBAL_glorp,  _GLOBAL_glorp1, _GLOBAL_glorp2,
                             _GLOBAL_glorp3, _GLOBAL_glorp4, _GLOBAL_glorp5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(glorps[i], 22 + i);
        ALint a = 0, b = 0;
        alGetSourcei(sounds[22].source, AL_BUFFER, &a);
        alGetSourcei(sounds[size_t(glorps[i])].source, AL_BUFFER, &b);
        EXPECT_EQ(a, b);
    }
    int frequencies = 0;
    for (const SoundListRow& row : kSoundList) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(*row.global, row.id);
        EXPECT_EQ(ss_getname(row.id), GetFilenameWithoutExtension(row.file));
        EXPECT_NEAR(ss_getvol(row.id), row.volume, row.volume * 1e-6);
        EXPECT_EQ(sounds[size_t(row.id)].music, row.kind == SoundKind::Music);
        if (row.baseFrequency) {
            EXPECT_EQ(*row.baseFrequency, 44100);
            ++frequencies;
        }
    }
    EXPECT_EQ(frequencies, 25);
    EXPECT_EQ(_GLOBAL_walkFreq, 44100);
}

TEST_F(SoundBank, MissingFileInTheListShiftsNoLaterId) {
    loadSoundList(folderWithout("bsh.ogg"));  // row 28
    EXPECT_EQ(ss_getnextsoundid(), 92);
    EXPECT_EQ(_GLOBAL_ascend, 28);
    EXPECT_EQ(_GLOBAL_haunt, 29);
    EXPECT_EQ(ss_getname(_GLOBAL_haunt), "vipwhup");
    EXPECT_EQ(_GLOBAL_xssspaceburial, 91);
    EXPECT_EQ(ss_getname(91), "xssspace_burial");
    EXPECT_NEAR(ss_getvol(_GLOBAL_ascend), 4500, 1e-3) << "the failed row still took its volume";
    std::filesystem::remove_all(std::string(QUORLS_BINARY_DIR) + "/sound-test-resources");
}

}  // namespace
