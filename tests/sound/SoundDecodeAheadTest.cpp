// The sound list decoded ahead on worker threads, or preloaded on a
// background thread before the bank opens, then loaded, against the list
// loaded one file after the other: the same ids, the same log lines in the
// same order, the same samples in every buffer, each buffer of its file's
// channels and rate, and a missing file failing the same way. OpenAL Soft's
// null output.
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
#include "harness/OwnPath.h"
#include "harness/SoundCounts.h"

namespace {

struct Loaded {
    std::string log;
    std::vector<double> ids;
    std::vector<std::vector<int16_t>> samples;  // per sound, its buffer's samples
    size_t entriesAtOpen = 0;                   // files the bank held when ss_init returned
    size_t decodedInPlace = 0;                  // loaded, those decoded straight into buffers
    bool mapsBuffers = false;                   // the library can map buffers
    std::vector<std::string> wrongFormats;      // buffers not of their file's channels and rate
};

// An entry's samples: its own, or, where the preload decoded them into the
// OpenAL buffer itself, read back from the buffer.
std::vector<int16_t> samplesOf(const ALBuffer& entry) {
    if (!entry.samples.empty()) return entry.samples;
    using Map = void*(AL_APIENTRY*)(ALuint, ALsizei, ALsizei, unsigned int);
    using Unmap = void(AL_APIENTRY*)(ALuint);
    const auto map = reinterpret_cast<Map>(alGetProcAddress("alMapBufferSOFT"));
    const auto unmap = reinterpret_cast<Unmap>(alGetProcAddress("alUnmapBufferSOFT"));
    ALint bytes = 0;
    alGetBufferi(entry.buffer, AL_SIZE, &bytes);
    if (!map || !unmap || bytes <= 0) return {};
    // Read, while a source holds the buffer.
    const auto* at = static_cast<const int16_t*>(map(entry.buffer, 0, bytes, 0x1 | 0x4));
    if (!at) return {};
    std::vector<int16_t> samples(at, at + size_t(bytes) / sizeof(int16_t));
    unmap(entry.buffer);
    return samples;
}

// PreloadedThenDecodedAhead is the game's own: the desktop preloads the list,
// the loading scene opens the bank and loads the list decoded ahead.
enum class Way {
    OneAfterTheOther,
    DecodedAhead,
    Preloaded,
    PreloadedThenDecodedAhead,
    PreloadedThenUnloaded
};

bool preloads(Way way) { return way != Way::OneAfterTheOther && way != Way::DecodedAhead; }

// The list plus a missing file, loaded one of those ways.
Loaded loadList(Way way) {
    const std::string resources = QUORLS_RESOURCES_DIR;
    std::vector<std::string> paths;
    for (const SoundListRow& row : soundListRows()) paths.push_back(resources + "/" + row.file);
    paths.push_back(resources + "/SOUNDS/not_there.ogg");

    const std::string logPath = harness::ownBuildPath("sound-decode-ahead") + ".log";
    std::fflush(stdout);
    const int saved = dup(1);
    const int file = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, 1);
    close(file);

