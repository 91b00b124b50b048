// sound-maker: renders every sound file named in the sound manifest as a
// 44100 Hz mono Ogg Vorbis file. Effects are synthesised here, words are
// spoken by espeak-ng and shaped by sox, music is composed from a seed.
// Output is reproducible: no clock, seeded noise, no dither, oggenc runs
// with a fixed stream serial per file, and espeak-ng is kept off the sound
// server (see main).
// Usage: sound-maker MANIFEST OUTDIR WORKDIR [NAME...]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Composer.h"
#include "Manifest.h"
#include "Synth.h"
#include "Voice.h"

using namespace soundmaker;

static bool renderEffect(const ManifestRow& row, Pcm& pcm) {
    Noise noise(hashName(row.name));
    for (const Keys& layer : row.layers) renderLayer(layer, noise, pcm);
    const double len = row.num("len", 0);
    if (len > 0) pcm.resize(size_t(len * kRate), 0.0f);
    if (row.num("reverse", 0) != 0) std::reverse(pcm.begin(), pcm.end());
    return !pcm.empty();
}

static bool makeSound(const ManifestRow& row,
                      const std::map<std::string, const ManifestRow*>& byName,
                      const std::string& outDir, const std::string& workDir) {
    Pcm pcm;
    bool ok = false;
    double peak = 0.8;
    if (row.kind == "fx") {
        ok = renderEffect(row, pcm);
    } else if (row.kind == "voice") {
        ok = renderVoice(row, workDir, pcm);
    } else if (row.kind == "music") {
        const ManifestRow* composition = &row;
        const std::string twin = row.get("twin");
        if (!twin.empty()) {
            auto it = byName.find(twin);
            if (it == byName.end()) {
                std::fprintf(stderr, "%s: twin \"%s\" is not in the manifest\n", row.name.c_str(),
                             twin.c_str());
                return false;
            }
            composition = it->second;
        }
        ok = renderMusic(row, *composition, pcm);
        peak = 0.45;  // headroom for a gain of 1.5
    } else {
        std::fprintf(stderr, "%s: unknown kind \"%s\"\n", row.name.c_str(), row.kind.c_str());
        return false;
    }
    if (!ok) return false;

    // A loop is rendered one crossfade longer and folded; a one-shot gets soft edges.
    const double fold = row.num("loop", 0);
    if (fold > 0 && row.kind != "music") {
        const size_t fade = size_t(fold * kRate);
        const size_t length = pcm.size() > 2 * fade ? pcm.size() - fade : pcm.size() / 2;
        foldLoop(pcm, length, std::min(fade, length));
    } else if (row.kind != "music") {
        fadeEdges(pcm, 0.001, 0.008);
    }
    normalizePeak(pcm, row.num("peak", peak));

    const std::string wav = workDir + "/" + row.name + ".wav";
    const std::string part = outDir + "/" + row.name + ".ogg.part";
    const std::string ogg = outDir + "/" + row.name + ".ogg";
    if (!writeWav(wav, pcm)) {
        std::fprintf(stderr, "%s: cannot write %s\n", row.name.c_str(), wav.c_str());
        return false;
    }
    const std::string serial = std::to_string(hashName(row.name) & 0x7FFFFFFF);
    const std::string quality = row.kind == "music" ? "2" : "4";
    if (runProgram({"oggenc", "-Q", "-s", serial, "-q", quality, "-o", part, wav}) != 0 ||
        std::rename(part.c_str(), ogg.c_str()) != 0) {
        std::fprintf(stderr, "%s: oggenc failed\n", row.name.c_str());
        return false;
    }
    std::remove(wav.c_str());
    return true;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s MANIFEST OUTDIR WORKDIR [NAME...]\n", argv[0]);
        return 2;
    }
    // espeak-ng opens a sound device even when it writes a file. When the
    // PulseAudio client has to make a new runtime folder (new HOME, cleaned
    // /tmp, several first runs at once) it names it with rand(), the same
    // sequence the whisper voices' breath noise draws from, so the words
    // would change from run to run. A server address that cannot exist
    // makes the client give up before it looks for that folder.
    setenv("PULSE_SERVER", "unix:/nonexistent/sound-maker-needs-no-server", 1);

    std::vector<ManifestRow> rows;
    if (!readManifest(argv[1], rows)) return 1;
    const std::string outDir = argv[2], workDir = argv[3];
    std::error_code ignored;
    std::filesystem::create_directories(outDir, ignored);
    std::filesystem::create_directories(workDir, ignored);

    std::map<std::string, const ManifestRow*> byName;
    for (const ManifestRow& row : rows) {
        if (!byName.emplace(row.name, &row).second) {
            std::fprintf(stderr, "%s:%d: \"%s\" is listed twice\n", argv[1], row.line,
                         row.name.c_str());
            return 1;
        }
    }
    std::vector<const ManifestRow*> todo;
    if (argc > 4) {
        for (int i = 4; i < argc; ++i) {
            auto it = byName.find(argv[i]);
            if (it == byName.end()) {
                std::fprintf(stderr, "\"%s\" is not in the manifest\n", argv[i]);
                return 1;
            }
            todo.push_back(it->second);
        }
    } else {
        for (const ManifestRow& row : rows) todo.push_back(&row);
    }

    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < todo.size();)
                if (!makeSound(*todo[i], byName, outDir, workDir)) ++failures;
        });
    for (std::thread& w : workers) w.join();
    if (failures) {
        std::fprintf(stderr, "sound-maker: %d sound(s) failed\n", failures.load());
        return 1;
    }
    std::printf("sound-maker: %zu sound(s) in %s\n", todo.size(), outDir.c_str());
    return 0;
}
