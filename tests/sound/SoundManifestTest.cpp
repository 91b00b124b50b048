// Each built sound file measured against its own row of the sound manifest
// (data/sounds/manifest.txt), never against another run of the maker: the
// decoded file's length and peak, and for each synthesised row the pitch of
// its tonal layers (every wave but noise) at the start and at the end of the
// layer, where a sweep "a>b" starts at a and ends at b.
//
// What the rows say, as the manifest's header gives it:
// - an effect lasts until its last layer ends (at + dur, a repeated layer
//   (rep - 1) gaps later), or len seconds when given; a loop is one
//   crossfade shorter than what is rendered;
// - a word stays under its max seconds;
// - music lasts bars of four beats at its tempo (a twin: its composition's);
// - the loudest sample is the row's peak, 0.8 unless given, music 0.45;
// - a sweep moves evenly in pitch (curve=lin: evenly in hertz), a repeat
//   is rise semitones above the one before, vib swings the pitch by its
//   semitones.
// A pitch is read from the decoded samples as the strongest frequency near
// the expected one in a short window (a Hann window and a fine DFT), which
// must lie within the layer's own spread of it and stand out of the
// window's spectrum. Windows where another tonal layer sounds close to the
// expected pitch, where a noise layer three times as loud covers it, or that
// a loop's crossfade blends, are not read; the rows whose every tonal layer
// is drowned so are listed in the test's output.
#include <gtest/gtest.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness/SoundCounts.h"

namespace {

const std::string kSounds = std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/";
constexpr double kRate = 44100;
constexpr double kPi = 3.141592653589793;

using Keys = std::map<std::string, std::string>;

struct Row {
    std::string name, kind;
    Keys keys;
    std::vector<Keys> layers;
    int line = 0;
};

// Splits a manifest line into words; double quotes keep spaces in a value.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) out.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) out.push_back(word);
    return out;
}

std::vector<Row> readManifest() {
    std::vector<Row> rows;
    std::ifstream in(std::string(QUORLS_SOURCE_DIR) + "/data/sounds/manifest.txt");
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> w = words(line);
        if (w.size() < 2) continue;
        Row row;
        row.name = w[0];
        row.kind = w[1];
        row.line = number;
        Keys* keys = &row.keys;
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "|") {
                row.layers.emplace_back();
                keys = &row.layers.back();
                continue;
            }
            const size_t eq = w[i].find('=');
            if (eq != std::string::npos) (*keys)[w[i].substr(0, eq)] = w[i].substr(eq + 1);
        }
        rows.push_back(row);
    }
    return rows;
}

double number(const Keys& keys, const std::string& key, double fallback) {
    const auto it = keys.find(key);
    return it == keys.end() ? fallback : std::atof(it->second.c_str());
}
std::string text(const Keys& keys, const std::string& key, const std::string& fallback = "") {
    const auto it = keys.find(key);
    return it == keys.end() ? fallback : it->second;
}
// "300" or "300>2600"
void range(const std::string& value, double& from, double& to) {
    from = std::atof(value.c_str());
    const size_t arrow = value.find('>');
    to = arrow == std::string::npos ? from : std::atof(value.c_str() + arrow + 1);
}
// "rate,depth": the depth
double pairSecond(const std::string& value) {
    const size_t comma = value.find(',');
    return comma == std::string::npos ? 0 : std::atof(value.c_str() + comma + 1);
}

std::vector<float> decode(const std::string& name) {
    int channels = 0, rate = 0;
    short* out = nullptr;
    const int frames =
        stb_vorbis_decode_filename((kSounds + name + ".ogg").c_str(), &channels, &rate, &out);
    std::vector<float> pcm;
    for (int i = 0; i < frames && channels > 0; ++i)
        pcm.push_back(float(out[size_t(i) * size_t(channels)]) / 32768.0f);
    std::free(out);
    return pcm;
}

