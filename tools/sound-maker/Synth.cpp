// Deterministic mono synthesis (see Synth.h).
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace soundmaker {

// Builds sounds from layers of keys, and holds the finishing and WAV steps around them.
// renderLayer parses its keys once, then takes each sample through oscillator, crush, low-pass,
// high-pass and envelope in that order and adds it to the buffer, so several layers mix and the
// buffer grows as needed. Folding a loop, fading the edges and setting the peak work in place on
// finished samples. The WAV pair converts between floats and 16-bit integers.
static const double kTwoPi = 6.283185307179586;

// FNV-1a over the bytes, with the product wrapping at 32 bits. The unsigned char keeps bytes above
// 127 the same on platforms where char is signed.
uint32_t hashName(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// "300" or "300>2400": a start and an end value.
static void parseRange(const std::string& text, double fallback, double& from, double& to) {
    if (text.empty()) {
        from = to = fallback;
        return;
    }
    size_t arrow = text.find('>');
    // The parse stops at the '>', so "300>2400" gives 300 here and 2400 below.
    from = std::strtod(text.c_str(), nullptr);
    to = arrow == std::string::npos ? from : std::strtod(text.c_str() + arrow + 1, nullptr);
}

// "rate,depth"
static void parsePair(const std::string& text, double& a, double& b) {
    a = b = 0;
    if (text.empty()) return;
    a = std::strtod(text.c_str(), nullptr);
    size_t comma = text.find(',');
    if (comma != std::string::npos) b = std::strtod(text.c_str() + comma + 1, nullptr);
}

// Moves by equal ratios, which the ear hears as an even glide: halfway from 300 to 2400 is about
// 849, where the linear path gives 1350. A ratio needs two positive ends, so other ranges go
// linearly.
static double sweep(double from, double to, double t, bool linear) {
    if (linear || from <= 0 || to <= 0) return from + (to - from) * t;
    return from * std::pow(to / from, t);
}

void renderLayer(const Keys& layer, Noise& noise, Pcm& out) {
    const std::string wave = keyString(layer, "wave", "sine");
    double f0, f1, lp0, lp1, hp0, hp1;
    parseRange(keyString(layer, "f"), 440, f0, f1);
    parseRange(keyString(layer, "lp"), 0, lp0, lp1);
    parseRange(keyString(layer, "hp"), 0, hp0, hp1);
    double vibRate, vibDepth, tremRate, tremDepth;
    parsePair(keyString(layer, "vib"), vibRate, vibDepth);
    parsePair(keyString(layer, "trem"), tremRate, tremDepth);
    const bool linear = keyString(layer, "curve") == "lin";
    const double at = keyNumber(layer, "at", 0);
    const double dur = keyNumber(layer, "dur", 0.1);
    const double attack = keyNumber(layer, "a", 0.002);
    const double release = keyNumber(layer, "r", 0.02);
    const double gain = keyNumber(layer, "gain", 0.5);
    const double duty = keyNumber(layer, "duty", 0.5);
    const double crush = keyNumber(layer, "crush", 0);
    const int repeats = std::max(1, int(keyNumber(layer, "rep", 1)));
    const double gap = keyNumber(layer, "gap", dur);
    const double rise = keyNumber(layer, "rise", 0);    // semitones per repeat
    const double fade = keyNumber(layer, "fade", 1.0);  // gain factor per repeat

    const size_t length = size_t(dur * kRate);
    for (int k = 0; k < repeats; ++k) {
        // Computed from k each time, so rounding does not add up over the repeats. A gap shorter
        // than dur makes them overlap and mix.
        const size_t start = size_t((at + k * gap) * kRate);
        if (out.size() < start + length) out.resize(start + length, 0.0f);
        const double transpose = std::pow(2.0, rise * k / 12.0);
        const double repGain = gain * std::pow(fade, k);
        double phase = 0, held = 0, crushHeld = 0, lowState = 0, highState = 0;
        // Starts full so that the first sample is taken at once instead of a held zero.
        double crushPhase = 1;
        for (size_t i = 0; i < length; ++i) {
            const double t = double(i) / kRate;
            const double u = length > 1 ? double(i) / double(length - 1) : 0;
            double f = sweep(f0, f1, u, linear) * transpose;
            if (vibDepth != 0) f *= std::pow(2.0, vibDepth * std::sin(kTwoPi * vibRate * t) / 12.0);
            phase += f / kRate;
            phase -= std::floor(phase);
            double s;
            if (wave == "square")
                s = phase < 0.5 ? 1 : -1;
            else if (wave == "pulse")
                s = phase < duty ? 1 : -1;
            else if (wave == "saw")
                s = 2 * phase - 1;
            else if (wave == "tri")
                s = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
            else if (wave == "noise") {
                // Sample-and-hold noise: f sets how often a new value is drawn.
                if (phase < f / kRate || f >= kRate) held = noise.bipolar();
                // A new value is drawn when the phase has just wrapped. Until the first wrap held
                // is 0, so a low f starts with a short silence.
                s = held;
            } else
                s = std::sin(kTwoPi * phase);
            if (crush > 0) {
                crushPhase += crush / kRate;
                if (crushPhase >= 1) {
                    crushPhase -= std::floor(crushPhase);
                    crushHeld = s;
                }
                s = crushHeld;
            }
            // The start value alone switches the filter on, so a range that begins at 0 leaves it
            // off.
            if (lp0 > 0) {
                double cut = sweep(lp0, lp1, u, false);
                double k1 = 1 - std::exp(-kTwoPi * cut / kRate);
                lowState += k1 * (s - lowState);
                s = lowState;
            }
            if (hp0 > 0) {
                double cut = sweep(hp0, hp1, u, false);
                double k1 = 1 - std::exp(-kTwoPi * cut / kRate);
                highState += k1 * (s - highState);
                s -= highState;
            }
            double env = 1;
            if (attack > 0 && t < attack) env = t / attack;
            const double left = dur - t;
            // The lower of attack and release wins where they overlap. With dur 0.1 and r 0.02 the
            // release begins at 0.08, and at 0.09 the level is one half.
            if (release > 0 && left < release) env = std::min(env, std::max(0.0, left / release));
            if (tremDepth != 0) env *= 1 - tremDepth * 0.5 * (1 - std::cos(kTwoPi * tremRate * t));
            out[start + i] += float(s * env * repGain);
        }
    }
}

// Crossfades the samples after loopLength into the start. The first sample becomes
// pcm[loopLength], the natural successor of the last one kept, so the seam has no jump. fade must
// not exceed loopLength, or the blend would read samples it has already changed.
void foldLoop(Pcm& pcm, size_t loopLength, size_t fade) {
    if (pcm.size() < loopLength + fade) pcm.resize(loopLength + fade, 0.0f);
    for (size_t i = 0; i < fade; ++i) {
        const double w = double(i) / double(fade);
        pcm[i] = float(pcm[i] * w + pcm[loopLength + i] * (1 - w));
    }
    pcm.resize(loopLength);
}

void fadeEdges(Pcm& pcm, double inSeconds, double outSeconds) {
    const size_t in = std::min(pcm.size(), size_t(inSeconds * kRate));
    const size_t out = std::min(pcm.size(), size_t(outSeconds * kRate));
    for (size_t i = 0; i < in; ++i) pcm[i] *= float(double(i) / double(in));
    for (size_t i = 0; i < out; ++i) pcm[pcm.size() - 1 - i] *= float(double(i) / double(out));
}

double peakOf(const Pcm& pcm) {
    double peak = 0;
    for (float s : pcm) peak = std::max(peak, double(std::fabs(s)));
    return peak;
}

void normalizePeak(Pcm& pcm, double peak) {
    const double now = peakOf(pcm);
    // Silence and an empty buffer stay as they are, which also avoids dividing by zero.
    if (now <= 0) return;
    const float scale = float(peak / now);
    for (float& s : pcm) s *= scale;
}

static void put16(std::FILE* f, uint16_t v) {
    std::fputc(v & 0xFF, f);
    std::fputc(v >> 8, f);
}
static void put32(std::FILE* f, uint32_t v) {
    put16(f, v & 0xFFFF);
    put16(f, v >> 16);
}

bool writeWav(const std::string& path, const Pcm& pcm) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t bytes = uint32_t(pcm.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
    put32(f, 36 + bytes);
    std::fwrite("WAVE", 1, 4, f);
    std::fwrite("fmt ", 1, 4, f);
    put32(f, 16);
    put16(f, 1);
    put16(f, 1);
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    for (float s : pcm) {
        // Clamping comes first because a louder sample would not fit 16 bits. Full scale maps to
        // 32767 and -32767.
        long v = std::lround(std::max(-1.0f, std::min(1.0f, s)) * 32767.0f);
        put16(f, uint16_t(int16_t(v)));
    }
    return std::fclose(f) == 0;
}

// Reads a 16-bit PCM WAV (mono, or the first channel of several).
bool readWav(const std::string& path, Pcm& pcm, int& rate) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<unsigned char> data;
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        data.insert(data.end(), chunk, chunk + n);
    std::fclose(f);
    auto u16 = [&](size_t at) { return uint32_t(data[at] | (data[at + 1] << 8)); };
    auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) || std::memcmp(&data[8], "WAVE", 4))
        return false;
    int channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        uint32_t size = u32(at + 4);
        size_t body = at + 8;
        if (!std::memcmp(&data[at], "fmt ", 4) && body + 16 <= data.size()) {
            channels = int(u16(body + 2));
            rate = int(u32(body + 4));
            bits = int(u16(body + 14));
        } else if (!std::memcmp(&data[at], "data", 4)) {
            // bits is still 0 if no format chunk came first, so such a file is refused here.
            if (bits != 16 || channels < 1) return false;
            // A data size that runs past the end of the file is cut to what was read.
            size_t end = std::min(data.size(), body + size);
            pcm.clear();
            // Steps over whole frames and reads the first channel: 4 bytes at a time for stereo. A
            // value of 16384 becomes 0.5.
            for (size_t i = body; i + 2 * channels <= end; i += 2 * channels)
                pcm.push_back(float(int16_t(u16(i))) / 32768.0f);
            return true;
        }
        // Chunks are padded to even length, so one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace soundmaker
