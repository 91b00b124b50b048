// What script apps make the game write to standard output, through the real
// shell: apps tapped on the desktop that flood it with prints, with values
// whose __tostring answers a lot, with TITLE calls (each logs the title's
// length) and with AUDIOPLAY calls (each logs the sound played). Whatever
// they do, the bytes written for them and the notices stay within the
// app's allowance of 16 KiB a frame with a burst of 256 KiB, the frames go
// on, and force quit works; an app that writes just under the allowance has
// all of its lines written. One program per process: the tests run in
// order. Floods behind a slow pipe, and drawing floods: ScriptFloodTest.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/OsTestSupport.h"

namespace {

using ostest::tapCell;

constexpr size_t RATE = 16 * 1024;
constexpr size_t BURST = 256 * 1024;
const std::string DROPPING =
    "script output over its allowance: dropping its lines until the allowance refills\n";

// Every line of `output` that `isAppLine` claims, counted with its line end.
struct AppLines {
    size_t lines = 0;
    size_t bytes = 0;
};

template <typename Predicate>
AppLines appLines(const std::string& output, Predicate isAppLine) {
    AppLines found;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) break;  // a line still being written
        const std::string line = output.substr(start, end - start);
        if (isAppLine(line)) {
            ++found.lines;
            found.bytes += line.size() + 1;
        }
        start = end + 1;
    }
    return found;
}

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

bool startsWith(const std::string& line, const std::string& prefix) {
    return line.compare(0, prefix.size(), prefix) == 0;
}

class ScriptOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        ostest::launchToIdleDesktop(*h);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void TearDown() override {
        if (VANTUINSTANCE->dialogState == 2) tapCell(*h, 15, 22);  // the notification's OK
        if (VANTUINSTANCE->currentApp != nullptr) forceQuit();
        removeApps();
    }
    static void removeApps() {
        for (const auto& entry : std::filesystem::directory_iterator(h->gameFolder() + "/VANTU"))
            if (entry.path().extension() == ".vantu") std::filesystem::remove(entry.path());
        VANTUINSTANCE->refreshApplicationList();
    }
    static void launchScript(const std::string& name, const std::string& source) {
        h->writeFile("VANTU/" + name, source);
        VANTUINSTANCE->refreshApplicationList();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, name)) << name;
        ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    }
    // The title bar, then YES: the desktop is back within a few frames.
    static void forceQuit() {
        h->tick(3);  // the title bar slides in
        tapCell(*h, 10, -2);
        tapCell(*h, 8, 23);
        for (int i = 0; i < 3 && VANTUINSTANCE->currentApp != nullptr; ++i) h->tick();
        EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr) << "force quit left the app running";
    }
    static harness::Harness* h;
};

harness::Harness* ScriptOutput::h = nullptr;

