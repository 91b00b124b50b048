// Start-up cost of the sound bank: opening the device and loading the whole
// sound list (92 sounds, 82 files decoded whole) one file after the other,
// and as the loading frame does it, decoded ahead on worker threads.
// Also the decode alone, without OpenAL. Log lines go to /dev/null meanwhile.
// Run: ALSOFT_DRIVERS=null build/sound_load_benchmark
#include <benchmark/benchmark.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "QuorlsSound.h"
#include "SoundList.h"

namespace {

// Sends standard output to /dev/null while it lives.
struct Quiet {
    int saved;
    Quiet() {
        std::fflush(stdout);
        saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~Quiet() {
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
    }
};

void BM_LoadWholeSoundList(benchmark::State& state) {
    for (auto _ : state) {
        Quiet quiet;
        ss_init();
        loadSoundList(QUORLS_RESOURCES_DIR);
        state.PauseTiming();
        ss_unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadWholeSoundList)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// As the loading frame does it now: the files decoded on worker threads
// first, then the list loaded in its order (buffers and log lines).
void BM_LoadWholeSoundListDecodedAhead(benchmark::State& state) {
    std::vector<std::string> paths;
    for (const SoundListRow& row : kSoundList) paths.push_back(std::string(QUORLS_RESOURCES_DIR) + "/" + row.file);
    for (auto _ : state) {
        Quiet quiet;
        ss_init();
        ss_decode_ahead(paths);
        loadSoundList(QUORLS_RESOURCES_DIR);
        state.PauseTiming();
        ss_unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadWholeSoundListDecodedAhead)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_DecodeAllFiles(benchmark::State& state) {
    std::set<std::string> files;
    for (const SoundListRow& row : kSoundList) files.insert(std::string(QUORLS_RESOURCES_DIR) + "/" + row.file);
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const std::string& file : files) {
            int channels = 0, rate = 0;
            short* out = nullptr;
            samples += size_t(std::max(0, stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &out)));
            std::free(out);
        }
    }
    state.counters["samples"] = double(samples);
}
BENCHMARK(BM_DecodeAllFiles)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
