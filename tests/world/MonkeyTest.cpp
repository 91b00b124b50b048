// The monkey: the real program played tick by tick with random keys from the
// player's set, in every room at each of its entry markers. After each run
// the way out that the room offers (the kill key, a console's Escape, any key
// out of the pause) must leave a player that walks when Left or Right is held.
// A crash, a hang or the process ending is reported with the seed, the room,
// the tick and the last keys, on the terminal the test was started from.
//
//   QUORLS_MONKEY_SEED   first seed (default 1, so CI plays the same game; printed)
//   QUORLS_MONKEY_SEEDS  number of seeds, run one after another (default 1)
//   QUORLS_MONKEY_TICKS  ticks of random keys per room entry (default 80)
//   QUORLS_MONKEY_ROOMS  rooms to play, e.g. "20,75" (default: every room)
//   QUORLS_MONKEY_PART   "k/n": of those, only every n-th from the k-th on
//                        (the suite plays the rooms in parts, one an entry)
//   QUORLS_MONKEY_HANG   seconds one tick may take before it is a hang (default 60)
// Each room's run starts from the same state, so a failure replays with
// QUORLS_MONKEY_SEED and QUORLS_MONKEY_ROOMS; not always to the tick, since
// the game draws from its random generator in places (the walking sound)
// only once a sound has ended, which goes by the clock.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Game.h"
#include "GameGlobals.h"
#include "ObjectKindNumbers.h"
#include "QUORLSSSprogram.h"
#include "Randomizer.h"
#include "RoomNames.h"
#include "SpawnMarkers.h"
#include "VANTU.h"
#include "VANTU_WorldEntry.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "obj_player.h"
#include "rooms/RoomRoads.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// ------------------------------------------- where the monkey is, for reports

// The harness captures standard error into a file that a crash never
// replays: reports go to a copy of the terminal's own, taken before it.
int reportFd = -1;

struct Whereabouts {
    unsigned seed = 0;
    int room = -1;
    int entry = -1;
    int tick = 0;
    const char* phase = "start";
    std::deque<std::string> keys;  // the last key events, oldest first
};
Whereabouts where;
std::atomic<long> ticksDone{0};
std::atomic<bool> playing{false};

void report(const char* format, ...) {
    char line[2048];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n > 0 && reportFd >= 0)
        (void)!write(reportFd, line, std::min<size_t>(size_t(n), sizeof line - 1));
}

std::string whereText() {
    std::ostringstream s;
    s << "seed " << where.seed << ", room " << where.room << " entered at " << where.entry << ", "
      << where.phase << " tick " << where.tick << ", now in room " << room << "; last keys:";
    for (const std::string& k : where.keys) s << ' ' << k;
    s << "\n  replay: QUORLS_MONKEY_SEED=" << where.seed << " QUORLS_MONKEY_ROOMS=" << where.room;
    return s.str();
}

// The fatal-signal handler may run in the middle of anything (an allocation,
// the exit's destruction of statics): it only writes text formatted before
// each tick into plain buffers, which nothing destroys. Two buffers, so the
// one published is never the one being written.
struct WhereText {
    char text[2048];
    size_t length;
};
WhereText whereTexts[2];
std::atomic<int> whereShown{0};
std::atomic<bool> reported{false};

void noteWhere() {
    const int next = 1 - whereShown.load(std::memory_order_relaxed);
    const std::string text = whereText();
    WhereText& t = whereTexts[next];
    t.length = std::min(text.size(), sizeof t.text);
    std::memcpy(t.text, text.data(), t.length);
    whereShown.store(next, std::memory_order_release);
}

void writeText(const char* text, size_t length) {
    while (length > 0 && reportFd >= 0) {
        const ssize_t n = write(reportFd, text, length);
        if (n <= 0) return;
        text += n;
        length -= size_t(n);
    }
}
void writeText(const char* text) { writeText(text, std::strlen(text)); }

void reportWhere(const char* what) {
    const WhereText& t = whereTexts[whereShown.load(std::memory_order_acquire)];
    writeText("monkey: ");
    writeText(what);
    writeText(" at ");
    writeText(t.text, t.length);
    writeText("\n");
}

void onFatalSignal(int signal) {
    if (!reported.exchange(true))
        reportWhere(signal == SIGSEGV   ? "segmentation fault"
                    : signal == SIGABRT ? "abort"
                                        : "fatal signal");
    _exit(128 + signal);
}

// The monkey never asks the game to end; a process that ends while it plays
// is a finding, not a pass.
void onExitWhilePlaying() {
    if (!playing || reported.exchange(true)) return;
    reportWhere("the process ended");
    _exit(3);
}

