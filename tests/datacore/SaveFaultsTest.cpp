// Saves that meet a fault: a write cut short, a full disk (of bytes or of
// files), the process killed inside a save, read-only files and folders, a
// folder where a file should be, a symlinked shared file, the temporary
// files killed saves leave, the descriptors saves open. Each save runs
// through the real saveData in a child process that sets the fault up (a
// file size limit, a small tmpfs in a mount namespace of its own, a user
// without rights); the files it leaves are then checked byte for byte, and
// the next start must load the last good save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "GM-Ini.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "Orvex-Functions.h"
#include "Randomizer.h"
#include "SavedState.h"
#include "datacore/TempFolder.h"
#include "harness/ProgressFile.h"

namespace {

namespace fs = std::filesystem;

// The application lies in <root>/disk/game, so a tmpfs on <root>/disk holds
// both files.
const char* const CARTRIDGE = "disk/dat/o_o.ini";
const char* const PROGRESS = "disk/game/readme.ini";
const uid_t NOBODY = 65534;

struct GameState {
    const char* name;
    int x, y, misc;
    int pizzas;  // pizzas 1..n taken
};

const GameState GOOD = {"ALPHA", 100, 20, 7, 5};
const GameState NEWER = {"BRAVO", 900, 40, 9, 30};

void setState(const GameState& s) {
    _GLOBAL_bombs = s.pizzas > 10;
    _GLOBAL_doors = true;
    _GLOBAL_PlayerName = s.name;
    _GLOBAL_x = s.x;
    _GLOBAL_y = s.y;
    _GLOBAL_1 = _GLOBAL_2 = _GLOBAL_3 = _GLOBAL_4 = s.misc;
    for (int i = 0; i < 4; ++i) *PROGRESS_SLOTS[i] = scientistMarker(i + 1);
    for (int i = 4; i < PROGRESS_SLOT_COUNT; ++i) *PROGRESS_SLOTS[i] = 0;
    for (int n = 1; n <= s.pizzas; ++n) *PROGRESS_SLOTS[4 + n] = pizzaMarker(n);
}

void clearState() {
    _GLOBAL_PlayerName.clear();
    _GLOBAL_x = _GLOBAL_y = 0;
    _GLOBAL_1 = _GLOBAL_2 = _GLOBAL_3 = _GLOBAL_4 = 0;
    for (int* slot : PROGRESS_SLOTS) *slot = 0;
}

void chownTree(const std::string& root) {
    if (chown(root.c_str(), NOBODY, NOBODY) != 0) _exit(90);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (lchown(entry.path().c_str(), NOBODY, NOBODY) != 0) _exit(90);
}

struct Fault {
    const char* name;
    // Runs in the child before the save; false skips the case (no rights).
    std::function<bool(const TempFolder&)> setUp;
    // What each file holds afterwards (null: no save at all).
    const GameState* cartridge;
    const GameState* progress;
    std::vector<std::string> loggedReasons;  // "<file>: <reason>", one line each
    bool killed = false;                     // the child dies inside the save
    bool playsNobody = false;                // run without root's rights
    bool ownDisk = false;                    // the save's files are copied to seen/
    const char* rewrittenInPlace = nullptr;  // the file the one in-place warning names
    int saves = 1;                           // saveData calls in the child
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// Fills the file system under path until it is full.
bool fillUp(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
    return errno == ENOSPC;
}

// Makes files in folder until the file system has no file left to make.
bool fillUpFiles(const TempFolder& dir, const std::string& folder) {
    dir.mkdir(folder);
    for (int n = 0; n < 100000; ++n) {
        const int fd = open(dir.path(folder + "/" + std::to_string(n)).c_str(),
                            O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) return errno == ENOSPC;
        close(fd);
    }
    return false;
}

// A tmpfs of the options over the game tree, in this child's own namespace,
// holding the files as they were.
bool smallDisk(const TempFolder& dir, const char* options) {
    const std::string cartridge = dir.read(CARTRIDGE), progress = dir.read(PROGRESS);
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (mount("tmpfs", dir.path("disk").c_str(), "tmpfs", 0, options) != 0) return false;
    dir.mkdir("disk/game");
    dir.mkdir("disk/dat");
    dir.write(CARTRIDGE, cartridge);
    dir.write(PROGRESS, progress);
    return true;
}

class SaveFolder : public testing::Test {
protected:
    void SetUp() override {
        chmod(dir.root().c_str(), 0755);
        dir.mkdir("disk");
        dir.mkdir("disk/game");
        dir.mkdir("disk/dat");
        Orvex::setApplicationPath(dir.path("disk/game/quorls"));
        GM::sections.clear();
        GM::file_opened = false;
        Randomizer::R = 777;
    }
    void TearDown() override {
        // Read-only folders left by a case are opened again for the cleanup.
        for (const char* folder : {"disk/dat", "disk/game"}) chmod(dir.path(folder).c_str(), 0755);
        clearState();
    }

