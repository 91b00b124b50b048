// Spoken and sung words through espeak-ng and sox (see Voice.h).
#include "Voice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

// Turns one manifest row into samples through two child processes: espeak-ng writes the speech to
// a WAV file, and sox shapes that into a second file, which is read back. The length is known only
// after this first pass, so a clip that runs too long is shaped again with a tempo factor. Each
// step reads the file the previous one wrote, so runProgram waits for its child to end.
extern char** environ;

namespace soundmaker {

// Needs at least one element, the program name, which is looked up on PATH. The pointers in args
// borrow the strings of argv.
int runProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    // A child ended by a signal has no exit code, so it also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

static std::string fmt(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// sox pass: trim silence at both ends, pitch shift, optional tempo, 44100 Hz mono.
static bool shape(const std::string& in, const std::string& out, double cents, double tempo,
                  bool chorus) {
    // The silence effect trims only the start, so the clip is reversed, trimmed again and turned
    // back.
    std::vector<std::string> cmd = {"sox",     "-D",      "-R", "-V1",     in,     "-b",     "16",
                                    "-c",      "1",       out,  "silence", "1",    "0.004",  "0.6%",
                                    "reverse", "silence", "1",  "0.004",   "0.6%", "reverse"};
    if (cents != 0) {
        cmd.push_back("pitch");
        cmd.push_back(fmt(cents));
    }
    if (tempo != 1) {
        cmd.push_back("tempo");
        cmd.push_back("-s");
        cmd.push_back(fmt(tempo));
    }
    if (chorus) {
        for (const char* a : {"chorus", "0.7", "0.9", "45", "0.35", "0.3", "2", "-s"})
            cmd.push_back(a);
    }
    cmd.push_back("rate");
    cmd.push_back("44100");
    return runProgram(cmd) == 0;
}

bool renderVoice(const ManifestRow& row, const std::string& workDir, Pcm& pcm) {
    const std::string spoken = workDir + "/" + row.name + ".espeak.wav";
    const std::string shaped = workDir + "/" + row.name + ".shaped.wav";
    std::vector<std::string> speak = {"espeak-ng",
                                      "-v",
                                      row.get("voice", "en-us"),
                                      "-p",
                                      row.get("p", "50"),
                                      "-s",
                                      row.get("s", "160"),
                                      "-a",
                                      "160",
                                      "-w",
                                      spoken,
                                      row.get("text", row.name)};
    if (runProgram(speak) != 0) {
        std::fprintf(stderr, "%s: espeak-ng failed\n", row.name.c_str());
        return false;
    }
    const double cents = row.num("cents", 0);
    const bool chorus = row.num("chorus", 0) != 0;
    const double maxSeconds = row.num("max", 1.0);
    int rate = 0;
    if (!shape(spoken, shaped, cents, 1.0, chorus) || !readWav(shaped, pcm, rate) ||
        rate != kRate) {
        std::fprintf(stderr, "%s: sox failed\n", row.name.c_str());
        return false;
    }
    // Aim a little under the limit so the fades and the encoder's padding fit.
    const double target = maxSeconds * 0.9;
    const double seconds = double(pcm.size()) / kRate;
    if (seconds > target) {
        // With max at 1.0 the target is 0.9 s, so a 1.35 s clip gets tempo 1.5. Starting again
        // from the spoken file keeps pitch and chorus from being applied twice.
        if (!shape(spoken, shaped, cents, seconds / target, chorus) ||
            !readWav(shaped, pcm, rate)) {
            std::fprintf(stderr, "%s: sox tempo failed\n", row.name.c_str());
            return false;
        }
    }
    // Cuts whatever the tempo pass left over the target, 39690 samples for 0.9 s.
    if (double(pcm.size()) / kRate > target) pcm.resize(size_t(target * kRate));
    std::remove(spoken.c_str());
    std::remove(shaped.c_str());
    // A clip trimmed down to nothing counts as a failure.
    return !pcm.empty();
}

}  // namespace soundmaker
