// room-compiler: compiles one room source into its room file.
//   room-compiler --legend <legend.txt> --out <dir>/<name>.quorlsroom <source.room>
// The output must be named after the room, as the game looks it up by name.
// Exits 1 with messages on standard error when the source or a write fails.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Orvex-Buffer.h"
#include "RoomCompiler.h"

namespace {

// Runs one compile from the command line: it reads the legend and the source whole, compiles into
// a memory buffer, prints the collected messages, and writes the file last. A bad source or a
// misnamed output therefore fails before the output path is touched. Usage errors exit with 2,
// other failures with 1.
bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int usage() {
    fprintf(stderr,
            "usage: room-compiler --legend <legend.txt> --out <name>.quorlsroom <source.room>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string legendPath, outPath, sourcePath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last, without a value, matches no branch and ends in usage(), as does a
        // second source path. A repeated option keeps its last value.
        if (arg == "--legend" && i + 1 < argc)
            legendPath = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            outPath = argv[++i];
        else if (sourcePath.empty() && arg.rfind("--", 0) != 0)
            sourcePath = arg;
        else
            return usage();
    }
    if (legendPath.empty() || outPath.empty() || sourcePath.empty()) return usage();

    std::string legendText, sourceText;
    if (!readText(legendPath, legendText)) {
        fprintf(stderr, "room-compiler: cannot read legend %s\n", legendPath.c_str());
        return 1;
    }
    if (!readText(sourcePath, sourceText)) {
        fprintf(stderr, "room-compiler: cannot read %s\n", sourcePath.c_str());
        return 1;
    }

    std::vector<std::string> errors;
    RoomLegend legend;
    RoomSource source;
    Orvex::Buffer buffer;
    buffer.setmode(Orvex::Buffer::WRITE);
    // A faulty legend stops here, so its gaps do not cause a run of unknown-character messages
    // from the room. Both calls append to the same errors.
    bool ok = room_legend_parse(legendText, legendPath, legend, errors) &&
              room_compile(sourceText, sourcePath, legend, &buffer, source, errors);
    for (const std::string& e : errors) fprintf(stderr, "%s\n", e.c_str());
    if (!ok) return 1;

    // Possible only after compiling, which fills source.name. For a room named attic,
    // out/attic.quorlsroom passes and out/Attic.quorlsroom is refused.
    if (baseName(outPath) != source.name + ".quorlsroom") {
        fprintf(stderr,
                "room-compiler: %s holds room %u '%s', so its output must be named %s.quorlsroom\n",
                sourcePath.c_str(), source.index, source.name.c_str(), source.name.c_str());
        return 1;
    }
    if (!buffer.writetofile(outPath)) {
        fprintf(stderr, "room-compiler: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
