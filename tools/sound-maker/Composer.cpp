// Seeded loop composer and note renderer (see Composer.h).
#include "Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace soundmaker {

// Turns a track's keys into a loop of samples in two stages. First the composition row and a
// seeded generator fix the chords and the melody as notes measured in samples, and bass and
// accompaniment follow those chords in the styles the track's row asks for. Then each note is
// synthesised on its own and mixed into the loop buffer, where tails past the end wrap to the
// start. Notes and sound noise come from separate generators, and the order of draws from each
// shapes the result.
static const double kTwoPi = 6.283185307179586;

struct Note {
    size_t start;   // samples from the loop start
    size_t length;  // samples
    // In the melody this holds a scale degree until the whole line is composed; renderMusic then
    // replaces it with a MIDI number.
    int midi;
    float gain;
};

// Semitones above the root. Each scale needs seven entries, because renderMusic counts seven
// degrees as one octave, as in chord + 7 and in the closing note 7.
static const std::map<std::string, std::vector<int>> kModes = {
    // clang-format off
    {"major", {0, 2, 4, 5, 7, 9, 11}},      {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},     {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}},     {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
    // clang-format on
};

static const int kProgressions[][4] = {
    {0, 5, 3, 4}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 4, 5, 3},
    {5, 3, 0, 4}, {0, 2, 3, 4}, {0, 3, 6, 4}, {0, 5, 1, 4},
};

// Rounds a beat to whole samples so that the loop length and the note starts are exact. A beat of
// 20045 samples is cut to 20044, which halves without a remainder.
static int samplesPerBeat(const ManifestRow& c) {
    int spb = int(std::lround(kRate * 60.0 / c.num("tempo", 120)));
    return spb & ~1;  // even, so eighth notes fall on whole samples
}

size_t musicLength(const ManifestRow& c) {
    return size_t(samplesPerBeat(c)) * 4 * size_t(c.num("bars", 8));
}

// Degrees may lie outside one octave on either side. The negative branch rounds down, where plain
// division would round towards zero, so index stays inside the scale. With seven notes, degree 9
// gives octave 1 and index 2, and degree -1 gives octave -1 and index 6.
static int degreeToMidi(int root, const std::vector<int>& scale, int degree) {
    int n = int(scale.size());
    int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    int index = degree - octave * n;
    return root + 12 * octave + scale[size_t(index)];
}

static double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// One note of an instrument, rendered from its onset.
static Pcm renderNote(const std::string& instrument, int midi, size_t length, Noise& noise,
                      double detuneCents) {
    const double f = midiToHz(midi + detuneCents / 100.0);
    // The buffer runs 0.06 seconds past the nominal length to hold the fade-out, which then
    // overlaps whatever addWrapped finds there.
    const size_t release = size_t(0.06 * kRate);
    Pcm out(length + release, 0.0f);
    if (instrument == "pluck") {
        // Karplus-Strong string: a noise burst in a damped delay line.
        size_t period = std::max<size_t>(2, size_t(std::lround(kRate / f)));
        std::vector<float> line(period);
        for (float& s : line) s = noise.bipolar();
        for (size_t i = 0; i < out.size(); ++i) {
            size_t j = i % period;
            float next = line[(j + 1) % period];
            out[i] = line[j];
            // Averaging neighbours wears down the high partials first, and 2 * 0.497 = 0.994 takes
            // a little level off on each pass.
            line[j] = 0.497f * (line[j] + next);
        }
    } else {
        double phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            double fi = f;
            if (instrument == "glass" || instrument == "choir")
                fi *= std::pow(2.0, 0.15 * std::sin(kTwoPi * 5.5 * t) / 12.0);
            phase += fi / kRate;
            phase -= std::floor(phase);
            const double p = phase;
            double s;
            if (instrument == "square")
                s = p < 0.25 ? 0.8 : -0.2;
            else if (instrument == "saw")
                s = 2 * p - 1;
            else if (instrument == "tri")
                s = p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
            else if (instrument == "organ")
                s = 0.6 * std::sin(kTwoPi * p) + 0.3 * std::sin(2 * kTwoPi * p) +
                    0.2 * std::sin(3 * kTwoPi * p);
            else if (instrument == "bell")
                s = std::sin(kTwoPi * p) + 0.5 * std::exp(-t * 6) * std::sin(kTwoPi * 3.01 * p);
            else if (instrument == "choir")
                s = 0.5 * std::sin(kTwoPi * p) + 0.25 * std::sin(2 * kTwoPi * p) +
                    0.15 * std::sin(4 * kTwoPi * p);
            else
                s = std::sin(kTwoPi * p);
            out[i] = float(s);
        }
        // Soften the bright waves with a one-pole low-pass.
        if (instrument == "square" || instrument == "saw") {
            const double k = 1 - std::exp(-kTwoPi * 2400.0 / kRate);
            double state = 0;
            for (float& s : out) {
                state += k * (s - state);
                s = float(state);
            }
        }
    }
    // Envelope: short attack, gentle decay to a sustain level, release after the note.
    const bool slow = instrument == "choir" || instrument == "organ";
    const double attack = slow ? 0.04 : 0.004;
    const double decay = instrument == "bell" ? 2.5 : instrument == "pluck" ? 0.0 : 1.2;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double env = t < attack ? t / attack : 1.0;
        // Falls from 1 towards 0.55, so long notes keep sounding. A pluck skips this, as its
        // string already dies away.
        if (decay > 0) env *= 0.55 + 0.45 * std::exp(-t * decay);
        if (i >= length) env *= 1.0 - double(i - length) / double(release);
        out[i] *= float(env);
    }
    return out;
}