    TempFolder dir;
};

class SaveFaults : public SaveFolder, public testing::WithParamInterface<Fault> {
protected:
    // Forks; the child sets the fault up and saves. Answers the child's wait
    // status and its standard output.
    int saveInChild(const Fault& fault, std::string& log) {
        int out[2];
        if (pipe(out) != 0) return -1;
        fflush(stdout);
        pid_t child = fork();
        if (child == 0) {
            close(out[0]);
            dup2(out[1], 1);
            if (!fault.setUp(dir)) _exit(77);
            if (fault.playsNobody && geteuid() == 0) {
                chownTree(dir.path("disk"));
                if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
                    _exit(91);
                // A temporary folder inside one closed to other users
                // ($TMPDIR made by mktemp -d) keeps the user from its files.
                if (access(dir.root().c_str(), X_OK) != 0) _exit(78);
            }
            for (int i = 0; i < fault.saves; ++i) saveData();
            fflush(stdout);
            if (fault.ownDisk) {
                // The tmpfs is this child's alone: what the save left is copied out.
                std::error_code error;
                fs::copy(dir.path("disk"), dir.path("seen"), fs::copy_options::recursive, error);
                if (error) _exit(93);
            }
            _exit(0);
        }
        close(out[1]);
        char chunk[512];
        ssize_t k;
        while ((k = read(out[0], chunk, sizeof chunk)) > 0) log.append(chunk, size_t(k));
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }
};

TEST_P(SaveFaults, OldFilesStayWholeAndTheNextStartLoadsTheLastGoodSave) {
    const Fault& fault = GetParam();
    if (fault.ownDisk && geteuid() != 0)
        GTEST_SKIP() << "needs root: " << fault.name << " mounts a small file system of its own";
    setState(NEWER);
    saveData();
    const std::string newerCartridge = dir.read(CARTRIDGE), newerProgress = dir.read(PROGRESS);
    setState(GOOD);
    saveData();
    const std::string goodCartridge = dir.read(CARTRIDGE), goodProgress = dir.read(PROGRESS);
    ASSERT_NE(goodCartridge, newerCartridge);
    ASSERT_NE(goodProgress, newerProgress);

    setState(NEWER);
    std::string log;
    const int status = saveInChild(fault, log);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "needs root: " << fault.name;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 78)
        GTEST_SKIP() << "the temporary folder is closed to other users: " << fault.name;
    if (fault.killed) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not cut short";
    } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n"
                                                                   << log;
    }

    if (fault.ownDisk) {
        for (const char* file : {CARTRIDGE, PROGRESS}) {
            std::string seen = dir.read(std::string("seen") + (file + 4));
            dir.write(file, seen);
        }
        fs::remove_all(dir.path("seen/filler"));
        for (const char* folder : {"disk/dat", "disk/game"}) fs::remove_all(dir.path(folder));
        fs::rename(dir.path("seen/dat"), dir.path("disk/dat"));
        fs::rename(dir.path("seen/game"), dir.path("disk/game"));
    }
    auto expectFile = [&](const char* file, const GameState* holds, const std::string& good,
                          const std::string& newer) {
        struct stat st;
        if (holds == nullptr)
            EXPECT_FALSE(stat(dir.path(file).c_str(), &st) == 0 && S_ISREG(st.st_mode)) << file;
        else
            EXPECT_EQ(dir.read(file), holds == &NEWER ? newer : good) << file;
    };
    expectFile(CARTRIDGE, fault.cartridge, goodCartridge, newerCartridge);
    expectFile(PROGRESS, fault.progress, goodProgress, newerProgress);
    std::string expected;
    if (fault.rewrittenInPlace)
        expected += "INI WARNING - ini_close(): No new file can be made beside " +
                    dir.path(fault.rewrittenInPlace) +
                    ", so it is rewritten in place; a crash during a save can leave it empty\n";
    for (const std::string& reason : fault.loggedReasons)
        expected += "INI ERROR - ini_close(): Failed to write file " + dir.path(reason) + "\n";
    EXPECT_EQ(log, expected);
    // A failed save, even one cut short by a kill, leaves no temporary file.
    for (const char* folder : {"disk/dat", "disk/game"})
        for (const auto& entry : fs::directory_iterator(dir.path(folder)))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();

    TearDown();  // the folders readable again for the load
    clearState();
    testing::internal::CaptureStdout();
    loadData();
    testing::internal::GetCapturedStdout();
    static const GameState NOTHING = {"BLANK", 63300, 0, 0, 0};
    const GameState& cartridge = fault.cartridge ? *fault.cartridge : NOTHING;
    EXPECT_EQ(_GLOBAL_PlayerName, cartridge.name);
    EXPECT_EQ(_GLOBAL_x, cartridge.x);
    if (fault.cartridge) {
        EXPECT_EQ(_GLOBAL_y, cartridge.y);
        EXPECT_EQ(_GLOBAL_4, cartridge.misc);
    }
    const int pizzas = fault.progress ? fault.progress->pizzas : 0;
    for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n)
        ASSERT_EQ(*PROGRESS_SLOTS[4 + n], n <= pizzas ? progressfile::pizzaMarker(n) : 0)
            << "pizza " << n;
}

