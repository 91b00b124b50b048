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
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <SFML/Window.hpp>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char kMinimalWindowFlag[] = "--minimal-window";
const char kMinimalWindowMarker[] = "minimal window shown\n";

std::string selfPath;

// Seconds from spawning `command` until it prints `marker`; negative when it
// ends first.
double secondsUntil(std::vector<std::string> command, const std::string& marker) {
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
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) {
        seen.append(chunk, size_t(n));
        if (seen.find(marker) != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            break;
        }
        if (seen.size() > 4096) seen.erase(0, seen.size() - 256);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(out[0]);
    return seconds;
}

void timeStarts(benchmark::State& state, const std::vector<std::string>& command, const std::string& marker) {
    for (auto _ : state) {
        const double seconds = secondsUntil(command, marker);
        if (seconds < 0) {
            state.SkipWithError("the program ended before its first frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_ProcessStartToFirstDesktopFrame(benchmark::State& state) {
    timeStarts(state, {std::string(QUORLS_GAME_DIR) + "/quorls"}, "loadcount 3\n");
}

void BM_BaselineGameStartToFirstDesktopFrame(benchmark::State& state) {
    timeStarts(state, {std::getenv("QUORLS_STARTUP_BASELINE")}, "loadcount 3\n");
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

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kMinimalWindowFlag) == 0) return showMinimalWindow();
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
