// The sound bank with no audio device (OpenAL Soft offered no driver):
// ss_init says so, and every call keeps the bank's books without playing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuorlsSound.h"
#include "SoundIdsHums.h"
#include "SoundIdsMusic.h"
#include "SoundIdsTraversal.h"
#include "SoundList.h"
#include "harness/SoundCounts.h"

namespace {

TEST(SilentBank, RunsWithoutADevice) {
    // A preload finds no device either, and the bank opens as it would without one.
    std::vector<std::string> paths;
    for (const SoundListRow& row : soundListRows())
        paths.push_back(std::string(QUORLS_RESOURCES_DIR) + "/" + row.file);
    ss_preload(paths);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ss_init(), 0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ss_init(): no audio device, the game runs silent\n"), std::string::npos);
    EXPECT_EQ(quorls_device, nullptr);

    // The preload held nothing the bank could take: each of the 82 files is
    // loaded new once, and the ten rows that share a file find it.
    testing::internal::CaptureStdout();
    loadSoundList(QUORLS_RESOURCES_DIR);
    const std::string loads = testing::internal::GetCapturedStdout();
    const auto count = [&](const std::string& what) {
        int n = 0;
        for (size_t at = loads.find(what); at != std::string::npos; at = loads.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(size_t(count("NEW BUFFER: ")), SOUND_FILE_COUNT);
    EXPECT_EQ(size_t(count("OLD BUFFER: ")), SOUND_COUNT - SOUND_FILE_COUNT);
    EXPECT_EQ(size_t(ss_getnextsoundid()), SOUND_COUNT);
    EXPECT_EQ(_GLOBAL_xssspaceburial, 91);
    EXPECT_EQ(ss_getname(_GLOBAL_strangeclimes), "strange_climes");
    EXPECT_NEAR(ss_getvol(_GLOBAL_walk), 4250.00011920929, 1e-9);
    EXPECT_EQ(ss_getvol(_GLOBAL_strangeclimes), 15000);
    EXPECT_EQ(_GLOBAL_walkFreq, 44100);
    EXPECT_EQ(ss_setfreq(_GLOBAL_walk, 1000), 1);
    EXPECT_EQ(ss_getfreq(_GLOBAL_walk), 1000.0000610351562);

    testing::internal::CaptureStdout();
    EXPECT_EQ(ss_playsound(_GLOBAL_walk), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ss_playsound(3) = ah;\n")
        << "nothing to play, and no error of the library's";
    EXPECT_EQ(ss_loopsound(_GLOBAL_hum1), 1);
    EXPECT_EQ(ss_isplaying(_GLOBAL_walk), 0);
    EXPECT_EQ(ss_islooping(_GLOBAL_hum1), 0);
    EXPECT_EQ(ss_stopall(), 0);
    EXPECT_EQ(ss_playsound(double(SOUND_COUNT)), -1);
    EXPECT_EQ(ss_loadsound(std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/none.ogg"), -1)
        << "a missing file is still reported";
    unsigned char raw[4] = {128, 200, 128, 56};
    EXPECT_EQ(size_t(ss_loadsound(raw, 4)), SOUND_COUNT + 1);
    EXPECT_EQ(ss_unload(), 1);
    EXPECT_EQ(ss_getnextsoundid(), 0);
}

}  // namespace
