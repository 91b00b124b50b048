// The main of a benchmark that drives the game through the test harness:
// the harness captures the process's standard output (the game's frame log
// goes there), so the results are written to the standard output the
// benchmark was started with, through a descriptor taken before.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <streambuf>

namespace harnessbenchmark {

// Writes to a file descriptor.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd(fd) {}

protected:
    int overflow(int c) override {
        if (c == EOF) return 0;
        const char byte = static_cast<char>(c);
        return write(fd, &byte, 1) == 1 ? c : EOF;
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        return write(fd, text, static_cast<size_t>(n));
    }

private:
    int fd;
};

// Runs the registered benchmarks after `prepare` (which may start the program
// and write notes of its own to the results), then `after` (the ratios).
inline int run(int argc, char** argv, const std::function<void(std::ostream& results)>& prepare,
               const std::function<void(std::ostream& results)>& after = nullptr) {
    DescriptorBuffer buffer(dup(STDOUT_FILENO));
    std::ostream results(&buffer);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    prepare(results);
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.SetOutputStream(&results);
    reporter.SetErrorStream(&results);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (after) after(results);
    benchmark::Shutdown();
    return 0;
}

}  // namespace harnessbenchmark
