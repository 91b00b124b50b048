// Start-up cost of the sound bank (92 sounds, 82 files decoded whole), each
// way beside its anchor, the decode alone: every file read and decoded
// whole on this thread, as the bank's own loader decodes it (ALBuffer), with
// no OpenAL. Timed against it, interleaved:
//   - the whole list loaded one file after the other (device, decode,
//     buffers, sources, log lines): at least the decode;
//   - the files decoded ahead on worker threads, then the list loaded;
//   - as the game does it: the preload's thread (its own device, decoded
//     into mapped buffers), its device taken by ss_init and its decode by
//     the list's first load.
// Log lines go to /dev/null meanwhile. Run:
//   ALSOFT_DRIVERS=null build/sound_load_benchmark [rounds]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "../InterleavedRatio.h"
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

std::vector<std::string> listPaths() {
    std::vector<std::string> paths;
    for (const SoundListRow& row : soundListRows())
        paths.push_back(std::string(QUORLS_RESOURCES_DIR) + "/" + row.file);
    return paths;
}

std::set<std::string> listFiles() {
    const std::vector<std::string> paths = listPaths();
    return std::set<std::string>(paths.begin(), paths.end());
}

double decodeOnly() {
    const std::set<std::string> files = listFiles();
    return interleaved::wallSeconds([&] {
        for (const std::string& file : files) {
            ALBuffer entry;
            entry.decode(file, true);
        }
    });
}

// Times `load` (which opens the bank); the bank is emptied untimed after.
template <class Load>
double timedLoad(Load load) {
    Quiet quiet;
    const double seconds = interleaved::wallSeconds(load);
    ss_unload();
    return seconds;
}

double loadOneAfterTheOther() {
    return timedLoad([] {
        ss_init();
        loadSoundList(QUORLS_RESOURCES_DIR);
    });
}

double loadDecodedAhead() {
    const std::vector<std::string> paths = listPaths();
    return timedLoad([&] {
        ss_init();
        ss_decode_ahead(paths);
        loadSoundList(QUORLS_RESOURCES_DIR);
    });
}

double loadPreloaded() {
    const std::vector<std::string> paths = listPaths();
    return timedLoad([&] {
        ss_preload(paths);
        ss_init();
        loadSoundList(QUORLS_RESOURCES_DIR);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
    std::cout << "sound bank: " << soundListRows().size() << " sounds, " << listFiles().size()
              << " files\n";
    interleaved::compareAndPrint(std::cout, "whole list one file after the other / decode alone",
                                 rounds, decodeOnly, loadOneAfterTheOther);
    interleaved::compareAndPrint(std::cout, "decoded ahead on workers, then loaded / decode alone",
                                 rounds, decodeOnly, loadDecodedAhead);
    interleaved::compareAndPrint(std::cout, "preloaded as the game does / decode alone", rounds,
                                 decodeOnly, loadPreloaded);
    return 0;
}
