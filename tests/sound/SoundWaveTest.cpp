// Real mixing through OpenAL Soft's wave-file output (mono float samples,
// no limiter, set in the test's config file): a generated sound reaches the
// file, and music at volume 15000 is mixed 1.5 times as loud as at 10000.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "QuorlsSound.h"
#include "harness/OwnPath.h"

namespace {

// Float samples of a WAV file written by the wave backend (the first channel).
std::vector<float> readFloatWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    int channels = 1, bits = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        uint32_t size;
        std::memcpy(&size, &data[at + 4], 4);
        if (!std::memcmp(&data[at], "fmt ", 4)) {
            uint16_t c, b;
            std::memcpy(&c, &data[at + 10], 2);
            std::memcpy(&b, &data[at + 22], 2);
            channels = c;
            bits = b;
        } else if (!std::memcmp(&data[at], "data", 4)) {
            if (bits != 32) return out;
            // The backend may leave the data size open; take what is there.
            const size_t end = data.size();
            for (size_t i = at + 8; i + 4 * channels <= end; i += 4 * channels) {
                float s;
                std::memcpy(&s, &data[i], 4);
                out.push_back(s);
            }
            return out;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The mixer runs on its own clock, as fast as the machine lets it: the two
// waits below (10 s at the most) are for what it has done.
// Until it has played `seconds` of the sound.
bool waitUntilPlayed(double id, float seconds) {
    for (int i = 0; i < 10000; ++i) {
        ALfloat at = 0;
        alGetSourcef(sounds[size_t(id)].source, AL_SEC_OFFSET, &at);
        if (at >= seconds) return true;
        sleepMs(1);
    }
    return false;
}

// Until the file holds `seconds` more of mono float samples than now.
bool waitUntilWritten(const std::string& file, double seconds) {
    std::error_code unread;
    const uintmax_t from = std::filesystem::file_size(file, unread);
    if (unread) return false;
    const uintmax_t until = from + uintmax_t(seconds * 44100) * sizeof(float);
    for (int i = 0; i < 10000; ++i) {
        if (std::filesystem::file_size(file, unread) >= until && !unread) return true;
        sleepMs(1);
    }
    return false;
}

// Start and end of each stretch of sound, split where 0.1 s or more is silent.
std::vector<std::pair<size_t, size_t>> bursts(const std::vector<float>& pcm) {
    std::vector<std::pair<size_t, size_t>> found;
    const size_t gap = 4410;
    size_t quiet = gap;
    for (size_t i = 0; i < pcm.size(); ++i) {
        if (std::fabs(pcm[i]) < 1e-5f) {
            ++quiet;
            continue;
        }
        if (quiet >= gap) found.push_back({i, i});
        found.back().second = i + 1;
        quiet = 0;
    }
    return found;
}

float peakOver(const std::vector<float>& pcm, size_t from, size_t length) {
    float peak = 0;
    for (size_t i = from; i < std::min(pcm.size(), from + length); ++i)
        peak = std::max(peak, std::fabs(pcm[i]));
    return peak;
}

// Loaded by the bank itself, or preloaded, which decodes into the buffer in place.
// The mixer writes to a file of this process's own, where other runs of the
// test (the mutation check's side by side) write theirs: the test's config
// file with its own output file, read when the library first opens a device.
class WaveOutput : public testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        const char* shared = std::getenv("ALSOFT_CONF");
        ASSERT_NE(shared, nullptr) << "the test's config file";
        std::ifstream in(shared);
        std::string conf, line;
        while (std::getline(in, line))
            conf += (line.rfind("file = ", 0) == 0 ? "file = " + file() : line) + "\n";
        std::ofstream(ownConf()) << conf;
        setenv("ALSOFT_CONF", ownConf().c_str(), 1);
    }
    static void TearDownTestSuite() {
        std::remove(ownConf().c_str());
        std::remove(file().c_str());
    }
    static std::string ownConf() { return harness::ownBuildPath("sound-wave-test") + ".conf"; }
    static std::string file() { return harness::ownBuildPath("sound-wave-test") + ".wav"; }
};

TEST_P(WaveOutput, GeneratedMusicIsMixedAboveFullGain) {
    const std::string file = WaveOutput::file();
    const std::string track = std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/no_disguise.ogg";
    std::remove(file.c_str());
    if (GetParam()) ss_preload({track});
    ASSERT_EQ(ss_init(), 1);
    const double music = ss_loadmusic(track);
    ASSERT_EQ(music, 0);

    // Two bursts of the track's first 0.5 s, apart by 0.3 s of silence, less
    // what the mixer holds back before it writes: over the 0.1 s that splits them.
    ss_setvol(music, 10000);
    ss_playsound(music);
    ASSERT_TRUE(waitUntilPlayed(music, 0.5f));
    ss_stopsound(music);
    ASSERT_TRUE(waitUntilWritten(file, 0.3));
    ss_setvol(music, 15000);
    ss_playsound(music);
    ASSERT_TRUE(waitUntilPlayed(music, 0.5f));
    ss_stopsound(music);
    ss_unload();  // closes the device, which finishes the file

    const std::vector<float> pcm = readFloatWav(file);
    ASSERT_GT(pcm.size(), 44100u) << "the mixer wrote " << pcm.size() << " samples";
    const auto found = bursts(pcm);
    ASSERT_EQ(found.size(), 2u) << "two plays, apart by silence";
    // Both plays start at the track's beginning: compare the same stretch of it.
    const size_t window = std::min(
        {found[0].second - found[0].first, found[1].second - found[1].first, size_t(44100 / 4)});
    ASSERT_GT(window, 44100u / 10);
    const float first = peakOver(pcm, found[0].first, window);
    const float second = peakOver(pcm, found[1].first, window);
    ASSERT_GT(first, 0.05f) << "the sound is heard";
    EXPECT_NEAR(second / first, 1.5f, 0.02f);
    EXPECT_LT(second, 1.0f) << "music at 15000 does not clip";
}

INSTANTIATE_TEST_SUITE_P(LoadedOrPreloaded, WaveOutput, testing::Bool());

}  // namespace
