// The sound list decoded ahead on worker threads, then loaded, against the
// list loaded one file after the other: the same ids, the same log lines in
// the same order, the same samples in every buffer, and a missing file
// failing the same way. OpenAL Soft's null output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "QuorlsSound.h"
#include "SoundList.h"

namespace {

struct Loaded {
    std::string log;
    std::vector<double> ids;
    std::vector<std::vector<int16_t>> samples;  // per sound, its buffer's samples
};

// The list plus a missing file, loaded with or without decoding ahead.
Loaded loadList(bool ahead) {
    const std::string resources = QUORLS_RESOURCES_DIR;
    std::vector<std::string> paths;
    for (const SoundListRow& row : kSoundList) paths.push_back(resources + "/" + row.file);
    paths.push_back(resources + "/SOUNDS/not_there.ogg");

    const std::string logPath = std::string(QUORLS_BINARY_DIR) + "/sound-decode-ahead.log";
    std::fflush(stdout);
    const int saved = dup(1);
    const int file = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, 1);
    close(file);

    Loaded out;
    ss_init();
    if (ahead) ss_decode_ahead(paths);
    for (const SoundListRow& row : kSoundList) {
        loadSoundListRow(row, resources + "/" + row.file);
        out.ids.push_back(*row.global);
    }
    out.ids.push_back(ss_loadsound(paths.back()));
    for (const QuorlsSound& sound : sounds) {
        ALint buffer = 0;
        alGetSourcei(sound.source, AL_BUFFER, &buffer);
        std::vector<int16_t> samples;
        for (const auto& entry : mapo)
            if (ALint(entry.second->buffer) == buffer && buffer != 0) samples = entry.second->samples;
        out.samples.push_back(samples);
    }
    ss_unload();

    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::ifstream in(logPath);
    out.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The sources' running count is the process's, not the list's.
    out.log = std::regex_replace(out.log, std::regex(" / [0-9]+\n"), "\n");
    return out;
}

TEST(SoundDecodeAhead, SameIdsLinesAndSamplesAsOneAfterTheOther) {
    const Loaded plain = loadList(false);
    const Loaded ahead = loadList(true);
    EXPECT_EQ(ahead.ids, plain.ids);
    EXPECT_EQ(ahead.ids.back(), -1) << "the missing file fails";
    EXPECT_EQ(ahead.log, plain.log);
    EXPECT_NE(plain.log.find("failed to open OGG: "), std::string::npos);
    ASSERT_EQ(ahead.samples.size(), plain.samples.size());
    size_t filled = 0;
    for (size_t i = 0; i < plain.samples.size(); ++i) {
        EXPECT_EQ(ahead.samples[i], plain.samples[i]) << i;
        filled += plain.samples[i].empty() ? 0 : 1;
    }
    EXPECT_GE(filled, 90u);
}

}  // namespace
