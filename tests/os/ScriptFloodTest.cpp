// A script app that floods standard output, with standard output a pipe
// read at 1 MB/s (a slow terminal, a log collector): once the app has spent
// its allowance, every frame (at the game's own pace) ends within 125 ms, and
// force quit brings the desktop back quickly. The game runs in a child
// process, the only program of this executable, with the pipe as its
// standard output.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/OsTestSupport.h"

namespace {

TEST(ScriptOutputPipe, AFloodingAppKeepsItsFramesWithASlowPipe) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        close(report[0]);
        alarm(60);  // a child whose frames wait on the pipe for ever ends
        // The harness of this process is left alone: the child makes its own.
        dup2(pipeEnds[1], STDOUT_FILENO);
        harness::Options options;
        options.captureOutput = false;
        options.realTime = true;
        harness::Harness own(&ORVEXFRAMEWORK_GETPROGRAM, options);
        // _exit skips the harness's destructor: its folder goes first.
        auto leave = [&own](int code) {
            std::filesystem::remove_all(own.root());
            _exit(code);
        };
        ostest::launchToIdleDesktop(own);
        own.writeFile("VANTU/flood.vantu",
                      "local half, line = string.rep('f', 2^19), string.rep('g', 200)\n"
                      "function open() end\nfunction close() end\n"
                      "function run() for i = 1, 18 do print(half) end "
                      "for i = 1, 2000 do print(line) end end\n");
        VANTUINSTANCE->refreshApplicationList();
        if (!ostest::tapDesktopEntry(own, "flood.vantu")) leave(3);
        own.tick(60);  // the burst is spent in the first frames
        long longestMs = 0;
        for (int i = 0; i < 60; ++i) {
            const auto start = std::chrono::steady_clock::now();
            own.tick();
            const long ms = (long)std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
            if (ms > longestMs) longestMs = ms;
        }
        const auto quitStart = std::chrono::steady_clock::now();
        own.tick(3);
        ostest::tapCell(own, 10, -2);
        ostest::tapCell(own, 8, 23);
        for (int i = 0; i < 10 && VANTUINSTANCE->currentApp != nullptr; ++i) own.tick();
        const long quitMs = (long)std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - quitStart)
                                .count();
        const long figures[3] = {longestMs, quitMs, VANTUINSTANCE->currentApp == nullptr};
        if (write(report[1], figures, sizeof figures) != (ssize_t)sizeof figures) leave(4);
        std::fflush(stdout);
        leave(0);
    }
    close(pipeEnds[1]);
    close(report[1]);
    // 64 KiB every 64 ms: 1 MB a second.
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
        if (got <= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(64));
    }
    close(pipeEnds[0]);
    long figures[3] = {-1, -1, 0};
    const bool reported = read(report[0], figures, sizeof figures) == (ssize_t)sizeof figures;
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(reported) << "the child ended with status " << status;
    std::printf("longest frame %ld ms, force quit %ld ms\n", figures[0], figures[1]);
    EXPECT_LE(figures[0], 125);
    EXPECT_EQ(figures[2], 1) << "force quit did not bring the desktop back";
    EXPECT_LE(figures[1], 2000);
}

}  // namespace