// Adds to what the buffer holds, which must not be empty. In a loop of 1000 samples, a sound of
// 300 starting at 900 puts its last 200 at the start, so no tail is cut at the seam.
static void addWrapped(Pcm& loop, const Pcm& sound, size_t start, float gain) {
    for (size_t i = 0; i < sound.size(); ++i) loop[(start + i) % loop.size()] += sound[i] * gain;
}

// Steps through the loop in eighth notes, the even steps being the beats. A style name without a
// case of its own still gets a kick on the first beat of the bar and hats between the beats.
static void renderDrums(const std::string& style, size_t spb, size_t beats, Noise& noise,
                        Pcm& loop) {
    if (style.empty() || style == "none") return;
    const size_t eighth = spb / 2;
    for (size_t step = 0; step < beats * 2; ++step) {
        const size_t at = step * eighth;
        const bool onBeat = step % 2 == 0;
        const size_t beat = step / 2;
        if (onBeat && (beat % 4 == 0 || (style == "beat" && beat % 4 == 2))) {
            // Kick: a sine falling from 150 to 45 Hz.
            Pcm kick(size_t(0.18 * kRate));
            double phase = 0;
            for (size_t i = 0; i < kick.size(); ++i) {
                double t = double(i) / kRate;
                phase += (45 + 105 * std::exp(-t * 30)) / kRate;
                kick[i] = float(std::sin(kTwoPi * phase) * std::exp(-t * 18));
            }
            addWrapped(loop, kick, at, 0.5f);
        }
        if (style == "beat" && onBeat && beat % 2 == 1) {
            Pcm snare(size_t(0.12 * kRate));
            for (size_t i = 0; i < snare.size(); ++i)
                snare[i] = float(noise.bipolar() * std::exp(-double(i) / kRate * 28));
            addWrapped(loop, snare, at, 0.22f);
        }
        const bool hat = style == "tick" ? onBeat : !onBeat;
        if (hat) {
            Pcm tick(size_t(0.03 * kRate));
            double last = 0;
            for (size_t i = 0; i < tick.size(); ++i) {
                double n = noise.bipolar();
                tick[i] = float((n - last) * 0.5 * std::exp(-double(i) / kRate * 120));
                last = n;
            }
            addWrapped(loop, tick, at, style == "tick" ? 0.18f : 0.12f);
        }
    }
}