// A size limit cuts every write beyond it short (with SIGXFSZ ignored) or
// kills the process at that write (with its default action).
std::function<bool(const TempFolder&)> fileSizeLimit(rlim_t bytes, bool kill) {
    return [bytes, kill](const TempFolder&) {
        signal(SIGXFSZ, kill ? SIG_DFL : SIG_IGN);
        rlimit limit = {bytes, bytes};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
}

std::string reason(const char* file, int error) {
    return std::string(file) + ": " + std::strerror(error);
}

const Fault FAULTS[] = {
    {"writes_cut_part_way",
     fileSizeLimit(64, false),
     &GOOD,
     &GOOD,
     {reason(CARTRIDGE, EFBIG), reason(PROGRESS, EFBIG)}},
    {"killed_inside_the_first_file", fileSizeLimit(64, true), &GOOD, &GOOD, {}, true},
    // The same on a fresh machine: a cut first save leaves no file at all.
    {"killed_inside_the_first_save_of_a_fresh_machine",
     [](const TempFolder& dir) {
         return unlink(dir.path(CARTRIDGE).c_str()) == 0 &&
                unlink(dir.path(PROGRESS).c_str()) == 0 && fileSizeLimit(64, true)(dir);
     },
     nullptr,
     nullptr,
     {},
     true},
    // Past the whole first file, inside the second: the new shared file
    // beside the previous progress file.
    {"killed_inside_the_second_file", fileSizeLimit(400, true), &NEWER, &GOOD, {}, true},
    {"disk_full",
     [](const TempFolder& dir) {
         if (!smallDisk(dir, "size=64k,mode=0755")) return false;
         if (!fillUp(dir.path("disk/filler"))) _exit(92);
         return true;
     },
     &GOOD,
     &GOOD,
     {reason(CARTRIDGE, ENOSPC), reason(PROGRESS, ENOSPC)},
     false,
     false,
     true},
    // Room for bytes but for no new file: the old files stay as they are.
    {"no_file_left_to_make",
     [](const TempFolder& dir) {
         if (!smallDisk(dir, "size=1m,nr_inodes=64,mode=0755")) return false;
         if (!fillUpFiles(dir, "disk/filler")) _exit(92);
         return true;
     },
     &GOOD,
     &GOOD,
     {reason(CARTRIDGE, ENOSPC), reason(PROGRESS, ENOSPC)},
     false,
     false,
     true},
    {"read_only_file",
     [](const TempFolder& dir) { return chmod(dir.path(CARTRIDGE).c_str(), 0444) == 0; },
     &GOOD,
     &NEWER,
     {reason(CARTRIDGE, EACCES)},
     false,
     true},
    // Written in place, as before: no new file can be made beside it. The
    // warning comes once, though both saves write it so.
    {"read_only_folder_writable_file",
     [](const TempFolder& dir) { return chmod(dir.path("disk/dat").c_str(), 0555) == 0; },
     &NEWER,
     &NEWER,
     {},
     false,
     true,
     false,
     CARTRIDGE,
     2},
    // The same with standard input closed: the file opens as descriptor 0.
    {"read_only_folder_writable_file_no_standard_input",
     [](const TempFolder& dir) {
         return close(0) == 0 && chmod(dir.path("disk/dat").c_str(), 0555) == 0;
     },
     &NEWER,
     &NEWER,
     {},
     false,
     true,
     false,
     CARTRIDGE},
    {"read_only_folder_without_the_file",
     [](const TempFolder& dir) {
         return unlink(dir.path(PROGRESS).c_str()) == 0 &&
                chmod(dir.path("disk/game").c_str(), 0555) == 0;
     },
     &NEWER,
     nullptr,
     {reason(PROGRESS, EACCES)},
     false,
     true},
    // The shared file mounted over from elsewhere (a sandbox handing the
    // game that one file): no file can be renamed over a mount point, so the
    // save fails and leaves nothing beside it.
    {"a_file_mounted_over_the_shared_file",
     [](const TempFolder& dir) {
         dir.write("elsewhere.ini", dir.read(CARTRIDGE));
         if (unshare(CLONE_NEWNS) != 0) return false;
         if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
         return mount(dir.path("elsewhere.ini").c_str(), dir.path(CARTRIDGE).c_str(), nullptr,
                      MS_BIND, nullptr) == 0;
     },
     &GOOD,
     &NEWER,
     {reason(CARTRIDGE, EBUSY)}},
    // Another user's shared file, writable by all, in a folder open to all
    // but sticky (as /tmp is): only its owner may rename over it.
    {"another_users_file_in_a_sticky_folder",
     [](const TempFolder& dir) {
         if (geteuid() != 0) return false;
         if (chmod(dir.path("disk/dat").c_str(), 01777) != 0 ||
             chmod(dir.path(CARTRIDGE).c_str(), 0666) != 0)
             return false;
         for (const char* mine : {"disk/game", PROGRESS})
             if (chown(dir.path(mine).c_str(), NOBODY, NOBODY) != 0) _exit(90);
         if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(91);
         if (access(dir.root().c_str(), X_OK) != 0) _exit(78);
         return true;
     },
     &GOOD,
     &NEWER,
     {reason(CARTRIDGE, EPERM)}},
    {"a_link_that_loops",
     [](const TempFolder& dir) {
         return unlink(dir.path(PROGRESS).c_str()) == 0 &&
                symlink("readme.ini", dir.path(PROGRESS).c_str()) == 0;
     },
     &NEWER,
     nullptr,
     {reason(PROGRESS, ELOOP)}},
    {"a_folder_in_place_of_the_file",
     [](const TempFolder& dir) {
         return unlink(dir.path(PROGRESS).c_str()) == 0 &&
                mkdir(dir.path(PROGRESS).c_str(), 0755) == 0;
     },
     &NEWER,
     nullptr,
     {reason(PROGRESS, EISDIR)}},
};

INSTANTIATE_TEST_SUITE_P(Saves, SaveFaults, testing::ValuesIn(FAULTS),
                         [](const testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });

// A pid no process has: a child's, once it has exited and been reaped.
pid_t deadPid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A process killed inside a save leaves its temporary file beside the save
// file. The next save removes those whose process is gone, once they are
// over a minute old; nothing else in the folders is touched.
TEST_F(SaveFolder, TheNextSaveRemovesTemporaryFilesOfDeadProcesses) {
    enum Kind { REGULAR, SYMLINK, SUBFOLDER };
    struct Leftover {
        std::string path;
        Kind kind;
        int ageSeconds;
        bool removed;
    };
    const std::string dead = std::to_string(deadPid()), live = std::to_string(getpid());
    const Leftover leftovers[] = {
        // clang-format off
      {"disk/dat/.o_o.ini." + dead + ".7", REGULAR, 120, true},
      {"disk/dat/.o_o.ini." + dead + ".aZ09xy", REGULAR, 120, true},  // the named fallback's
      {"disk/game/.readme.ini." + dead + ".3", REGULAR, 3600, true},
      {"disk/dat/.o_o.ini." + dead + ".14", REGULAR, 61, true},  // just over a minute
      {"disk/dat/.o_o.ini." + dead + ".15", REGULAR, 120, true},
      {"disk/dat/.o_o.ini." + live + ".7", REGULAR, 120, false},  // a running save
      {"disk/dat/.o_o.ini." + live + ".11", REGULAR, 120, false},  // (the listing's order is the
      {"disk/dat/.o_o.ini." + live + ".12", REGULAR, 120, false},  //  names' hash: running ones
      {"disk/dat/.o_o.ini." + live + ".13", REGULAR, 120, false},  //  among gone ones)
      {"disk/dat/.o_o.ini.1.7", REGULAR, 120, false},            // running, maybe not ours to signal
      {"disk/dat/.o_o.ini." + dead + ".8", REGULAR, 10, false},  // too fresh to tell
      {"disk/dat/.readme.ini." + dead + ".1", REGULAR, 120, false},  // not this folder's file
      {"disk/dat/.other.ini." + dead + ".1", REGULAR, 120, false},
      {"disk/dat/.o_o.inj." + dead + ".1", REGULAR, 120, false},  // a neighbour one letter off
      {"disk/dat/o_o.ini." + dead + ".1", REGULAR, 120, false},
      {"disk/dat/.o_o.ini." + dead + ".1.bak", REGULAR, 120, false},
      {"disk/dat/.o_o.ini." + dead + ".", REGULAR, 120, false},
      {"disk/dat/.o_o.ini.0" + dead + ".1", REGULAR, 120, false},
      {"disk/dat/.o_o.ini." + dead + ".9", SYMLINK, 120, false},
      {"disk/dat/.o_o.ini." + dead + ".10", SUBFOLDER, 120, false},
        // clang-format on
    };
    dir.write("disk/linked", "kept");
    for (const Leftover& leftover : leftovers) {
        const std::string path = dir.path(leftover.path);
        if (leftover.kind == REGULAR) dir.write(leftover.path, "[Main]\r\n");
        if (leftover.kind == SYMLINK) {
            ASSERT_EQ(symlink("../linked", path.c_str()), 0);
        }
        if (leftover.kind == SUBFOLDER) dir.mkdir(leftover.path);
        timespec times[2];
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= leftover.ageSeconds;
        times[1] = times[0];
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0)
            << leftover.path;
    }

    setState(GOOD);
    testing::internal::CaptureStdout();
    saveData();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    for (const Leftover& leftover : leftovers) {
        struct stat st;
        EXPECT_EQ(lstat(dir.path(leftover.path).c_str(), &st) != 0, leftover.removed)
            << leftover.path;
    }
    EXPECT_EQ(dir.read("disk/linked"), "kept");
    clearState();
    testing::internal::CaptureStdout();
    loadData();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(_GLOBAL_PlayerName, GOOD.name);
}