// One layer's timing and pitch as its keys give them.
struct Layer {
    std::string wave;
    double at, dur, gap, f0, f1, rise, vib, attack, release, gain, lp0, lp1, hp0, hp1;
    int repeats;
    bool linear;
    double start(int k) const { return at + k * gap; }
    double sweepAt(double from, double to, double t, int k) const {
        const double u = dur > 0 ? std::clamp((t - start(k)) / dur, 0.0, 1.0) : 0;
        return from <= 0 || to <= 0 ? from : from * std::pow(to / from, u);
    }
    // A noise layer three times as loud as the tone, holding new values often enough
    // and passing the tone's pitch through its filters, drowns the tone.
    bool drowns(double t, double pitch, double toneGain) const {
        for (int k = 0; k < repeats; ++k) {
            if (t < start(k) || t > end(k)) continue;
            const double lp = lp0 > 0 ? sweepAt(lp0, lp1, t, k) : 1e9;
            const double hp = hp0 > 0 ? sweepAt(hp0, hp1, t, k) : 0;
            const double rate = sweepAt(f0, f1, t, k);
            if (gain >= 3 * toneGain && rate >= pitch / 2 && lp >= pitch / 2 && hp <= pitch * 2)
                return true;
        }
        return false;
    }
    double end(int k) const { return start(k) + dur; }
    // The pitch at a moment of repeat k, or 0 outside it.
    double pitchAt(double t, int k) const {
        if (t < start(k) - 1e-9 || t > end(k) + 1e-9) return 0;
        const double u = dur > 0 ? std::clamp((t - start(k)) / dur, 0.0, 1.0) : 0;
        const double f =
            linear || f0 <= 0 || f1 <= 0 ? f0 + (f1 - f0) * u : f0 * std::pow(f1 / f0, u);
        return f * std::pow(2.0, rise * k / 12.0);
    }
};

Layer layerOf(const Keys& keys) {
    Layer l;
    l.wave = text(keys, "wave", "sine");
    range(text(keys, "f", "440"), l.f0, l.f1);
    l.at = number(keys, "at", 0);
    l.dur = number(keys, "dur", 0.1);
    l.gap = number(keys, "gap", l.dur);
    l.repeats = std::max(1, int(number(keys, "rep", 1)));
    l.rise = number(keys, "rise", 0);
    l.vib = pairSecond(text(keys, "vib"));
    l.attack = number(keys, "a", 0.002);
    l.release = number(keys, "r", 0.02);
    l.linear = text(keys, "curve") == "lin";
    l.gain = number(keys, "gain", 0.5);
    range(text(keys, "lp", "0"), l.lp0, l.lp1);
    range(text(keys, "hp", "0"), l.hp0, l.hp1);
    return l;
}

double expectedSeconds(const Row& row) {
    if (row.kind == "fx") {
        double length = number(row.keys, "len", 0);
        if (length <= 0)
            for (const Keys& keys : row.layers) {
                const Layer l = layerOf(keys);
                length = std::max(length, l.end(l.repeats - 1));
            }
        return length - number(row.keys, "loop", 0);
    }
    return 0;
}

// A Hann-windowed stretch of samples and the magnitude of its DFT at any
// frequency (a rotating phasor in place of a sine and cosine per sample).
struct Window {
    std::vector<double> samples;
    Window(const std::vector<float>& pcm, size_t first, size_t n) : samples(n) {
        for (size_t i = 0; i < n; ++i)
            samples[i] =
                pcm[first + i] * (0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(n - 1)));
    }
    double magnitudeAt(double f) const {
        const double c = std::cos(2 * kPi * f / kRate), s = std::sin(2 * kPi * f / kRate);
        double pr = 1, pi = 0, re = 0, im = 0;
        for (double x : samples) {
            re += x * pr;
            im -= x * pi;
            const double nr = pr * c - pi * s;
            pi = pr * s + pi * c;
            pr = nr;
        }
        return std::hypot(re, im);
    }
};

struct Reading {
    double pitch = 0;     // the strongest frequency in the band
    double strength = 0;  // its magnitude over the window's strongest, 30 Hz to 16 kHz
};

