// The generated sound files: every file of the sound list exists and
// decodes at 44100 Hz; loops are non-empty and join without a jump; twins
// match in length; words fit the time the game gives them; music keeps
// headroom for a gain of 1.5; a second run of the maker gives the same bytes,
// also for a user whose folders hold nothing yet; a row it cannot render
// fails the run and leaves no file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "QuorlsSound.h"
#include "SoundList.h"
#include "harness/OwnPath.h"
#include "harness/SoundCounts.h"

namespace {

const std::string kSounds = std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/";

struct Decoded {
    int channels = 0, rate = 0;
    std::vector<short> pcm;
};

Decoded decode(const std::string& name) {
    Decoded d;
    short* out = nullptr;
    const int frames =
        stb_vorbis_decode_filename((kSounds + name + ".ogg").c_str(), &d.channels, &d.rate, &out);
    if (frames > 0) d.pcm.assign(out, out + size_t(frames) * size_t(d.channels));
    std::free(out);
    return d;
}

// name -> keys of its manifest row ("kind" holds the kind).
std::map<std::string, std::map<std::string, std::string>> readManifest() {
    std::map<std::string, std::map<std::string, std::string>> rows;
    std::ifstream in(std::string(QUORLS_SOURCE_DIR) + "/data/sounds/manifest.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line[0] == ' ') continue;
        std::istringstream words(line);
        std::string name, kind, word;
        words >> name >> kind;
        rows[name]["kind"] = kind;
        while (words >> word && word != "|") {
            const size_t eq = word.find('=');
            if (eq != std::string::npos) rows[name][word.substr(0, eq)] = word.substr(eq + 1);
        }
    }
    return rows;
}

TEST(SoundData, EveryListedFileDecodesAt44100) {
    const auto manifest = readManifest();
    std::set<std::string> files;
    for (const SoundListRow& row : soundListRows()) files.insert(GetFilenameWithoutExtension(row.file));
    EXPECT_EQ(files.size(), SOUND_FILE_COUNT);
    EXPECT_EQ(manifest.size(), SOUND_FILE_COUNT);
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(manifest.count(name), 1u) << "the manifest makes every listed file";
        const Decoded d = decode(name);
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, 1);
        EXPECT_FALSE(d.pcm.empty());
    }
}

TEST(SoundData, LoopsJoinTwinsMatchWordsFit) {
    const auto manifest = readManifest();
    for (const auto& entry : manifest) {
        const std::string& name = entry.first;
        const auto& keys = entry.second;
        SCOPED_TRACE(name);
        const Decoded d = decode(name);
        ASSERT_FALSE(d.pcm.empty());
        const bool music = keys.at("kind") == "music";
        if (music || keys.count("loop")) {
            // The wrap from the last sample to the first is no bigger a step than the sound takes
            // inside.
            int largest = 0;
            for (size_t i = 1; i < d.pcm.size(); ++i)
                largest = std::max(largest, std::abs(d.pcm[i] - d.pcm[i - 1]));
            EXPECT_LE(std::abs(d.pcm.front() - d.pcm.back()), largest);
            EXPECT_GT(largest, 0) << "a loop is not silence";
        }
        if (music) {
            int peak = 0;
            for (short s : d.pcm) peak = std::max(peak, std::abs(int(s)));
            EXPECT_LT(peak * 1.5, 32767.0) << "no clipping at volume 15000";
            if (name[0] == 'x') {
                const Decoded plain = decode(name.substr(1));
                EXPECT_EQ(d.pcm.size(), plain.pcm.size()) << "twins are the same length";
                EXPECT_EQ(keys.at("twin"), name.substr(1));
            }
        }
        if (keys.count("max")) {
            const double seconds = double(d.pcm.size()) / d.rate;
            EXPECT_LT(seconds, std::atof(keys.at("max").c_str())) << "the word fits its time";
            EXPECT_GT(seconds, 0.05);
        }
    }
}

// The loudest sample of pcm[from, to).
int loudest(const std::vector<short>& pcm, size_t from, size_t to) {
    int most = 0;
    for (size_t i = from; i < to; ++i) most = std::max(most, std::abs(int(pcm[i])));
    return most;
}