TEST_F(ScriptOutput, FloodingAppsWriteWithinTheirAllowanceAndTheFramesGoOn) {
    // Each app prints "frame N" first in every frame, then floods; the frame
    // lines show that its run goes on and that its allowance refills.
    const std::string counting =
        "local frame = 0\nmegabyte = string.rep('m', 2^20 - 100)\n"
        "function open() end\nfunction close() end\n"
        "function run() frame = frame + 1 print('frame ' .. frame)\n";
    struct Case {
        const char* name;
        std::string flood;    // the rest of run()
        const char* prefix;   // how the flood's lines start
    };
    const Case cases[] = {
        {"prints.vantu", "for i = 1, 300 do print(string.rep('p', 999)) end end\n", "ppp"},
        {"tostring.vantu",
         "local t = setmetatable({}, {__tostring = function() return string.rep('t', 5000) end})\n"
         "for i = 1, 100 do print(t, t) end end\n",
         "ttt"},
        // Values too long for any allowance are dropped whole (a print is
        // paid for by its bytes: one megabyte's line is what a run may pay).
        {"megabytes.vantu", "print(megabyte) end\n", "mmm"},
        {"titles.vantu", "for i = 1, 20000 do TITLE('flood!!') end end\n", "title length 7"},
        {"sounds.vantu", "for i = 1, 3000 do AUDIOPLAY(3) end end\n", "ss_playsound(3) = "},
    };
    const int frames = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h->markOutput();
        launchScript(c.name, counting + c.flood);
        h->tick(frames);
        const std::string out = h->outputSinceMark();
        const AppLines flood = appLines(out, [&](const std::string& line) {
            return startsWith(line, c.prefix);
        });
        const AppLines frameLines = appLines(out, [](const std::string& line) {
            return startsWith(line, "frame ");
        });
        // Each run of the app comes after its frame's refill.
        const size_t runs = frameLines.lines;
        EXPECT_GE(runs, (size_t)frames - 1);
        const size_t allowance = BURST + runs * RATE;
        // The notices are charged like the app's lines; the last may overdraw.
        const size_t charged =
            flood.bytes + frameLines.bytes + occurrences(out, DROPPING) * DROPPING.size();
        EXPECT_LE(charged, allowance + DROPPING.size());
        for (size_t f = 1; f <= runs; ++f)
            EXPECT_NE(out.find("\nframe " + std::to_string(f) + "\n"), std::string::npos)
                << "frame " << f << " did not run or its line was dropped";
        if (startsWith(c.prefix, "mmm")) {
            EXPECT_EQ(flood.lines, 0u);
        } else {
            // The allowance is spent, not withheld: all of it but a line's worth.
            EXPECT_GE(charged, allowance - RATE - 10002);
        }
        // Once the burst is spent, dropping begins once in every frame (after
        // the frame's own line went out), and is said once.
        bool spent = false;
        for (size_t f = 1; f <= runs; ++f) {
            const size_t from = out.find("\nframe " + std::to_string(f) + "\n");
            const size_t to = out.find("\nframe " + std::to_string(f + 1) + "\n");
            const size_t notices = occurrences(out.substr(from, to - from), DROPPING);
            spent = spent || notices > 0;
            EXPECT_EQ(notices, spent ? 1u : 0u) << "in frame " << f;
        }
        EXPECT_TRUE(spent);
        forceQuit();
        removeApps();  // the next one's button stays on the first page
    }
}

TEST_F(ScriptOutput, AnAppJustUnderItsAllowanceHasEveryLineWritten) {
    // 15 lines of 1,000 bytes and their ends: 15,015 bytes a frame, for more
    // frames than the burst alone would carry.
    launchScript("steady.vantu",
                 "local n = 0\nfunction open() end\nfunction close() end\n"
                 "function run() for i = 1, 15 do n = n + 1 "
                 "print(string.format('%06d', n) .. string.rep('s', 993)) end end\n");
    h->markOutput();
    const int frames = 40;
    h->tick(frames);
    const std::string out = h->outputSinceMark();
    EXPECT_EQ(out.find(DROPPING), std::string::npos);
    const AppLines lines = appLines(out, [](const std::string& line) {
        return line.size() == 999 && line.find_first_not_of("s", 6) == std::string::npos;
    });
    EXPECT_EQ(lines.lines, 15u * frames);
    char last[16];
    std::snprintf(last, sizeof last, "%06d", 15 * frames);
    EXPECT_NE(out.find(std::string("\n") + last), std::string::npos);
}

TEST_F(ScriptOutput, PrintWritesWhatTheLibrarysPrintWrites) {
    h->markOutput();
    launchScript("print.vantu",
                 "function open()\n"
                 "  print('a', 1, nil, true, 2.5)\n"
                 "  print()\n"
                 "  print(setmetatable({}, {__tostring = function() return 'shown' end}), 'b')\n"
                 "  local keep = tostring\n"
                 "  tostring = function(v) return '<' .. keep(v) .. '>' end\n"
                 "  print('c', 3)\n"
                 "  tostring = keep\n"
                 "  pcall(print, 'lost', setmetatable({}, {__tostring = function() return {} end}))\n"
                 "  print(select('#', print('n')))\n"  // print answers nothing
                 "  print('end')\n"
                 "end\nfunction run() end\nfunction close() end\n");
    const std::string out = h->outputSinceMark();
    EXPECT_NE(out.find("a\t1\tnil\ttrue\t2.5\n\nshown\tb\n<c>\t<3>\nn\n0\nend\n"), std::string::npos)
        << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    EXPECT_EQ(out.find("lost"), std::string::npos) << "a print that fails writes nothing";
}