// Ends with the test suite, so that no thread of the monkey's outlives it.
class HangWatch {
public:
    explicit HangWatch(long limitSeconds)
        : watcher([this, limitSeconds] { watch(limitSeconds); }) {}
    ~HangWatch() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        watcher.join();
    }

private:
    void watch(long limitSeconds) {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        std::unique_lock<std::mutex> lock(mutex);
        while (!wake.wait_for(lock, std::chrono::seconds(1), [this] { return stopping; })) {
            const long now = ticksDone;
            if (now != seen || !playing) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since >
                       std::chrono::seconds(limitSeconds)) {
                if (!reported.exchange(true)) reportWhere("hang (one tick never ended)");
                std::abort();
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread watcher;
};

// Under LeakSanitizer: the GL driver keeps two blocks from its first draw
// and drops them when the window closes and it is unloaded; they are then
// reported as leaks that name no library (so the driver's suppression in
// tests/leaks/system-libraries.supp cannot match). Held loaded until the
// process ends, the driver still holds them and nothing is reported.
void keepGlDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
                static_cast<std::vector<std::string>*>(found)->push_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) (void)dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

// ------------------------------------------------------------- the world

std::vector<int> entriesOf(int r) {
    std::ifstream in(std::string(QUORLS_RESOURCES_DIR) + "/ROOMS/" +
                         quorls_room_table_name(unsigned(r)) + ".quorlsroom",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<int> entries;
    for (const roads::Record& o : roads::readRecords(bytes.str())) {
        if (const SpawnMarkerRow* marker = spawn_marker_row(o.kind))
            entries.push_back(marker->entryPosition);
    }
    return entries;
}

std::vector<int> roomsToPlay() {
    std::vector<int> rooms;
    const char* only = std::getenv("QUORLS_MONKEY_ROOMS");
    if (only && *only) {
        std::stringstream list(only);
        for (std::string r; std::getline(list, r, ',');)
            if (!r.empty()) rooms.push_back(std::stoi(r));
    } else {
        for (unsigned r = 0; r < QUORLS_ROOM_COUNT; ++r) rooms.push_back(int(r));
    }
    const char* part = std::getenv("QUORLS_MONKEY_PART");
    unsigned k = 1, n = 1;
    if (part && *part && (std::sscanf(part, "%u/%u", &k, &n) != 2 || k < 1 || k > n)) {
        ADD_FAILURE() << "QUORLS_MONKEY_PART is \"" << part << "\", not k/n with 1 <= k <= n";
        return {};
    }
    std::vector<int> share;
    for (size_t i = k - 1; i < rooms.size(); i += n) share.push_back(rooms[i]);
    return share;
}

obj_player* livePlayer() {
    if (!__quorlsroom) return nullptr;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_PLAYER && !e->destroyed) return static_cast<obj_player*>(e);
    return nullptr;
}

bool roomHas(unsigned short kind) { return __quorlsroom && __quorlsroom->instance_exists(kind); }

// ------------------------------------------------------------- the monkey

class Monkey {
public:
    Monkey(harness::Harness& h, unsigned seed) : h(h), random(seed) {}

    void tick() {
        noteWhere();
        h.tick();
        for (int key : tapped) h.releaseKey(key);
        tapped.clear();
        ++ticksDone;
        ++where.tick;
    }
    void press(int key, const char* name) {
        h.pressKey(key);
        held[key] = true;
        log(std::string("+") + name);
    }
    void release(int key, const char* name) {
        if (!held[key]) return;
        h.releaseKey(key);
        held[key] = false;
        log(std::string("-") + name);
    }
    // Held for one tick: the game's inputs compare the held state between
    // ticks, so a press and release within one tick would never be seen.
    void tap(int key, const char* name) {
        if (held[key]) return;
        h.pressKey(key);
        tapped.push_back(key);
        log(name);
    }
    void releaseAll() {
        release(KEY_LEFT, "L");
        release(KEY_RIGHT, "R");
        release(KEY_UP, "U");
        release(KEY_DOWN, "D");
        release(KEY_A, "A");
    }

    // One tick of random keys, biased toward walking and ACTION.
    void playTick() {
        if (chance(0.08)) {
            const int walk = pick({3, 5, 5, 1});  // none, left, right, both
            setHeld(KEY_LEFT, "L", walk == 1 || walk == 3);
            setHeld(KEY_RIGHT, "R", walk == 2 || walk == 3);
        }
        if (chance(0.03)) setHeld(KEY_UP, "U", !held[KEY_UP]);
        if (chance(0.03)) setHeld(KEY_DOWN, "D", !held[KEY_DOWN]);
        if (held[KEY_A]) {
            if (chance(0.3)) release(KEY_A, "A");
        } else if (chance(0.02)) {
            press(KEY_A, "A");
        } else if (chance(0.08)) {
            tap(KEY_A, "a");
        }
        if (chance(0.006)) tap(KEY_K, "K");
        // Escape twice quits by design, and Escape ends the dead terminal:
        // out of the pause goes any other key.
        if (_GLOBAL_pause && chance(0.1))
            tap(held[KEY_DOWN] ? KEY_UP : KEY_DOWN, "resume");
        else if (!_GLOBAL_pause && chance(0.004) && !roomHas(KIND_DEADTERMINAL))
            tap(KEY_ESC, "Esc");
        tick();
    }

