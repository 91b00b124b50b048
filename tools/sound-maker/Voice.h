// Spoken and sung words: espeak-ng speaks the text to a WAV file, sox trims
// the silence around it, shifts its pitch, resamples it to 44100 Hz without
// dither and, when it runs past its time limit, tightens its tempo.
// Both tools run as child processes with argument lists (no shell).
#pragma once

#include <string>
#include <vector>

#include "Manifest.h"
#include "Synth.h"

namespace soundmaker {

// Runs a program with arguments; answers its exit code (-1 when it did not run).
int runProgram(const std::vector<std::string>& argv);

// Renders row (kind voice) into pcm, using files under workDir.
bool renderVoice(const ManifestRow& row, const std::string& workDir, Pcm& pcm);

}  // namespace soundmaker