Reading readPitch(const std::vector<float>& pcm, double from, double to, double expected,
                  double bandSemitones) {
    const size_t first = size_t(std::max(0.0, from) * kRate);
    const size_t last = std::min(pcm.size(), size_t(to * kRate));
    Reading r;
    if (last <= first + 16) return r;
    const Window window(pcm, first, last - first);
    double best = 0;
    for (double s = -bandSemitones; s <= bandSemitones; s += 0.1) {
        const double f = expected * std::pow(2.0, s / 12.0);
        const double m = window.magnitudeAt(f);
        if (m > best) best = m, r.pitch = f;
    }
    double loudest = best;
    for (double f = 30; f < 16000; f *= std::pow(2.0, 0.5 / 12.0))
        loudest = std::max(loudest, window.magnitudeAt(f));
    r.strength = best / loudest;
    return r;
}

double semitones(double f, double reference) { return 12 * std::log2(f / reference); }

TEST(SoundManifest, EveryRowsFileHasTheRowsLengthAndPeak) {
    const std::vector<Row> rows = readManifest();
    ASSERT_EQ(rows.size(), SOUND_FILE_COUNT);
    std::map<std::string, const Row*> byName;
    for (const Row& row : rows) byName[row.name] = &row;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name + " (manifest line " + std::to_string(row.line) + ")");
        const std::vector<float> pcm = decode(row.name);
        ASSERT_FALSE(pcm.empty());
        const double seconds = double(pcm.size()) / kRate;
        double peak = 0;
        for (float s : pcm) peak = std::max(peak, double(std::fabs(s)));

        if (row.kind == "fx") {
            EXPECT_NEAR(seconds, expectedSeconds(row), 0.002);
        } else if (row.kind == "voice") {
            EXPECT_LT(seconds, number(row.keys, "max", 0));
            EXPECT_GT(seconds, 0.05);
        } else {
            ASSERT_EQ(row.kind, "music");
            const std::string twin = text(row.keys, "twin");
            const Row& composition = twin.empty() ? row : *byName.at(twin);
            const double expected = number(composition.keys, "bars", 8) * 4 * 60 /
                                    number(composition.keys, "tempo", 120);
            EXPECT_NEAR(seconds, expected, 0.005);
        }
        const double wanted = number(row.keys, "peak", row.kind == "music" ? 0.45 : 0.8);
        // The codec moves a peak: a band-limited edge overshoots, a sharp noise
        // loses its tips.
        EXPECT_NEAR(peak, wanted, row.kind == "music" ? 0.03 : 0.13);
    }
}