    std::mt19937& generator() { return random; }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }
    int pick(std::initializer_list<double> weights) {
        return std::discrete_distribution<int>(weights)(random);
    }
    void setHeld(int key, const char* name, bool on) {
        if (on && !held[key]) press(key, name);
        if (!on) release(key, name);
    }
    void log(std::string key) {
        where.keys.push_back(std::to_string(where.tick) + key);
        if (where.keys.size() > 40) where.keys.pop_front();
    }

    harness::Harness& h;
    std::mt19937 random;
    bool held[256] = {};
    std::vector<int> tapped;  // released after the next tick
};

class WorldMonkey : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        reportFd = dup(2);
        noteWhere();
        std::signal(SIGSEGV, onFatalSignal);
        std::signal(SIGABRT, onFatalSignal);
        std::signal(SIGFPE, onFatalSignal);
        std::signal(SIGBUS, onFatalSignal);
        std::atexit(onExitWhilePlaying);
        hangWatch = new HangWatch(envNumber("QUORLS_MONKEY_HANG", 60));
        harness::Options options;
        options.captureFrames = false;
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        h->launch();
        h->tick(8);  // the black frame, the loading scene, the desktop
        keepGlDriverLoaded();
        VANTUINSTANCE->firstWorldEntry = 0;
        gotoroom(game->nextRoom);
        h->tick(4);
    }
    static void TearDownTestSuite() {
        playing = false;
        delete h;
        h = nullptr;
        delete hangWatch;
        hangWatch = nullptr;
    }
    // The same start for every run, whatever the runs before it did: a fresh
    // game's progress, timers and history, the game's random generator seeded
    // from the monkey's, and some switches turned on by the monkey's dice.
    static void enterFresh(Monkey& m, int target, int entry) {
        m.releaseAll();
        m.tick();
        for (const WorldSwitch& sw : WORLD_SWITCHES)
            *sw.on = std::uniform_int_distribution<int>(0, 3)(m.generator()) == 0;
        Randomizer::R = unsigned(m.generator()()) | 1u;
        for (int* slot : PROGRESS_SLOTS) *slot = 0;
        _GLOBAL_DISSOLUTION = 0;
        _GLOBAL_DISSOLUTION1 = _GLOBAL_DISSOLUTION2 = _GLOBAL_DISSOLUTION3 = false;
        _GLOBAL_PASTSELF = false;
        _GLOBAL_MODEOFTRAVEL = "HOOKSHOT";
        _GLOBAL_COMPUTING = _GLOBAL_DARKWORLD = _GLOBAL_WARPING = _GLOBAL_pause = false;
        // The hidden rooms keep a console's haunting (the timer does not run
        // down there): half the runs start in it, where K makes past selves.
        const bool hidden = target == 75 || target == 76 || target == 77;
        _GLOBAL_GHOSTTIMER =
            hidden && std::uniform_int_distribution<int>(0, 1)(m.generator()) ? 30 : 0;
        _GLOBAL_GHOSTTERMINAL = false;
        _GLOBAL_ROOMS.clear();
        _GLOBAL_POSITIONS.clear();
        if (VANTUINSTANCE) VANTUINSTANCE->worldActive = 1;
        game->resume = 1;
        SCENE_IS_GAME = true;
        inworld::changeRoom(*h, target, entry);
    }

    // In the order of WORLD_SWITCHES.
    static std::string switchesText() {
        static const char* const names[WORLD_SWITCH_COUNT] = {
            "bombs", "waterfalls", "ladders", "ferry", "magic", "ghosts", "doors", "warp"};
        std::string s;
        for (int i = 0; i < WORLD_SWITCH_COUNT; ++i)
            if (*WORLD_SWITCHES[i].on) s += (s.empty() ? "" : ",") + std::string(names[i]);
        return s.empty() ? "none" : s;
    }

    // The room's way out: the pause takes any key, a console Escape, then
    // the kill key brings the player back. In the atlas room and the hidden
    // rooms K can leave no player (the upload, the past selves); K again
    // starts the room anew there. Answers what is wrong, or "".
    static std::string recover(Monkey& m) {
        where.phase = "recovery";
        m.releaseAll();
        m.tick();
        if (_GLOBAL_pause) {
            m.tap(KEY_LEFT, "l");
            m.tick();
            if (_GLOBAL_pause) return "the pause took no key";
        }
        if (roomHas(KIND_DEADTERMINAL)) return "";  // its way out, Escape, ends the game
        if (roomHas(KIND_TERMINAL)) {
            m.tap(KEY_ESC, "Esc");
            for (int i = 0; i < 120 && roomHas(KIND_TERMINAL); ++i) m.tick();
            if (roomHas(KIND_TERMINAL)) return "the console did not close on Escape";
        }
        // A talker (telephone, scientist) holds the player, and the kill key,
        // while it speaks.
        for (int i = 0; i < 1500 && _GLOBAL_COMPUTING && !roomHas(KIND_TERMINAL); ++i) m.tick();
        if (_GLOBAL_COMPUTING) return "the player stays held with no console open";
        for (int attempt = 0; attempt < 2; ++attempt) {
            m.tap(KEY_K, "K");
            for (int i = 0; i < 12; ++i) m.tick();
            if (livePlayer()) break;
        }
        obj_player* p = livePlayer();
        if (!p) return "no player after the kill key";
        waitUntilStanding(m);
        if (walks(m, KEY_RIGHT, "R") || walks(m, KEY_LEFT, "L")) return "";
        p = livePlayer();
        std::ostringstream s;
        s << "the player does not walk";
        if (p)
            s << " (at " << p->x << "," << p->y << " falling " << int(p->falling) << " jump "
              << int(p->jump) << " travel " << int(p->travel) << " ghost " << int(p->ghost)
              << " reel " << int(p->reel) << "; computing " << _GLOBAL_COMPUTING << " warping "
              << _GLOBAL_WARPING << " pause " << _GLOBAL_pause << " ghost timer "
              << _GLOBAL_GHOSTTIMER << ")";
        return s.str();
    }

    // A player on its own feet, within a bounded wait: a fall, a hook's
    // flight or a boat's voyage ends by itself; a rider whose boat has
    // stopped leaves it by ACTION.
    static bool waitUntilStanding(Monkey& m) {
        float lastX = -1, lastY = -1;
        int still = 0;
        for (int i = 0; i < 4000; ++i) {
            obj_player* p = livePlayer();
            if (p && !p->falling && !p->jump && !p->reel && !p->travel && p->spawnGrace == 0)
                return true;
            still = p && p->x == lastX && p->y == lastY ? still + 1 : 0;
            if (p) lastX = p->x, lastY = p->y;
            if (p && p->travel && still == 30) m.tap(KEY_A, "a");
            m.tick();
        }
        return false;
    }

    static bool walks(Monkey& m, int key, const char* name) {
        obj_player* p = livePlayer();
        if (!p) return false;
        const float x = p->x;
        const int before = room;
        m.press(key, name);
        bool moved = false;
        for (int i = 0; i < 30 && !moved; ++i) {
            m.tick();
            p = livePlayer();
            moved = room != before || !inworld::freshRoom() || (p && p->x != x);
        }
        m.release(key, name);
        m.tick();
        return moved;
    }

    static harness::Harness* h;
    static HangWatch* hangWatch;
};