bool renderMusic(const ManifestRow& row, const ManifestRow& c, Pcm& loop) {
    auto mode = kModes.find(c.get("mode", "major"));
    if (mode == kModes.end()) {
        std::fprintf(stderr, "%s: unknown mode\n", row.name.c_str());
        return false;
    }
    const std::vector<int>& scale = mode->second;
    const int root = int(c.num("key", 60));
    const size_t spb = size_t(samplesPerBeat(c));
    const size_t bars = size_t(c.num("bars", 8));
    const size_t beats = bars * 4;
    const size_t eighth = spb / 2;
    const double density = c.num("density", 0.55);
    loop.assign(musicLength(c), 0.0f);

    // The composition draws only from the original's seed, so a twin gets the same notes.
    Noise composer(uint32_t(c.num("seed", 1)) * 2654435761u + 17);
    // The bound matches the eight rows of kProgressions. Adding, dropping or reordering draws from
    // composer changes the notes that an existing seed gives.
    const int* progression = kProgressions[composer.below(8)];
    // Spreads the four chords over the loop: with 8 bars, bar 5 gives 20 / 8 = 2, the third chord,
    // and each lasts two bars.
    auto chordAt = [&](size_t bar) { return progression[(bar * 4 / bars) % 4]; };

    std::vector<Note> melody, bass, accompaniment;
    // Melody: the first half is composed, the second half repeats it and resolves.
    const size_t halfBars = std::max<size_t>(1, bars / 2);
    int degree = 7 + composer.below(3);
    std::vector<Note> phrase;
    for (size_t step = 0; step < halfBars * 8;) {
        const size_t bar = step / 8;
        const bool strong = step % 4 == 0;
        size_t length = 1 + size_t(composer.below(strong ? 3 : 2));
        // Step 0 sounds whatever the density, so phrase is never empty. The draw stands first in
        // the condition so that it is made there too.
        if (composer.below(100) < int(density * 100) || step == 0) {
            if (strong) {
                const int chord = chordAt(bar);
                // Chord tones one octave up. The strict comparison keeps the lower tone on a tie:
                // chord 0 offers 7, 9 and 11, and degree 8 goes to 7.
                const int tones[3] = {chord + 7, chord + 9, chord + 11};
                int best = tones[0];
                for (int t : tones)
                    if (std::abs(t - degree) < std::abs(best - degree)) best = t;
                degree = best;
            } else {
                degree += composer.below(5) - 2;
                degree = std::max(5, std::min(14, degree));
            }
            phrase.push_back({step * eighth, length * eighth, degree, 1.0f});
        }
        step += length;
    }
    // With one bar the phrase already fills the loop and the repeat is skipped. With 5 bars the
    // two phrases cover 4, and the held last note fills the rest.
    for (size_t half = 0; half < 2 && half * halfBars < bars; ++half)
        for (const Note& n : phrase) {
            Note copy = n;
            copy.start += half * halfBars * 8 * eighth;
            melody.push_back(copy);
        }
    if (!melody.empty()) {  // end on the tonic, held to the loop's end
        Note& last = melody.back();
        last.midi = 7;
        last.length = loop.size() - last.start;
    }
    for (Note& n : melody) n.midi = degreeToMidi(root, scale, n.midi);

    const std::string bassStyle = row.get("bass", "half");
    const std::string accStyle = row.get("acc", "arp");
    for (size_t bar = 0; bar < bars; ++bar) {
        const int chord = chordAt(bar);
        const size_t barStart = bar * 4 * spb;
        const int bassMidi = degreeToMidi(root, scale, chord) - 12;
        // The walk plays root, third, fifth and root, one a beat. A style name not tested here
        // gives two half notes a bar.
        if (bassStyle == "pulse")
            for (size_t k = 0; k < 8; ++k)
                bass.push_back({barStart + k * eighth, eighth, bassMidi, 0.8f});
        else if (bassStyle == "walk")
            for (size_t k = 0; k < 4; ++k)
                bass.push_back({barStart + k * spb, spb,
                                degreeToMidi(root, scale, chord + int(k % 3) * 2) - 12, 0.9f});
        else if (bassStyle != "none")
            for (size_t k = 0; k < 2; ++k)
                bass.push_back({barStart + k * 2 * spb, 2 * spb, bassMidi, 1.0f});
        // The arp moves through degrees 0, 2, 4, 2 above the chord's root, twice a bar. Names
        // other than arp and pad add nothing.
        if (accStyle == "arp")
            for (size_t k = 0; k < 8; ++k)
                accompaniment.push_back(
                    {barStart + k * eighth, eighth,
                     degreeToMidi(root, scale, chord + int(k % 4 == 3 ? 2 : (k % 4) * 2)), 0.6f});
        else if (accStyle == "pad")
            for (int tone = 0; tone < 3; ++tone)
                accompaniment.push_back(
                    {barStart, 4 * spb, degreeToMidi(root, scale, chord + tone * 2), 0.35f});
    }

    // The arrangement is the row's own; its noise is seeded by its name.
    Noise voice(hashName(row.name));
    const int octave = int(row.num("octave", 0));
    const double detune = row.num("detune", 0);
    const std::string lead = row.get("lead", "square");
    const std::string bassInstrument = row.get("bassvoice", "tri");
    const std::string accInstrument = row.get("accvoice", "sine");
    const float leadGain = float(row.num("leadgain", 0.5));
    // These loops and the drums share one noise generator, so their order is part of the sound: a
    // plucked lead shifts the noise that later voices get.
    for (const Note& n : melody)
        addWrapped(loop, renderNote(lead, n.midi + 12 * octave, n.length, voice, detune), n.start,
                   leadGain * n.gain);
    for (const Note& n : bass)
        addWrapped(loop, renderNote(bassInstrument, n.midi, n.length, voice, 0), n.start,
                   0.45f * n.gain);
    // Detuned the opposite way from the lead, so a detune of 5 sets the two 10 cents apart.
    for (const Note& n : accompaniment)
        addWrapped(loop, renderNote(accInstrument, n.midi, n.length, voice, -detune), n.start,
                   0.3f * n.gain);
    renderDrums(row.get("drums", "none"), spb, beats, voice, loop);
    return true;
}

}  // namespace soundmaker