TEST(SoundManifest, EachTonalLayerStartsAndEndsAtItsRowsPitch) {
    int sweepEndsRead = 0, startsRead = 0;
    std::set<std::string> rowsRead, tonalRows, audibleRows;
    for (const Row& row : readManifest()) {
        if (row.kind != "fx") continue;
        const std::vector<float> pcm = decode(row.name);
        ASSERT_FALSE(pcm.empty()) << row.name;
        const double total = double(pcm.size()) / kRate;
        const bool reversed = number(row.keys, "reverse", 0) != 0;
        const double fold = number(row.keys, "loop", 0);
        std::vector<Layer> layers;
        for (const Keys& keys : row.layers) layers.push_back(layerOf(keys));

        for (size_t li = 0; li < layers.size(); ++li) {
            const Layer& l = layers[li];
            if (l.wave == "noise") continue;
            tonalRows.insert(row.name);
            const double middle = l.start(0) + l.dur / 2;
            if (std::none_of(layers.begin(), layers.end(), [&](const Layer& m) {
                    return m.wave == "noise" && m.drowns(middle, l.pitchAt(middle, 0), l.gain);
                }))
                audibleRows.insert(row.name);
            // The first repeat that stands clear of a loop's crossfade.
            int k = 0;
            while (k + 1 < l.repeats && l.start(k) < fold) ++k;
            for (const bool atEnd : {false, true}) {
                SCOPED_TRACE(row.name + " layer " + std::to_string(li + 1) + " repeat " +
                             std::to_string(k + 1) + (atEnd ? " end" : " start"));
                const double expected = atEnd ? l.pitchAt(l.end(k), k) : l.pitchAt(l.start(k), k);
                // A short window inside the layer: past its attack at the start; at
                // the end where the release has faded the layer to half, or later
                // when another layer crowds that place.
                const double window =
                    std::min(l.dur / 3, std::max(0.012, 6.0 / std::min(l.f0, l.f1)));
                std::vector<double> starts;
                if (atEnd)
                    for (double part : {0.5, 0.25, 0.0})
                        starts.push_back(
                            l.end(k) -
                            std::max(0.0, std::min(l.release * part, l.dur / 2 - window)) - window);
                else
                    starts.push_back(l.start(k) + std::min(l.attack, l.dur / 6));
                double from = 0, to = 0, centre = 0, tolerance = 0, band = 0;
                bool clear = false;
                for (double candidate : starts) {
                    from = candidate;
                    // A loop ends where its crossfade's overhang was cut.
                    if (fold > 0 && from + window > total) from = total - window;
                    to = from + window;
                    if (from < fold) continue;  // blended with the loop's overhang
                    centre = l.pitchAt((from + to) / 2, k);
                    const double sweepSpread =
                        std::fabs(semitones(l.pitchAt(to, k), l.pitchAt(from, k))) / 2;
                    tolerance = 0.6 + l.vib + sweepSpread;
                    ASSERT_TRUE(std::isfinite(tolerance) && centre > 0);
                    band = tolerance + 3;
                    // Another tonal layer sounding near the pitch makes the reading
                    // the other layer's; a loud noise drowns it.
                    bool crowded = false;
                    for (size_t mi = 0; mi < layers.size() && !crowded; ++mi) {
                        const Layer& m = layers[mi];
                        if (mi == li) continue;
                        for (double t : {from, (from + to) / 2, to}) {
                            if (m.wave == "noise") {
                                crowded = crowded || m.drowns(t, centre, l.gain);
                                continue;
                            }
                            for (int mk = 0; mk < m.repeats; ++mk) {
                                const double p = m.pitchAt(t, mk);
                                for (int harmonic = 1; harmonic <= 3 && p > 0; ++harmonic)
                                    if (std::fabs(semitones(p * harmonic, centre)) <
                                        band + m.vib + 1)
                                        crowded = true;
                            }
                        }
                    }
                    if (!crowded) {
                        clear = true;
                        break;
                    }
                }
                if (!clear) continue;
                // A reversed file plays the layer backwards from the file's end.
                const double readFrom = reversed ? total - to : from;
                const double readTo = reversed ? total - from : to;
                const Reading r = readPitch(pcm, readFrom, readTo, centre, band);
                EXPECT_LE(std::fabs(semitones(r.pitch, centre)), tolerance)
                    << "read " << r.pitch << " Hz where the row gives " << centre << " Hz (the "
                    << (atEnd ? "end " : "start ") << expected << " Hz), window " << readFrom
                    << " to " << readTo << " s";
                EXPECT_GT(r.strength, 0.1) << "the tone stands out at " << r.pitch << " Hz";
                rowsRead.insert(row.name);
                if (atEnd && l.f0 != l.f1) ++sweepEndsRead;
                if (!atEnd) ++startsRead;
            }
        }
    }
    std::string unread;
    for (const std::string& name : tonalRows)
        if (!rowsRead.count(name)) unread += " " + name;
    for (const std::string& name : audibleRows)
        EXPECT_TRUE(rowsRead.count(name)) << name << ": no tonal layer could be read";
    EXPECT_GE(sweepEndsRead, 15);
    EXPECT_GE(startsRead, 15);
    std::printf(
        "pitches read in %zu of %zu rows with tonal layers: %d starts, %d sweep ends; "
        "not read:%s\n",
        rowsRead.size(), tonalRows.size(), startsRead, sweepEndsRead, unread.c_str());
}

}  // namespace