    Loaded out;
    if (preloads(way)) ss_preload(paths);
    // Unloading while the preload may still run waits for it and drops it.
    if (way == Way::PreloadedThenUnloaded) ss_unload();
    ss_init();
    out.entriesAtOpen = mapo.size();
    out.mapsBuffers =
        alIsExtensionPresent("AL_SOFTX_map_buffer") || alIsExtensionPresent("AL_SOFT_map_buffer");
    if (way == Way::DecodedAhead || way == Way::PreloadedThenDecodedAhead) ss_decode_ahead(paths);
    for (const SoundListRow& row : soundListRows()) {
        loadSoundListRow(row, resources + "/" + row.file);
        out.ids.push_back(*row.global);
    }
    out.ids.push_back(ss_loadsound(paths.back()));
    for (const auto& entry : mapo)
        out.decodedInPlace += entry.second->buffer && entry.second->samples.empty();
    for (const auto& entry : mapo) {
        if (!entry.second->buffer) continue;
        ALint channels = 0, rate = 0;
        alGetBufferi(entry.second->buffer, AL_CHANNELS, &channels);
        alGetBufferi(entry.second->buffer, AL_FREQUENCY, &rate);
        if (channels != entry.second->channels || rate != entry.second->rate)
            out.wrongFormats.push_back(entry.first + ": " + std::to_string(channels) +
                                       " channels at " + std::to_string(rate) + " Hz");
    }
    for (const QuorlsSound& sound : sounds) {
        ALint buffer = 0;
        alGetSourcei(sound.source, AL_BUFFER, &buffer);
        std::vector<int16_t> samples;
        for (const auto& entry : mapo)
            if (ALint(entry.second->buffer) == buffer && buffer != 0)
                samples = samplesOf(*entry.second);
        out.samples.push_back(samples);
    }
    ss_unload();

    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    {
        std::ifstream in(logPath);
        out.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(logPath.c_str());
    // The sources' running count is the process's, not the list's.
    out.log = std::regex_replace(out.log, std::regex(" / [0-9]+\n"), "\n");
    return out;
}

TEST(SoundDecodeAhead, SameIdsLinesAndSamplesAsOneAfterTheOther) {
    const Loaded plain = loadList(Way::OneAfterTheOther);
    EXPECT_EQ(plain.ids.back(), -1) << "the missing file fails";
    EXPECT_NE(plain.log.find("failed to open OGG: "), std::string::npos);
    size_t filled = 0;
    for (const std::vector<int16_t>& samples : plain.samples) filled += samples.empty() ? 0 : 1;
    EXPECT_GE(filled, 90u);
    EXPECT_EQ(plain.wrongFormats, std::vector<std::string>());

    // The game's own way right after another preload: a preload taken whole
    // leaves the next one to be taken as well.
    for (Way way : {Way::DecodedAhead, Way::Preloaded, Way::PreloadedThenDecodedAhead,
                    Way::PreloadedThenUnloaded}) {
        SCOPED_TRACE(int(way));
        const Loaded other = loadList(way);
        // The bank opens on the preload's device before the decode is handed over,
        // at the first load.
        EXPECT_EQ(other.entriesAtOpen, 0u);
        // Where OpenAL Soft maps buffers, the preload's files (all of them exist) skip
        // the copy, also where the list is then decoded ahead.
        const bool preloadTaken = way == Way::Preloaded || way == Way::PreloadedThenDecodedAhead;
        EXPECT_EQ(other.decodedInPlace, preloadTaken && other.mapsBuffers ? SOUND_FILE_COUNT : 0u);
        EXPECT_EQ(other.ids, plain.ids);
        EXPECT_EQ(other.log, plain.log);
        EXPECT_EQ(other.wrongFormats, std::vector<std::string>())
            << "the channels and rate of each file";
        ASSERT_EQ(other.samples.size(), plain.samples.size());
        for (size_t i = 0; i < plain.samples.size(); ++i)
            EXPECT_EQ(other.samples[i], plain.samples[i]) << i;
    }
}

// A list of a single file is decoded, ahead or preloaded, as a longer one is.
TEST(SoundDecodeAhead, AListOfOneFileIsDecodedToo) {
    const std::string path = std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/tak.ogg";
    for (const bool preloaded : {false, true}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "decoded ahead");
        testing::internal::CaptureStdout();
        if (preloaded) ss_preload({path});
        ss_init();
        if (!preloaded) ss_decode_ahead({path});
        const double id = ss_loadsound(path);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(id, 0);
        EXPECT_NE(log.find("NEW BUFFER: " + path + "\n"), std::string::npos);
        EXPECT_GT(sounds[0].seconds, 0.0);
        ALint bytes = 0;
        alGetBufferi(mapo[path]->buffer, AL_SIZE, &bytes);
        EXPECT_GT(bytes, 0);
        ss_unload();
    }
}

// An unload drops a preload whole: the next preload is the bank's, and the
// files of the one unloaded come back only when loaded again.
TEST(SoundDecodeAhead, AnUnloadedPreloadLeavesTheNextOneItsOwn) {
    const std::string first = std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/tak.ogg";
    const std::string second = std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/klshk.ogg";
    testing::internal::CaptureStdout();
    ss_preload({first});
    ss_unload();
    ss_preload({second});
    ss_init();
    const bool mapsBuffers =
        alIsExtensionPresent("AL_SOFTX_map_buffer") || alIsExtensionPresent("AL_SOFT_map_buffer");
    const double id = ss_loadsound(second);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(id, 0);
    EXPECT_EQ(mapo.count(first), 0u) << "the unloaded preload's file";
    ASSERT_EQ(mapo.count(second), 1u);
    const ALBuffer& entry = *mapo[second];
    EXPECT_NE(entry.buffer, 0u);
    // Decoded by the second preload straight into its buffer, where the library maps buffers.
    EXPECT_EQ(entry.samples.empty(), mapsBuffers);
    ss_unload();
}

}  // namespace