// How each shipped file ends. A one-shot (a row without loop=, not music)
// ends in silence: its last 2 ms under 1 % of its peak; a sound still
// sounding as its file ends is faded out instead, its last 2 ms under 40 %
// of the loudest of the 8 ms before them (a cut, or a fade of a millisecond,
// leaves them about as loud as those). A loop (loop=, or music) joins its
// end to its start with a step at most twice the largest between
// neighbouring samples in the 2 ms on either side of the join.
TEST(SoundData, OneShotsEndQuietAndLoopsJoinTheirStart) {
    const size_t twoMs = 88, eightMs = 353;  // samples at 44100 Hz
    int oneShots = 0, loops = 0;
    for (const auto& entry : readManifest()) {
        const std::string& name = entry.first;
        SCOPED_TRACE(name);
        const Decoded d = decode(name);
        ASSERT_EQ(d.rate, 44100);
        ASSERT_GT(d.pcm.size(), twoMs + eightMs);
        const std::vector<short>& pcm = d.pcm;
        const size_t n = pcm.size();
        const int peak = loudest(pcm, 0, n);
        ASSERT_GT(peak, 0);
        if (entry.second.count("loop") || entry.second.at("kind") == "music") {
            int nearJoin = 0;
            for (size_t i = 1; i < twoMs; ++i)
                nearJoin = std::max({nearJoin, std::abs(pcm[i] - pcm[i - 1]),
                                     std::abs(pcm[n - i] - pcm[n - i - 1])});
            EXPECT_LE(std::abs(pcm.front() - pcm.back()), 2 * nearJoin)
                << "the loop jumps where it starts again";
            ++loops;
            continue;
        }
        const int last = loudest(pcm, n - twoMs, n);
        const int before = loudest(pcm, n - twoMs - eightMs, n - twoMs);
        if (last * 100 >= peak) {
            EXPECT_LT(last * 100, 40 * before)
                << "its last 2 ms reach " << 100.0 * last / peak << " % of its peak and "
                << 100.0 * last / before << " % of the 8 ms before: cut, not faded";
        }
        ++oneShots;
    }
    EXPECT_GT(oneShots, 0);
    EXPECT_GT(loops, 0);
}

TEST(SoundData, SecondRunMakesTheSameBytes) {
    namespace fs = std::filesystem;
    const fs::path again = harness::ownBuildPath("sound-data-test-again");
    fs::remove_all(again);
    const std::string command = std::string("\"") + SOUND_MAKER + "\" \"" + QUORLS_SOURCE_DIR +
                                "/data/sounds/manifest.txt\" \"" + (again / "out").string() +
                                "\" \"" + (again / "work").string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    int compared = 0;
    for (const auto& file : fs::directory_iterator(again / "out")) {
        SCOPED_TRACE(file.path().filename().string());
        EXPECT_EQ(bytes(file.path()), bytes(kSounds + file.path().filename().string()));
        ++compared;
    }
    EXPECT_EQ(size_t(compared), SOUND_FILE_COUNT);
    fs::remove_all(again);
}

// Voice variants with breath noise draw from the random sequence that a sound
// server's client also drew from when it had to make its runtime folder, as
// for a user whose HOME holds nothing yet: each such word alone, in a new HOME.
TEST(SoundData, BreathyWordsDoNotDependOnTheUsersFolders) {
    namespace fs = std::filesystem;
    const fs::path again = harness::ownBuildPath("sound-data-test-home");
    int compared = 0;
    for (const auto& entry : readManifest()) {
        const auto voice = entry.second.find("voice");
        if (entry.second.at("kind") != "voice" || voice == entry.second.end() ||
            voice->second.find('+') == std::string::npos)
            continue;
        SCOPED_TRACE(entry.first);
        fs::remove_all(again);
        const std::string command = "HOME=\"" + (again / "home").string() + "\" \"" + SOUND_MAKER +
                                    "\" \"" + QUORLS_SOURCE_DIR + "/data/sounds/manifest.txt\" \"" +
                                    (again / "out").string() + "\" \"" + (again / "work").string() +
                                    "\" " + entry.first + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream made(again / "out" / (entry.first + ".ogg"), std::ios::binary);
        std::ifstream built(kSounds + entry.first + ".ogg", std::ios::binary);
        EXPECT_EQ(
            std::string((std::istreambuf_iterator<char>(made)), std::istreambuf_iterator<char>()),
            std::string((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>()));
        ++compared;
    }
    EXPECT_GE(compared, 1);
    fs::remove_all(again);
}

// A row that cannot be rendered fails the run with its one line and leaves
// no file of it, while the rows beside it are still made.
TEST(SoundData, ARowThatCannotBeRenderedFailsTheRunAndLeavesNoFile) {
    namespace fs = std::filesystem;
    const fs::path dir = harness::ownBuildPath("sound-data-test-broken");
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream manifest(dir / "manifest.txt");
        manifest << "broken   music tempo=104 bars=1 key=62 mode=nowhere seed=1\n"
                 << "fine     fx len=0.1 | wave=sine f=440 dur=0.1\n";
    }
    const std::string command = std::string("\"") + SOUND_MAKER + "\" \"" +
                                (dir / "manifest.txt").string() + "\" \"" + (dir / "out").string() +
                                "\" \"" + (dir / "work").string() + "\" > /dev/null 2> \"" +
                                (dir / "errors.txt").string() + "\"";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(dir / "errors.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              "broken: unknown mode\nsound-maker: 1 sound(s) failed\n");
    EXPECT_FALSE(fs::exists(dir / "out" / "broken.ogg"));
    EXPECT_FALSE(fs::exists(dir / "out" / "broken.ogg.part"));
    EXPECT_TRUE(fs::exists(dir / "out" / "fine.ogg"));
    fs::remove_all(dir);
}

}  // namespace
