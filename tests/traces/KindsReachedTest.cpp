// Which object kinds no scenario's trace shows. Every kind of the registry
// but the spawn markers (which keep no kind once built) should appear in
// some trace; those that do not yet are listed in unreached.txt, and the
// test fails when that list is no longer true (a kind reached or lost), and
// when a scenario has no trace file or a trace file no scenario.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ObjectKinds.h"
#include "Scenarios.h"
#include "TraceFormat.h"

namespace {

const std::string DATA = std::string(QUORLS_SOURCE_DIR) + "/tests/traces/data";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> kindsThatShow() {
    std::set<std::string> kinds;
#define QUORLS_KIND_SHOWS(name, made, ...) \
    if (object_kind_columns::made.how != ObjectMade::Marker) kinds.insert(#name);
    QUORLS_OBJECT_KIND_COLUMNS(QUORLS_KIND_SHOWS)
#undef QUORLS_KIND_SHOWS
    return kinds;
}

TEST(Traces, EveryScenarioHasItsFileAndEveryFileItsScenario) {
    std::set<std::string> names;
    for (const traces::Scenario& s : traces::scenarios()) {
        names.insert(s.name);
        EXPECT_TRUE(std::filesystem::exists(DATA + "/" + s.name + ".trace"))
            << s.name << " has no trace";
    }
    for (const auto& file : std::filesystem::directory_iterator(DATA)) {
        if (file.path().extension() != ".trace") continue;
        EXPECT_TRUE(names.count(file.path().stem().string())) << file.path() << " has no scenario";
    }
}

TEST(Traces, TheKindsNoScenarioReachesAreTheListedOnes) {
    std::set<std::string> unreached = kindsThatShow();
    for (const traces::Scenario& s : traces::scenarios())
        for (const std::string& kind : traces::kindsIn(readAll(DATA + "/" + s.name + ".trace")))
            unreached.erase(kind);
    std::set<std::string> listed;
    std::istringstream in(readAll(std::string(QUORLS_SOURCE_DIR) + "/tests/traces/unreached.txt"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') listed.insert(line);
    std::string report;
    for (const std::string& kind : unreached)
        if (!listed.count(kind)) report += " " + kind;
    std::string nowReached;
    for (const std::string& kind : listed)
        if (!unreached.count(kind)) nowReached += " " + kind;
    EXPECT_TRUE(report.empty()) << "reached by no scenario, and not listed in unreached.txt:"
                                << report;
    EXPECT_TRUE(nowReached.empty())
        << "listed in unreached.txt, but a scenario reaches them:" << nowReached;
}

}  // namespace
