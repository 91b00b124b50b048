// Deterministic mono synthesis at 44100 Hz: layered oscillators with
// envelopes, sweeps, filters and repeats, loop folding, peak mastering and
// 16-bit WAV files. Integer-seeded noise, no clock and no dither, so the same
// manifest always renders the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Manifest.h"

namespace soundmaker {

constexpr int kRate = 44100;
using Pcm = std::vector<float>;

// Small xorshift generator; every sound seeds its own from its name.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float bipolar() { return float(next() >> 8) / float(1 << 23) - 1.0f; }
    int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }
};

uint32_t hashName(const std::string& text);

// Adds one layer (keys: wave f at dur a r gain lp hp vib trem rep gap rise
// duty crush) into out, growing it as needed.
void renderLayer(const Keys& layer, Noise& noise, Pcm& out);

// Makes a buffer loop without a click: renders are one crossfade longer than
// the loop, and the overhang is blended into the start.
void foldLoop(Pcm& pcm, size_t loopLength, size_t fade);

void fadeEdges(Pcm& pcm, double inSeconds, double outSeconds);
void normalizePeak(Pcm& pcm, double peak);
double peakOf(const Pcm& pcm);

bool writeWav(const std::string& path, const Pcm& pcm);
bool readWav(const std::string& path, Pcm& pcm, int& rate);

}  // namespace soundmaker