// A start whose files need no rewrite writes nothing, but still removes what
// a killed save left.
TEST_F(SaveFolder, AStartThatWritesNothingStillRemovesDeadSavesLeftovers) {
    setState(GOOD);
    testing::internal::CaptureStdout();
    saveData();
    loadData();  // the files now read back as they stand
    testing::internal::GetCapturedStdout();
    const std::string dead = std::to_string(deadPid());
    const std::string leftovers[] = {"disk/dat/.o_o.ini." + dead + ".4",
                                     "disk/game/.readme.ini." + dead + ".5"};
    for (const std::string& leftover : leftovers) {
        dir.write(leftover, "[Main]\r\n");
        timespec times[2];
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 120;
        times[1] = times[0];
        ASSERT_EQ(utimensat(AT_FDCWD, dir.path(leftover).c_str(), times, 0), 0);
    }
    const std::string shared = dir.read("disk/dat/o_o.ini");
    testing::internal::CaptureStdout();
    loadData();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(dir.read("disk/dat/o_o.ini"), shared);
    for (const std::string& leftover : leftovers) {
        struct stat st;
        EXPECT_NE(lstat(dir.path(leftover).c_str(), &st), 0) << leftover;
    }
}

// The game saves at every pause: a save that left a descriptor open would
// in time leave the game unable to open any file.
TEST_F(SaveFolder, SavesLeaveNoFileOpen) {
    auto openDescriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    setState(GOOD);
    testing::internal::CaptureStdout();
    saveData();  // the first save may open what stays open for the run
    const auto before = openDescriptors();
    for (int i = 0; i < 3; ++i) saveData();
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// A game started with standard input closed: its files open as descriptor
// 0, and the start still loads the save (or, on a fresh machine, nothing),
// and the next save writes both files.
TEST_F(SaveFolder, AGameWithStandardInputClosedLoadsAndSaves) {
    for (const bool fresh : {false, true}) {
        setState(GOOD);
        testing::internal::CaptureStdout();
        saveData();
        testing::internal::GetCapturedStdout();
        if (fresh) {
            fs::remove(dir.path(CARTRIDGE));
            fs::remove(dir.path(PROGRESS));
        } else {
            for (const char* file : {CARTRIDGE, PROGRESS}) chmod(dir.path(file).c_str(), 0604);
        }
        clearState();
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(out[0]);
            dup2(out[1], 1);
            close(out[1]);
            close(0);
            loadData();
            std::printf("loaded %s %d\n", _GLOBAL_PlayerName.c_str(), _GLOBAL_x);
            setState(NEWER);
            saveData();
            fflush(stdout);
            _exit(0);
        }
        close(out[1]);
        std::string log;
        char chunk[256];
        ssize_t k;
        while ((k = read(out[0], chunk, sizeof chunk)) > 0) log.append(chunk, size_t(k));
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::string loaded = fresh ? "loaded BLANK 63300\n" : "loaded ALPHA 100\n";
        EXPECT_NE(log.find(loaded), std::string::npos) << log;
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        clearState();
        testing::internal::CaptureStdout();
        loadData();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(_GLOBAL_PlayerName, NEWER.name) << "fresh " << fresh;
        EXPECT_EQ(*PROGRESS_SLOTS[4 + NEWER.pizzas], progressfile::pizzaMarker(NEWER.pizzas))
            << "fresh " << fresh;
        if (!fresh) {
            for (const char* file : {CARTRIDGE, PROGRESS}) {
                struct stat st;
                ASSERT_EQ(stat(dir.path(file).c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 07777, 0604u) << file << ": the save keeps its mode";
            }
        }
    }
}

// A shared file kept elsewhere and linked into dat: the save replaces the
// real file, keeps its mode, and the link stays a link.
TEST_F(SaveFolder, ASymlinkedSharedFileIsReplacedAtItsRealPlace) {
    dir.mkdir("shared");
    setState(GOOD);
    saveData();
    const std::string good = dir.read(CARTRIDGE);
    fs::rename(dir.path(CARTRIDGE), dir.path("shared/cart.ini"));
    ASSERT_EQ(chmod(dir.path("shared/cart.ini").c_str(), 0640), 0);
    ASSERT_EQ(symlink("../../shared/cart.ini", dir.path(CARTRIDGE).c_str()), 0);
    // What a save of the real file killed long ago left beside it goes too.
    const std::string leftover = "shared/.cart.ini." + std::to_string(deadPid()) + ".7";
    dir.write(leftover, "[Main]\r\n");
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 120;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, dir.path(leftover).c_str(), times, 0), 0);

    setState(NEWER);
    testing::internal::CaptureStdout();
    saveData();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    struct stat st;
    ASSERT_EQ(lstat(dir.path(CARTRIDGE).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(dir.path("shared/cart.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(dir.read("shared/cart.ini"), good);
    for (const auto& entry : fs::directory_iterator(dir.path("shared")))
        EXPECT_EQ(entry.path().filename(), "cart.ini");

    // A link to a file not there yet: a start makes it there empty, and the
    // save fills it; what a dead save left beside the link goes.
    fs::remove(dir.path(PROGRESS));
    ASSERT_EQ(symlink("../../shared/numbers.ini", dir.path(PROGRESS).c_str()), 0);
    const std::string besideLink = "disk/game/.readme.ini." + std::to_string(deadPid()) + ".2";
    dir.write(besideLink, "[numbers]\r\n");
    ASSERT_EQ(utimensat(AT_FDCWD, dir.path(besideLink).c_str(), times, 0), 0);
    clearState();
    testing::internal::CaptureStdout();
    loadData();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(dir.exists("shared/numbers.ini"));
    EXPECT_EQ(dir.read("shared/numbers.ini"), "");
    const mode_t mask = umask(0);
    umask(mask);
    ASSERT_EQ(stat(dir.path("shared/numbers.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask) << "a new file's mode, as fopen makes one";
    EXPECT_FALSE(dir.exists(besideLink));
    setState(NEWER);
    saveData();
    ASSERT_EQ(lstat(dir.path(PROGRESS).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_NE(dir.read("shared/numbers.ini").find("TSCH2 = 0\r\n"), std::string::npos);

    clearState();
    testing::internal::CaptureStdout();
    loadData();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(_GLOBAL_PlayerName, NEWER.name);
    EXPECT_EQ(_GLOBAL_x, NEWER.x);
    EXPECT_EQ(*PROGRESS_SLOTS[4 + NEWER.pizzas], progressfile::pizzaMarker(NEWER.pizzas));
}

}  // namespace
