// Wall time from process start to the first desktop frame, over several
// starts of the shipped game with a sound device (OpenAL Soft's null
// output). The game logs "loadcount 3" in the update that hands the screen
// to the desktop, whose frame is drawn right after in the same tick.
// Each started game is ended by its own process id. Run under xvfb-run:
//   xvfb-run -a build/startup_benchmark
// Beside it, the same measure for a minimal window (this program started
// again to open an SFML window with an OpenGL 2 context and show one cleared
// frame): what the window system alone costs. With QUORLS_STARTUP_BASELINE
// naming another build's game executable, that game is timed as well, for a
// side-by-side figure.
//
// Also the processor time the game takes idling on its desktop, beside a
// bare window that clears and shows itself 30 times a second (this program
// again), each over the same seconds in the same run.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <SFML/Window.hpp>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char kMinimalWindowFlag[] = "--minimal-window";
const char kMinimalWindowMarker[] = "minimal window shown\n";
const char kBareWindowFlag[] = "--bare-window-30fps";

std::string selfPath;

// Seconds from spawning `command` until it prints `marker`; negative when it
// ends first.
// The game's start-up steps, by the log line that ends each (in order).
struct Step {
    const char* name;
    const char* line;
};
const Step kGameSteps[] = {
    {"shaders_ms", "program is"},                 // the first shader built
    {"renderer_ms", "Creating OpenGL"},           // the second shader and the input manager
    {"sprites_game_desktop_ms", "about to load vantu"},  // sprites, room names, Game, the desktop's boot
    {"begin_end_ms", ">> done"},                  // the loading scene requested
    {"tick2_ms", "loadcount 1\n"},               // the first black frame, the loading scene's begin
    {"tick3_ms", "loadcount 2\n"},               // atlas sprites and the sound bank
    {"first_desktop_ms", "loadcount 3\n"},       // the hand-over to the desktop
};
constexpr size_t kGameStepCount = sizeof kGameSteps / sizeof kGameSteps[0];

// With `keep`, the process is left running and its id and output given back.
// With `stepsSeen`, the seconds at which each of kGameSteps's lines first
// arrived (each step after the one before).
double secondsUntil(std::vector<std::string> command, const std::string& marker, pid_t* keep = nullptr,
                    int* output = nullptr, std::vector<double>* stepsSeen = nullptr) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Line-buffered, so each log line arrives when it is printed.
    command.insert(command.begin(), {"/usr/bin/stdbuf", "-oL"});
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    std::string seen;
    char chunk[4096];
    double seconds = -1;
    size_t nextStep = 0;
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) {
        seen.append(chunk, size_t(n));
        while (stepsSeen && nextStep < kGameStepCount && seen.find(kGameSteps[nextStep].line) != std::string::npos) {
            stepsSeen->push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
            ++nextStep;
        }
        if (seen.find(marker) != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            break;
        }
        if (seen.size() > 4096) seen.erase(0, seen.size() - 256);
    }
    if (keep && seconds >= 0) {
        *keep = pid;
        *output = out[0];
        return seconds;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(out[0]);
    return seconds;
}

// User and system processor seconds the process has used so far.
double processorSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    // Fields 3 to 13 come first; utime and stime are the 14th and 15th.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Keeps reading a process's output so that it never blocks on a full pipe.
void drain(int fd) {
    std::thread([fd] {
        char chunk[4096];
        while (read(fd, chunk, sizeof chunk) > 0) {
        }
        close(fd);
    }).detach();
}

