// How loading an INI file grows with its keys: GM::ini_open of files of
// 10,000 and 160,000 keys, each timed beside reading the same bytes line by
// line with GM::readline (the anchor: the least a load must do). Runs
// alternate anchor and load; the medians and their ratio are printed with
// the machine's load. The ratio should stay flat from the small file to the
// big one. Two shapes: every key in one section, and a header every ten
// keys. Blank and comment lines are mixed in, as saved files have them.
// No display needed:
//   build/ini_load_benchmark [runs]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "GM-Ini.h"

namespace {

struct Shape {
    const char* name;
    int keysPerSection;  // 0: all in one section
};

std::string makeFile(int keys, int keysPerSection) {
    std::string text = "; made by the INI load benchmark\r\n[Main]\r\n";
    for (int i = 0; i < keys; ++i) {
        if (keysPerSection > 0 && i > 0 && i % keysPerSection == 0)
            text += "[S" + std::to_string(i / keysPerSection) + "]\r\n";
        if (i % 100 == 50) text += "\r\n";
        if (i % 1000 == 500) text += "; note " + std::to_string(i) + "\r\n";
        text += "key" + std::to_string(i) + " = " + std::to_string(i * 7 % 100000) + "\r\n";
    }
    return text;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The anchor: every line of the file, as the load reads it.
double readLines(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) std::exit(1);
    size_t bytes = 0;
    while (!std::feof(file)) {
        bool end = false;
        bytes += GM::readline(file, end).size();
    }
    std::fclose(file);
    const double took = secondsSince(start);
    if (bytes == 0) std::exit(1);
    return took;
}

double load(const std::string& path, int keys) {
    const auto start = std::chrono::steady_clock::now();
    if (!GM::ini_open(path)) std::exit(1);
    const double took = secondsSince(start);
    // The last key is there; the store is emptied without writing.
    if (!GM::ini_key_exists(GM::sections.back()->name, "key" + std::to_string(keys - 1)))
        std::exit(2);
    GM::sections.clear();
    GM::file_opened = false;
    return took;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string machineLoad() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string path =
        "/tmp/quorls-ini-load-benchmark-" + std::to_string(::getpid()) + ".ini";
    const Shape shapes[] = {{"one section", 0}, {"a header every 10 keys", 10}};
    std::printf("INI load, median of %d runs, anchor: reading the same lines (machine load %s)\n",
                runs, machineLoad().c_str());
    std::printf("%-24s %8s %9s %12s %12s %8s\n", "shape", "keys", "bytes", "anchor ms", "load ms",
                "ratio");
    for (const Shape& shape : shapes) {
        for (int keys : {10000, 160000}) {
            const std::string text = makeFile(keys, shape.keysPerSection);
            {
                std::ofstream out(path, std::ios::binary);
                out << text;
            }
            std::vector<double> anchor, ours;
            for (int run = 0; run < runs; ++run) {
                anchor.push_back(readLines(path));
                ours.push_back(load(path, keys));
            }
            const double a = median(anchor), o = median(ours);
            std::printf("%-24s %8d %9zu %12.1f %12.1f %8.1f\n", shape.name, keys, text.size(),
                        a * 1000, o * 1000, o / a);
            std::fflush(stdout);
        }
    }
    std::printf("machine load after: %s\n", machineLoad().c_str());
    std::remove(path.c_str());
    return 0;
}
