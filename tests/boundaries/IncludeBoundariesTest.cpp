// The include boundaries between the folders, read from the sources:
//  - nothing in engine/ includes anything from game/;
//  - nothing outside tests/ includes a test's own source (the harness
//    library's headers, tests/harness/include/, aside);
//  - the engine's modules (a header and its source) include each other
//    without a cycle, and a cycle is named by the files and lines that close it;
//  - a game layer includes no higher one: runtime, os, terminals, objects,
//    lowest first, and world on top (the program, the room scene, the Game
//    controller and the factory, which put the world together).
// The build already refuses an upward include by bare name, since each
// layer's library sees only its own and lower folders; this test also
// catches one written as a path, in quotes or in angle brackets
// ("../objects/obj_player.h", <../world/Game.h>: an include folder resolves
// the latter).
// Includes are resolved as the build resolves them: beside the including
// file first, then by their path's tail anywhere in the tree, since every
// folder's headers are included by bare name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "harness/MakeTempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Violation {
    std::string file;  // relative to the root, with '/'
    int line;
    std::string include;  // as written, in its quotes or angle brackets
    std::string rule;
};

std::string describe(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + ": #include " + v.include + ": " + v.rule;
}

// An include line in either form: the name in [2], its delimiters [1] and [3].
const std::regex& includeLine() {
    static const std::regex line(R"(^\s*#\s*include\s*(["<])([^">]+)([">]))");
    return line;
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool isSource(const fs::path& p) {
    static const std::set<std::string> kinds = {".h", ".hpp", ".inl", ".cpp", ".c"};
    return kinds.count(p.extension().string()) > 0;
}

// The game's layer folders, lowest first.
const std::vector<std::string>& layerFolders() {
    static const std::vector<std::string> folders = {"game/runtime/", "game/os/", "game/terminals/",
                                                     "game/objects/", "game/world/"};
    return folders;
}

class Tree {
public:
    explicit Tree(const fs::path& root) : root(root) {
        for (const char* top : {"engine", "game", "tests", "tools", "benchmarks"}) {
            fs::path dir = root / top;
            if (!fs::is_directory(dir)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(dir)) {
                if (entry.is_regular_file() && isSource(entry.path())) {
                    files.push_back(fs::relative(entry.path(), root).generic_string());
                }
            }
        }
        std::sort(files.begin(), files.end());
    }

    // Where `include`, written in `file`, can come from (relative paths).
    std::vector<std::string> resolve(const std::string& file, const std::string& include) const {
        fs::path beside = (fs::path(file).parent_path() / include).lexically_normal();
        if (fs::exists(root / beside)) return {beside.generic_string()};
        std::vector<std::string> found;
        std::string tail = "/" + fs::path(include).lexically_normal().generic_string();
        for (const std::string& f : files) {
            if (f.size() > tail.size() &&
                f.compare(f.size() - tail.size(), tail.size(), tail) == 0) {
                found.push_back(f);
            }
        }
        return found;
    }

    // A game file's layer (0 the runtime, the top the world), with its
    // name; -1 outside the game's layers.
    int gameLayer(const std::string& file) const {
        for (size_t i = 0; i < layerFolders().size(); ++i) {
            if (startsWith(file, layerFolders()[i])) return static_cast<int>(i);
        }
        return -1;
    }

    std::string layerName(const std::string& file) const {
        for (const std::string& folder : layerFolders()) {
            if (startsWith(file, folder)) return folder;
        }
        return "";
    }

