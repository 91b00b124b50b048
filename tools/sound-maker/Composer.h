// Music tracks as seamless loops: a seeded composer writes a chord
// progression, a two-phrase melody, a bass line, an accompaniment and drums,
// and renders every note into a loop buffer whose tails wrap round to the
// start. A twin reuses its original's composition (seed, tempo, bars, key,
// mode), so both have the same notes, tempo and sample length, and differ
// only in arrangement.
#pragma once

#include <vector>

#include "Manifest.h"
#include "Synth.h"

namespace soundmaker {

// row is the track; composition is the row whose tempo/bars/key/mode/seed are
// used (the row itself, or the original of a twin).
bool renderMusic(const ManifestRow& row, const ManifestRow& composition, Pcm& pcm);

// Length in samples that a composition renders to.
size_t musicLength(const ManifestRow& composition);

}  // namespace soundmaker
