// Kills the game at random moments while it saves and counts the save files
// it leaves short or empty. Each trial starts the real program through the
// harness in a child process, makes a first save, then lets a script app
// exit and be started again over and over (every close of an app saves);
// the parent kills the child with SIGKILL after a random wait and reads
// both files. Then the game starts once more on what the kill left (the
// files copied into a fresh game folder, the temporary files made two
// minutes old, as if the start came later) and the temporary files still
// there after its start are counted. Run under an X display, with the write
// delay preloaded:
//   xvfb-run -a env LD_PRELOAD=build/libslow_save_writes.so build/save_kill_benchmark 40
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "SavedState.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/OsTestSupport.h"

namespace {

const char* const APP = "again.vantu";

// The child: the game saving as fast as an app can be opened and closed.
// Writes the harness root to `report` once the first save is on disk.
[[noreturn]] void saveForever(int report) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.launch();
    for (int i = 0; i < 60 && !(SCENE_IS_GAME && VANTUINSTANCE && VANTUINSTANCE->inputLock == 0);
         ++i)
        h.tick();
    h.writeFile("VANTU/" + std::string(APP),
                "function open() end\nfunction run() EXIT() end\nfunction close() end\n");
    VANTUINSTANCE->refreshApplicationList();
    _GLOBAL_PlayerName = "KEPT";
    saveData();
    const std::string root = h.root() + "\n";
    if (write(report, root.data(), root.size()) < 0) _exit(2);
    close(report);
    for (int x = 0;; ++x) {
        _GLOBAL_x = x;  // every save differs
        ostest::tapDesktopEntry(h, APP);
        for (int i = 0; i < 4 && VANTUINSTANCE->currentApp; ++i) h.tick();
        h.tick();
    }
}

const char* const SAVE_FOLDERS[] = {"dat", "quorls"};

// A temporary file of a save: ".o_o.ini.<pid>.<n>" or ".readme.ini.<pid>.<n>".
bool isLeftover(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.rfind(".o_o.ini.", 0) == 0 || name.rfind(".readme.ini.", 0) == 0;
}

int countLeftovers(const std::string& root) {
    int count = 0;
    for (const char* folder : SAVE_FOLDERS)
        for (const auto& entry : std::filesystem::directory_iterator(root + "/" + folder))
            count += isLeftover(entry.path());
    return count;
}

// Reads one number a child writes to `from`; -1 when it wrote none.
int readReport(int from) {
    std::string text;
    char c;
    while (read(from, &c, 1) == 1 && c != '\n') text += c;
    close(from);
    return text.empty() ? -1 : std::atoi(text.c_str());
}

// The child: the next start of the game on the files a kill left in
// `killedRoot`. Writes the temporary files left once the desktop is up.
[[noreturn]] void startAgain(const std::string& killedRoot, int report) {
    namespace fs = std::filesystem;
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    for (const char* folder : SAVE_FOLDERS) {
        fs::create_directories(h.root() + "/" + folder);
        for (const auto& entry : fs::directory_iterator(killedRoot + "/" + folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "o_o.ini" && name != "readme.ini" && !isLeftover(entry.path())) continue;
            const std::string copy = h.root() + "/" + folder + "/" + name;
            fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
            if (!isLeftover(entry.path())) continue;
            timespec twoMinutesAgo[2];
            clock_gettime(CLOCK_REALTIME, &twoMinutesAgo[0]);
            twoMinutesAgo[0].tv_sec -= 120;
            twoMinutesAgo[1] = twoMinutesAgo[0];
            utimensat(AT_FDCWD, copy.c_str(), twoMinutesAgo, 0);
        }
    }
    h.launch();
    for (int i = 0; i < 60 && !(SCENE_IS_GAME && VANTUINSTANCE && VANTUINSTANCE->inputLock == 0);
         ++i)
        h.tick();
    const std::string count = std::to_string(countLeftovers(h.root())) + "\n";
    std::error_code ignored;
    fs::remove_all(h.root(), ignored);  // _exit skips the harness's own cleanup
    if (write(report, count.data(), count.size()) < 0) _exit(2);
    _exit(0);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A whole file ends with its last key's line.
bool whole(const std::string& text, const char* lastKey) {
    const size_t at = text.rfind(lastKey);
    return at != std::string::npos && text.size() >= 2 &&
           text.compare(text.size() - 2, 2, "\r\n") == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 40;
    std::mt19937 random(argc > 2 ? unsigned(std::atoi(argv[2])) : 1u);
    std::uniform_int_distribution<int> wait(300, 2300);
    int tried = 0, shortCartridge = 0, shortProgress = 0, anyShort = 0, lostName = 0, leftovers = 0;
    int leftAfterStart = 0, startsFailed = 0;
    long savesBeforeKills = 0;
    for (int t = 0; t < trials; ++t) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            saveForever(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::string root;
        char c;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') root += c;
        close(pipeEnds[0]);
        if (root.empty()) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            std::fprintf(stderr, "trial %d: the game did not start\n", t);
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(wait(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ++tried;
        const std::string cartridge = readFile(root + "/dat/o_o.ini");
        const std::string progress = readFile(root + "/quorls/readme.ini");
        const bool cartridgeShort = !whole(cartridge, "Misc3 = ");
        const bool progressShort = !whole(progress, "TSCH2 = ");
        shortCartridge += cartridgeShort;
        shortProgress += progressShort;
        anyShort += cartridgeShort || progressShort;
        lostName += cartridge.find("PlayerName = KEPT\r\n") == std::string::npos;
        const size_t mapX = cartridge.find("MapX = ");
        if (mapX != std::string::npos) savesBeforeKills += std::atol(cartridge.c_str() + mapX + 7);
        leftovers += countLeftovers(root);
        if (pipe(pipeEnds) != 0) return 1;
        const pid_t next = fork();
        if (next == 0) {
            close(pipeEnds[0]);
            startAgain(root, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        const int left = readReport(pipeEnds[0]);
        waitpid(next, nullptr, 0);
        if (left < 0)
            ++startsFailed;
        else
            leftAfterStart += left;
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::printf(
        "kills tried: %d\nkills leaving a file short or empty: %d (o_o.ini %d, readme.ini %d)\n"
        "kills losing the saved name: %d\nsaves made before the kills: %ld\n"
        "temporary files left beside them: %d\n"
        "temporary files left after the next start: %d (starts that failed: %d)\n",
        tried, anyShort, shortCartridge, shortProgress, lostName, savesBeforeKills, leftovers,
        leftAfterStart, startsFailed);
    return 0;
}