    std::vector<Violation> check() const {
        std::vector<Violation> out;
        for (const std::string& file : files) {
            bool inEngine = startsWith(file, "engine/");
            bool inTests = startsWith(file, "tests/");
            int layer = gameLayer(file);
            std::ifstream in(root / file);
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                std::smatch m;
                if (!std::regex_search(text, m, includeLine())) continue;
                const std::string include = m[2];
                const std::string written = m[1].str() + include + m[3].str();
                std::vector<std::string> targets = resolve(file, include);
                auto any = [&](auto pred) {
                    return std::any_of(targets.begin(), targets.end(), pred);
                };
                auto report = [&](const std::string& rule) {
                    out.push_back({file, number, written, rule});
                };

                bool fromEngine =
                    any([](const std::string& t) { return startsWith(t, "engine/"); });
                bool fromGame = any([](const std::string& t) { return startsWith(t, "game/"); });
                if (inEngine && (startsWith(include, "game/") || (fromGame && !fromEngine))) {
                    report("the engine includes the game");
                }
                if (!inTests && !targets.empty() &&
                    !any([](const std::string& t) { return !startsWith(t, "tests/"); }) &&
                    !any([](const std::string& t) {
                        return startsWith(t, "tests/harness/include/");
                    })) {
                    report(
                        "a test's own source, outside tests/ (only the harness's headers may be)");
                }
                if (layer >= 0 && !targets.empty()) {
                    int lowest = 99;
                    std::string from;
                    for (const std::string& t : targets) {
                        if (gameLayer(t) < lowest) {
                            lowest = gameLayer(t);
                            from = layerName(t);
                        }
                    }
                    if (lowest > layer) report("a game layer includes a higher one (" + from + ")");
                }
            }
        }
        return out;
    }

    // A cycle of engine modules including each other, each step with the
    // include that makes it, or "":
    // "Orvex-A (engine/Orvex-A.h:2 "Orvex-B.h") -> Orvex-B (...) -> Orvex-A".
    std::string engineCycle() const {
        struct Use {
            std::string file;
            int line;
            std::string include;
        };
        std::map<std::string, std::map<std::string, Use>> uses;  // the first include of each pair
        for (const std::string& file : files) {
            if (!startsWith(file, "engine/")) continue;
            std::string module = fs::path(file).stem().string();
            uses[module];
            std::ifstream in(root / file);
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                std::smatch m;
                if (!std::regex_search(text, m, includeLine())) continue;
                for (const std::string& t : resolve(file, m[2])) {
                    std::string used = fs::path(t).stem().string();
                    if (startsWith(t, "engine/") && used != module)
                        uses[module].emplace(used, Use{file, number, m[2]});
                }
            }
        }
        std::map<std::string, int> state;  // 1 on the path, 2 done
        std::vector<std::string> path;
        std::string found;
        auto step = [&](const std::string& from, const std::string& to) {
            const Use& u = uses[from].at(to);
            return from + " (" + u.file + ":" + std::to_string(u.line) + " \"" + u.include +
                   "\") -> ";
        };
        std::function<void(const std::string&)> visit = [&](const std::string& m) {
            state[m] = 1;
            path.push_back(m);
            for (const auto& use : uses[m]) {
                const std::string& next = use.first;
                if (!found.empty()) break;
                if (state[next] == 1) {
                    auto from = std::find(path.begin(), path.end(), next);
                    for (auto it = from; it != path.end(); ++it) {
                        found += step(*it, it + 1 == path.end() ? next : *(it + 1));
                    }
                    found += next;
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
            path.pop_back();
            state[m] = 2;
        };
        for (const auto& entry : uses) {
            if (found.empty() && state[entry.first] == 0) visit(entry.first);
        }
        return found;
    }

private:
    fs::path root;
    std::vector<std::string> files;
};

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

}  // namespace

