// Wall time from process start to the first desktop frame, over several
// starts of the shipped game with a sound device (OpenAL Soft's null
// output). The game logs "loadcount 3" in the update that hands the screen
// to the desktop, whose frame is drawn right after in the same tick.
// Each started game is ended by its own process id. Run under xvfb-run:
//   xvfb-run -a build/startup_benchmark
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

// Seconds from spawning the game until it prints `marker`; negative when it
// ends first.
double secondsUntil(const std::string& marker) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Line-buffered, so each log line arrives when it is printed.
    const std::string game = std::string(QUORLS_GAME_DIR) + "/quorls";
    const std::string stdbuf = "/usr/bin/stdbuf";
    char lineMode[] = "-oL";
    char* argv[] = {const_cast<char*>(stdbuf.c_str()), lineMode, const_cast<char*>(game.c_str()), nullptr};
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, stdbuf.c_str(), &actions, nullptr, argv, environ);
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

void BM_ProcessStartToFirstDesktopFrame(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = secondsUntil("loadcount 3\n");
        if (seconds < 0) {
            state.SkipWithError("the game ended before its first desktop frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ProcessStartToFirstDesktopFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)
    ->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