TEST_F(ScriptOutput, AFailureLineCarriesTheErrorCutToItsBound) {
    h->markOutput();
    launchScript("failing.vantu",
                 "function open() end\nfunction close() end\n"
                 "function run() local t = {} for i = 1, 1000 do t[i] = string.char(65 + i % 26) "
                 "end error(string.rep(table.concat(t), 100), 0) end\n");
    h->tick(2);
    const std::string out = h->outputSinceMark();
    const std::string start = "script function run failed: ";
    const size_t at = out.find(start);
    ASSERT_NE(at, std::string::npos);
    const std::string line = out.substr(at, out.find('\n', at) - at);
    // Each letter differs from the next: the cut shows where it fell.
    std::string kept;
    for (int i = 1; i <= 256; ++i) kept += (char)(65 + i % 26);
    EXPECT_EQ(line, start + kept + " ...");
    // The notification is up; OK closes the app.
    EXPECT_EQ(VANTUINSTANCE->dialogState, 2);
}

// An app that spends its allowance and exits in the same run: the shell's
// own line of the desktop's title, logged after the app's last call in that
// frame, is the game's and is written.
TEST_F(ScriptOutput, TheShellsOwnLineAfterAnAppsLastCallIsWrittenThoughTheAllowanceIsSpent) {
    h->markOutput();
    launchScript("spendandexit.vantu",
                 "function open() end\nfunction close() end\n"
                 "function run() for i = 1, 300 do print(string.rep('p', 999)) end EXIT() end\n");
    h->tick(2);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr) << "EXIT closes the app at the frame's end";
    const std::string out = h->outputSinceMark();
    const size_t dropping = out.find(DROPPING);
    ASSERT_NE(dropping, std::string::npos) << "the app spent its allowance";
    EXPECT_NE(out.find("\ntitle length 11\n", dropping), std::string::npos)
        << out.substr(dropping, 400);
}

TEST_F(ScriptOutput, ALineThatSpendsTheWholeAllowanceIsWrittenAndTheNextIsDropped) {
    h->tick(BURST / RATE + 2);  // idle frames refill the allowance to its burst
    h->markOutput();
    // "a", "b", the rest of the burst, two tabs and the line end: BURST bytes
    // exactly; then an empty line, one byte more than is left.
    launchScript("exact.vantu",
                 "function open()\n"
                 "  print('a', 'b', string.rep('w', " + std::to_string(BURST - 5) + "))\n"
                 "  print()\n"
                 "end\nfunction run() end\nfunction close() end\n");
    const std::string out = h->outputSinceMark();
    const std::string line = "a\tb\t" + std::string(BURST - 5, 'w') + "\n";
    const size_t at = out.find(line);
    ASSERT_NE(at, std::string::npos) << "the line that fits exactly is written";
    EXPECT_EQ(out.compare(at + line.size(), DROPPING.size(), DROPPING), 0)
        << "the empty line after it is dropped";
}

// The notice is charged as a line of the app's, its line end counted: the
// frame after it, the refill leaves exactly one frame's rate less the
// notice, which a line of that size spends whole; the empty line after it is
// one byte too many.
TEST_F(ScriptOutput, TheNoticeIsChargedItsBytesAndItsLineEnd) {
    const size_t fits = RATE - DROPPING.size();  // with its line end
    h->markOutput();
    launchScript("notice.vantu",
                 "local runs = 0\nfunction open() end\nfunction close() end\n"
                 "function run() runs = runs + 1\n"
                 "  if runs == 1 then print('a', 'b', string.rep('w', " + std::to_string(BURST - 5) +
                     ")) print() end\n"
                 "  if runs == 2 then print(string.rep('r', " + std::to_string(fits - 1) +
                     ")) print() end\n"
                 "end\n");
    h->tick(4);
    const std::string out = h->outputSinceMark();
    const size_t first = out.find(DROPPING);
    ASSERT_NE(first, std::string::npos) << "the burst was spent and the empty line dropped";
    const std::string line = std::string(fits - 1, 'r') + "\n";
    const size_t at = out.find(line, first + DROPPING.size());
    ASSERT_NE(at, std::string::npos) << "the line of the refill's exact size is written";
    EXPECT_EQ(out.compare(at + line.size(), DROPPING.size(), DROPPING), 0)
        << "the empty line after it is dropped";
}

}  // namespace