// A small tree with one include of each kind, allowed and not.
TEST(IncludeBoundaries, ReportsEachCrossingWithItsFileAndLine) {
    const fs::path root = harness::makeTempFolder("include-boundaries");
    ASSERT_FALSE(root.empty()) << "cannot make a temporary folder";
    write(root / "engine/Orvex-A.h", "#pragma once\n");
    write(root / "engine/platform/LinuxX.h", "#pragma once\n");
    write(root / "engine/Orvex-A.cpp",
          "#include \"Orvex-A.h\"\n#include <vector>\n#include \"platform/LinuxX.h\"\n"
          "#include \"Entity.h\"\n   #  include \"game/os/VANTU.h\"\n");
    write(root / "game/runtime/Entity.h", "#include \"Orvex-A.h\"\n");
    write(root / "game/world/Game.cpp", "#include \"Entity.h\"\n#include \"obj_player.h\"\n");
    write(root / "game/runtime/Other.cpp", "#include \"Game.h\"\n#include \"obj_player.h\"\n");
    write(root / "game/world/Game.h", "#include \"Entity.h\"\n");
    write(root / "game/objects/obj_player.h",
          "#include \"Entity.h\"\n#include \"VANTU.h\"\n#include \"obj_terminal.h\"\n");
    write(root / "game/objects/obj_computer.h",
          "#include \"Entity.h\"\n#include <vector>\n#include <../world/Game.h>\n");
    write(root / "game/os/VANTU.h", "#include \"Game.h\"\n#include \"obj_player.h\"\n");
    write(root / "game/terminals/obj_terminal.h", "#include \"VANTU.h\"\n");
    write(root / "game/terminals/obj_terminal.cpp",
          "#include \"obj_terminal.h\"\n#include \"../objects/obj_computer.h\"\n");
    write(root / "tests/harness/include/harness/Harness.h", "#pragma once\n");
    write(root / "tests/os/Support.h", "#pragma once\n");
    write(root / "tests/os/a_test.cpp",
          "#include \"os/Support.h\"\n#include \"harness/Harness.h\"\n");
    write(root / "tools/gallery/main.cpp",
          "#include \"harness/Harness.h\"\n// #include \"os/Support.h\"\n#include "
          "\"os/Support.h\"\n");
    write(root / "benchmarks/b.cpp", "#include \"../tests/os/Support.h\"\n");
    EXPECT_EQ(Tree(root).engineCycle(), "");
    write(root / "engine/Orvex-B.h", "#include \"Orvex-C.h\"\n");
    write(root / "engine/Orvex-C.h", "#pragma once\n");
    write(root / "engine/Orvex-C.cpp", "#include <cstdio>\n#include \"Orvex-A.h\"\n");
    write(root / "engine/Orvex-A.h", "#pragma once\n#include \"Orvex-B.h\"\n");
    EXPECT_EQ(Tree(root).engineCycle(),
              "Orvex-A (engine/Orvex-A.h:2 \"Orvex-B.h\") -> Orvex-B (engine/Orvex-B.h:1 "
              "\"Orvex-C.h\") -> "
              "Orvex-C (engine/Orvex-C.cpp:2 \"Orvex-A.h\") -> Orvex-A");

    std::vector<std::string> got;
    for (const Violation& v : Tree(root).check()) got.push_back(describe(v));
    std::vector<std::string> expected = {
        "benchmarks/b.cpp:1: #include \"../tests/os/Support.h\": a test's own source, outside "
        "tests/ "
        "(only the harness's headers may be)",
        "engine/Orvex-A.cpp:4: #include \"Entity.h\": the engine includes the game",
        "engine/Orvex-A.cpp:5: #include \"game/os/VANTU.h\": the engine includes the game",
        "game/objects/obj_computer.h:3: #include <../world/Game.h>: a game layer includes a "
        "higher one (game/world/)",
        "game/os/VANTU.h:1: #include \"Game.h\": a game layer includes a higher one "
        "(game/world/)",
        "game/os/VANTU.h:2: #include \"obj_player.h\": a game layer includes a higher one "
        "(game/objects/)",
        "game/runtime/Other.cpp:1: #include \"Game.h\": a game layer includes a higher one "
        "(game/world/)",
        "game/runtime/Other.cpp:2: #include \"obj_player.h\": a game layer includes a higher one "
        "(game/objects/)",
        "game/terminals/obj_terminal.cpp:2: #include \"../objects/obj_computer.h\": a game layer "
        "includes a "
        "higher one (game/objects/)",
        "tools/gallery/main.cpp:3: #include \"os/Support.h\": a test's own source, outside tests/ "
        "(only the harness's headers may be)",
    };
    EXPECT_EQ(got, expected);
    fs::remove_all(root);
}

TEST(IncludeBoundaries, TheSourceTreeKeepsThem) {
    // A layer folder renamed away would be checked no more.
    for (const std::string& folder : layerFolders())
        EXPECT_TRUE(fs::is_directory(fs::path(QUORLS_SOURCE_DIR) / folder)) << folder;
    Tree tree(QUORLS_SOURCE_DIR);
    for (const Violation& v : tree.check()) ADD_FAILURE() << describe(v);
    EXPECT_EQ(tree.engineCycle(), "") << "engine modules that include each other in a cycle";
}
