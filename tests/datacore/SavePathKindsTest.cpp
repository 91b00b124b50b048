// A save path that holds something other than a file: a named pipe, a
// folder, a socket, or a link to a pipe, a folder or a device node. The game
// must start as it always does (a pipe opened for reading would wait for a
// writer for ever), say why it reads the path as missing, leave the thing as
// it was through a save, and save again once a regular file stands there.
// Each case runs the real game in a child process under an alarm, so a start
// that blocks fails instead of hanging. The child stops itself at each
// checkpoint; this process then looks at the folder and the log, and sets
// up what comes next.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"

// Last: Xlib's macros (None, Bool, Status) clash with names above.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;

struct SaveFile {
    const char* name;
    const char* path;  // under the harness's root
    // How a save of a fresh game begins, and how its last line begins.
    const char* begins;
    const char* lastLine;
};

// The file's last line (which ends in CR LF); empty when it has none.
std::string lastLine(const std::string& text) {
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return "";
    const size_t start = text.rfind("\r\n", text.size() - 3);
    return text.substr(start == std::string::npos ? 0 : start + 2);
}

// A first start without files: the switches' load defaults, the name
// "BLANK", MapX 63300; progress slots of kind B at 0.
const SaveFile CARTRIDGE = {"cartridge", "dat/o_o.ini",
                            "[Main]\r\nSwitch0 = FALSE\r\nSwitch1 = TRUE\r\nSwitch2 = FALSE\r\n"
                            "Switch3 = FALSE\r\nSwitch4 = FALSE\r\nSwitch5 = FALSE\r\n"
                            "Switch6 = TRUE\r\nSwitch7 = FALSE\r\nPlayerName = BLANK\r\n"
                            "MapX = 63300\r\nMapY = ",
                            "Misc3 = "};
const SaveFile PROGRESS = {"progress", "quorls/readme.ini",
                           "[numbers]\r\nDROQ = ", "TSCH2 = 0\r\n"};

enum class Kind { PIPE, FOLDER, SOCKET, DEVICE, BLOCK_DEVICE };

struct Odd {
    const char* name;
    Kind kind;
    bool linked;  // a link at the path to the thing elsewhere
    const char* reason;
};

const Odd ODDS[] = {
    {"pipe", Kind::PIPE, false, "Is a named pipe"},
    {"folder", Kind::FOLDER, false, "Is a directory"},
    {"socket", Kind::SOCKET, false, "Is a socket"},
    {"link_to_pipe", Kind::PIPE, true, "Is a named pipe"},
    {"link_to_folder", Kind::FOLDER, true, "Is a directory"},
    {"link_to_device", Kind::DEVICE, true, "Is a character device"},
    {"link_to_disk", Kind::BLOCK_DEVICE, true, "Is a block device"},
};

void PrintTo(const Odd& odd, std::ostream* out) { *out << odd.name; }
void PrintTo(const SaveFile* file, std::ostream* out) { *out << file->name; }

// What a player would see of the run, reported by the child at each checkpoint.
struct Seen {
    int framesToDesktop = -1;  // ticks until the desktop takes input
    bool inWorld = false;
    bool paused = false;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The save and load lines of the game's log.
std::vector<std::string> saveLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("INI ", 0) == 0 || line.rfind("SAVE ", 0) == 0) lines.push_back(line);
    return lines;
}

// A path as lstat and stat see it: its own type and inode, and for a link
// its text and what it ends at.
struct Node {
    mode_t type = 0;
    ino_t inode = 0;
    std::string linkText;
    mode_t endType = 0;
    ino_t endInode = 0;
    dev_t device = 0;
    bool operator==(const Node& o) const {
        return type == o.type && inode == o.inode && linkText == o.linkText &&
               endType == o.endType && endInode == o.endInode && device == o.device;
    }
};

std::ostream& operator<<(std::ostream& out, const Node& n) {
    return out << "type " << std::oct << n.type << " inode " << std::dec << n.inode << " link '"
               << n.linkText << "' ending at type " << std::oct << n.endType << std::dec
               << " inode " << n.endInode << " device " << n.device;
}

Node look(const std::string& path) {
    Node node;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return node;
    node.type = st.st_mode & S_IFMT;
    node.inode = st.st_ino;
    if (S_ISLNK(st.st_mode)) {
        char text[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), text, sizeof text);
        if (n > 0) node.linkText.assign(text, size_t(n));
    }
    if (stat(path.c_str(), &st) == 0) {
        node.endType = st.st_mode & S_IFMT;
        node.endInode = st.st_ino;
        node.device = st.st_rdev;
    }
    return node;
}