// Share of one core the process takes over `seconds`, after a second to settle.
void timeIdle(benchmark::State& state, const std::vector<std::string>& command, const std::string& marker) {
    constexpr double kSeconds = 4.0;
    for (auto _ : state) {
        pid_t pid = 0;
        int output = -1;
        if (secondsUntil(command, marker, &pid, &output) < 0) {
            state.SkipWithError("the program ended before its first frame");
            return;
        }
        drain(output);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double before = processorSeconds(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
        const double after = processorSeconds(pid);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        state.SetIterationTime(after - before);
        state.counters["core_percent"] = 100.0 * (after - before) / kSeconds;
    }
}

void BM_IdleDesktopProcessorTime(benchmark::State& state) {
    timeIdle(state, {std::string(QUORLS_GAME_DIR) + "/quorls"}, "loadcount 3\n");
}

void BM_IdleBareWindowProcessorTime(benchmark::State& state) {
    timeIdle(state, {selfPath, kBareWindowFlag}, kMinimalWindowMarker);
}

void timeStarts(benchmark::State& state, const std::vector<std::string>& command, const std::string& marker,
                bool gameSteps = false) {
    std::vector<double> total(kGameStepCount, 0.0);
    int complete = 0;
    for (auto _ : state) {
        std::vector<double> steps;
        const double seconds = secondsUntil(command, marker, nullptr, nullptr, gameSteps ? &steps : nullptr);
        if (seconds < 0) {
            state.SkipWithError("the program ended before its first frame");
            return;
        }
        state.SetIterationTime(seconds);
        if (steps.size() == kGameStepCount) {
            for (size_t i = 0; i < kGameStepCount; ++i) total[i] += steps[i] - (i ? steps[i - 1] : 0.0);
            ++complete;
        }
    }
    // Each step's own milliseconds, the first from the process start.
    if (complete)
        for (size_t i = 0; i < kGameStepCount; ++i) state.counters[kGameSteps[i].name] = 1000.0 * total[i] / complete;
}

void BM_ProcessStartToFirstDesktopFrame(benchmark::State& state) {
    timeStarts(state, {std::string(QUORLS_GAME_DIR) + "/quorls"}, "loadcount 3\n", true);
}

void BM_BaselineGameStartToFirstDesktopFrame(benchmark::State& state) {
    timeStarts(state, {std::getenv("QUORLS_STARTUP_BASELINE")}, "loadcount 3\n", true);
}

void BM_ProcessStartToMinimalWindowFrame(benchmark::State& state) {
    timeStarts(state, {selfPath, kMinimalWindowFlag}, kMinimalWindowMarker);
}

// The game's window, with nothing of the game: created, cleared, shown.
int showMinimalWindow() {
    sf::Window window(sf::VideoMode(320, 480), "minimal", sf::Style::Titlebar | sf::Style::Close,
                      sf::ContextSettings(24, 0, 0, 2, 0));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.display();
    std::fputs(kMinimalWindowMarker, stdout);
    std::fflush(stdout);
    pause();
    return 0;
}

// The anchor of the idle figure: the game's window clearing and showing
// itself 30 times a second, nothing else.
int showBareWindowAt30() {
    sf::Window window(sf::VideoMode(320, 480), "bare", sf::Style::Titlebar | sf::Style::Close,
                      sf::ContextSettings(24, 0, 0, 2, 0));
    bool announced = false;
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / 30));
    auto deadline = std::chrono::steady_clock::now() + interval;
    for (;;) {
        std::this_thread::sleep_until(deadline);
        deadline += interval;
        sf::Event e;
        while (window.pollEvent(e)) {
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.display();
        if (!announced) {
            std::fputs(kMinimalWindowMarker, stdout);
            std::fflush(stdout);
            announced = true;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kMinimalWindowFlag) == 0) return showMinimalWindow();
    if (argc > 1 && std::strcmp(argv[1], kBareWindowFlag) == 0) return showBareWindowAt30();
    selfPath = "/proc/self/exe";
    char resolved[4096];
    const ssize_t length = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (length > 0) selfPath.assign(resolved, size_t(length));

    auto configure = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3);
    };
    configure(benchmark::RegisterBenchmark("BM_ProcessStartToFirstDesktopFrame", BM_ProcessStartToFirstDesktopFrame));
    if (std::getenv("QUORLS_STARTUP_BASELINE"))
        configure(benchmark::RegisterBenchmark("BM_BaselineGameStartToFirstDesktopFrame",
                                               BM_BaselineGameStartToFirstDesktopFrame));
    configure(benchmark::RegisterBenchmark("BM_ProcessStartToMinimalWindowFrame", BM_ProcessStartToMinimalWindowFrame));
    auto idle = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
    };
    idle(benchmark::RegisterBenchmark("BM_IdleDesktopProcessorTime", BM_IdleDesktopProcessorTime));
    idle(benchmark::RegisterBenchmark("BM_IdleBareWindowProcessorTime", BM_IdleBareWindowProcessorTime));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