harness::Harness* WorldMonkey::h = nullptr;
HangWatch* WorldMonkey::hangWatch = nullptr;

TEST_F(WorldMonkey, EveryRoomRecoversFromRandomPlay) {
    const unsigned firstSeed = unsigned(envNumber("QUORLS_MONKEY_SEED", 1));
    const long seeds = envNumber("QUORLS_MONKEY_SEEDS", 1);
    const long ticks = envNumber("QUORLS_MONKEY_TICKS", 80);
    report("monkey: seeds %u..%u, %ld ticks per room entry\n", firstSeed,
           unsigned(firstSeed + seeds - 1), ticks);
    playing = true;
    for (unsigned seed = firstSeed; seed < firstSeed + unsigned(seeds); ++seed) {
        for (int target : roomsToPlay()) {
            Monkey m(*h, seed * 1000u + unsigned(target));
            for (int entry : entriesOf(target)) {
                where.seed = seed;
                where.room = target;
                where.entry = entry;
                where.tick = 0;
                where.keys.clear();
                where.phase = "entry";
                enterFresh(m, target, entry);
                const std::string switches = switchesText();
                where.phase = "play";
                for (long t = 0; t < ticks; ++t) m.playTick();
                const std::string fault = recover(m);
                if (fault.empty()) continue;
                // gtest's own output goes to the harness's capture here.
                const std::string message = fault + "; switches " + switches + "; " + whereText();
                report("monkey: %s\n", message.c_str());
                ADD_FAILURE() << message;
            }
        }
    }
    playing = false;
}

}  // namespace