// Makes the odd thing at path; false (errno set) when it cannot be made.
bool make(Kind kind, const std::string& path) {
    switch (kind) {
        case Kind::PIPE: return mkfifo(path.c_str(), 0644) == 0;
        case Kind::FOLDER: return mkdir(path.c_str(), 0755) == 0;
        case Kind::SOCKET: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (path.size() >= sizeof address.sun_path) {
                errno = ENAMETOOLONG;  // a socket's path has room for 107 bytes
                return false;
            }
            std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            const bool bound = fd >= 0 && bind(fd, (sockaddr*)&address, sizeof address) == 0;
            if (fd >= 0) close(fd);
            return bound;
        }
        case Kind::DEVICE:
            // A node of the test's own, in its own folder, of the null device:
            // a save that replaced it would replace only this node.
            return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        case Kind::BLOCK_DEVICE:
            // A disk's node of a number no disk has: even opened, it holds nothing.
            return mknod(path.c_str(), S_IFBLK | 0666, makedev(7, 255)) == 0;
    }
    return false;
}

// The game's run in the child, with a stop at each checkpoint: after the
// harness is made (this process then prepares the folder), after the start,
// the entry into the world and a pause (which saves), and at the end, after
// a second pause.
[[noreturn]] void runGame(int report) {
    alarm(60);  // a start that waits for ever ends here
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    char root[PATH_MAX] = {};
    std::snprintf(root, sizeof root, "%s", h.root().c_str());
    if (write(report, root, sizeof root) != (ssize_t)sizeof root) _exit(3);
    raise(SIGSTOP);

    Seen seen;
    h.launch();
    for (int frames = 0; frames <= 40; ++frames) {
        if (SCENE_IS_GAME && VANTUINSTANCE && VANTUINSTANCE->inputLock == 0) {
            seen.framesToDesktop = frames;
            break;
        }
        h.tick();
    }
    ostest::enterWorldFromDesktop(h);
    seen.inWorld = room == 2 && __quorlsroom != nullptr;
    auto pause = [&] {
        h.pressKey(KEY_ESC);  // logical inputs see keys held at an update
        h.tick();
        h.releaseKey(KEY_ESC);
        h.tick();
        return _GLOBAL_pause;
    };
    seen.paused = pause();
    std::fflush(stdout);
    if (write(report, &seen, sizeof seen) != (ssize_t)sizeof seen) _exit(3);
    raise(SIGSTOP);

    h.tapKey(KEY_A);  // any other key resumes
    h.tick();
    seen.paused = !_GLOBAL_pause && pause();
    std::fflush(stdout);
    if (write(report, &seen, sizeof seen) != (ssize_t)sizeof seen) _exit(3);
    _exit(0);  // the harness's folder is this process's to remove
}

// The game in a child process (runGame), stopped at its checkpoints; ended
// and its folder removed when this goes.
class GameInChild {
public:
    GameInChild() = default;
    GameInChild(const GameInChild&) = delete;
    GameInChild& operator=(const GameInChild&) = delete;
    ~GameInChild() {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (report >= 0) close(report);
        std::error_code error;
        if (!folder.empty()) fs::remove_all(folder, error);
    }

    // Starts the game, stopped before its launch; false when it did not
    // come that far.
    bool start() {
        int ends[2];
        if (pipe(ends) != 0) return false;
        std::fflush(stdout);
        child = fork();
        if (child == 0) {
            close(ends[0]);
            runGame(ends[1]);
        }
        close(ends[1]);
        report = ends[0];
        char path[PATH_MAX] = {};
        if (read(report, path, sizeof path) != (ssize_t)sizeof path) return false;
        folder = path;
        return stopped();
    }

    // Runs the game on to its next checkpoint and what it saw there; false
    // when it ended before it (why in ended).
    bool resume(Seen& seen) {
        kill(child, SIGCONT);
        if (read(report, &seen, sizeof seen) != (ssize_t)sizeof seen) {
            stopped();
            return false;
        }
        return true;
    }

    // Waits for the child to stop; false when it ended instead.
    bool stopped() {
        int status = 0;
        if (waitpid(child, &status, WUNTRACED) != child) return false;
        if (WIFSTOPPED(status)) return true;
        child = -1;
        cleanExit = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ended = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM
                    ? "the game waited for ever"
                    : "the game ended with status " + std::to_string(status);
        if (!cleanExit && !folder.empty()) {
            const std::string errors = readAll(folder + "/stderr.txt");
            ended += "; its standard error ends:\n" +
                     errors.substr(errors.size() > 2000 ? errors.size() - 2000 : 0);
        }
        return false;
    }

    // Waits for the end after the last checkpoint; true for a clean exit.
    bool exited() { return !stopped() && cleanExit; }

    const std::string& root() const { return folder; }
    std::string ended;

private:
    pid_t child = -1;
    int report = -1;
    std::string folder;
    bool cleanExit = false;
};

// The frames a start with regular files takes to the desktop.
int normalStartFrames() {
    static int frames = -1;
    if (frames >= 0) return frames;
    GameInChild game;
    Seen seen;
    if (game.start() && game.resume(seen) && game.stopped()) frames = seen.framesToDesktop;
    return frames;
}

class SavePath : public testing::TestWithParam<std::tuple<Odd, const SaveFile*>> {
protected:
    // An X server resets when its last client leaves, and refuses the
    // clients that come meanwhile: this process stays a client while the
    // cases run, so that each game, the only other one, finds the server up.
    static void SetUpTestSuite() { display = XOpenDisplay(nullptr); }
    static void TearDownTestSuite() {
        if (display) XCloseDisplay(display);
        display = nullptr;
    }
    static Display* display;
};

Display* SavePath::display = nullptr;

TEST_P(SavePath, TheGameStartsSaysWhyLeavesItAndSavesOnceItIsAFile) {
    const Odd& odd = std::get<0>(GetParam());
    const SaveFile& file = *std::get<1>(GetParam());
    const SaveFile& other = &file == &CARTRIDGE ? PROGRESS : CARTRIDGE;
    const int normalFrames = normalStartFrames();
    ASSERT_GT(normalFrames, 0) << "a start with regular files did not reach the desktop";

    GameInChild game;
    ASSERT_TRUE(game.start()) << game.ended;
    const std::string& root = game.root();
    const std::string path = root + "/" + file.path;
    const std::string thing = odd.linked ? root + "/elsewhere/" + odd.name : path;
    fs::create_directories(fs::path(path).parent_path());
    fs::create_directories(fs::path(thing).parent_path());
    if (!make(odd.kind, thing)) {
        if ((odd.kind == Kind::DEVICE || odd.kind == Kind::BLOCK_DEVICE) && errno == EPERM) {
            GTEST_SKIP() << "making a device node needs root";
        }
        FAIL() << "cannot make the " << odd.name << ": " << std::strerror(errno);
    }
    if (odd.linked) {
        ASSERT_EQ(symlink(thing.c_str(), path.c_str()), 0);
    }
    const Node before = look(path);

    Seen seen;
    ASSERT_TRUE(game.resume(seen) && game.stopped()) << game.ended;
    EXPECT_EQ(seen.framesToDesktop, normalFrames);
    EXPECT_TRUE(seen.inWorld);
    EXPECT_TRUE(seen.paused);
    // Two loads at the start each say why they read nothing; the pause's
    // save says why it wrote nothing. The other file is read and saved.
    const std::string read = "SAVE ERROR - loadData(): Did not read " + path + ": " + odd.reason +
                             "; it reads as missing";
    const std::string written =
        "INI ERROR - ini_close(): Failed to write file " + path + ": " + odd.reason;
    const std::vector<std::string> expected = {read, read, written};
    const std::string logFile = root + "/stdout.txt";
    EXPECT_EQ(saveLines(readAll(logFile)), expected);
    EXPECT_EQ(look(path), before) << "the " << odd.name << " was not left as it was";
    const std::string otherBytes = readAll(root + "/" + other.path);
    EXPECT_EQ(otherBytes.rfind(other.begins, 0), 0u) << otherBytes;

    // A regular file where the thing was: for a link, at its end.
    const std::string kept = "; kept\r\n";
    if (odd.linked) {
        fs::remove_all(thing);
        std::ofstream(thing, std::ios::binary) << kept;
    } else {
        fs::remove_all(path);
    }
    const size_t logged = readAll(logFile).size();
    ASSERT_TRUE(game.resume(seen) && game.exited()) << game.ended;
    EXPECT_TRUE(seen.paused);
    EXPECT_EQ(saveLines(readAll(logFile).substr(logged)), std::vector<std::string>());
    const Node after = look(path);
    EXPECT_EQ(after.endType, mode_t(S_IFREG));
    EXPECT_EQ(after.type, odd.linked ? mode_t(S_IFLNK) : mode_t(S_IFREG));
    EXPECT_EQ(after.linkText, before.linkText);
    const std::string saved = readAll(path);
    const std::string begins = (odd.linked ? kept : "") + file.begins;
    EXPECT_EQ(saved.rfind(begins, 0), 0u) << saved;
    EXPECT_EQ(lastLine(saved).rfind(file.lastLine, 0), 0u) << saved;
}

INSTANTIATE_TEST_SUITE_P(SavePaths, SavePath,
                         testing::Combine(testing::ValuesIn(ODDS),
                                          testing::Values(&CARTRIDGE, &PROGRESS)),
                         [](const testing::TestParamInfo<SavePath::ParamType>& info) {
                             return std::string(std::get<1>(info.param)->name) + "_" +
                                    std::get<0>(info.param).name;
                         });

}  // namespace
