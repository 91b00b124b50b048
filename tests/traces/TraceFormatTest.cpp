// The comparison of traces: the first difference names the step, the
// entity and field (or the event) and both values, also where the two
// traces wrote a change at different steps; equal traces agree.
#include <gtest/gtest.h>

#include <string>

#include "TraceFormat.h"

namespace {

// Checks the trace format from the outside: hand-written traces go through firstDifference and
// findDifference, and the sentence that comes back is compared word for word. Lists of lines go
// through foldRuns and back through readRun, which ties the folded text to its reader. BASE is the
// expected trace of the first table. Its steps 2, 3 and 5 to 8 are left out, so state has to be
// carried forward across them. The doubled backslashes put the escapes \r\n into the saved file's
// line as text, while the last \n ends that line.
const std::string BASE =
    "step 1\nroom 2\ne PLAYER#0 x=10 y=20 visible=1\ne DOOR#0 x=5 y=5\no hello\n"
    "step 4\ne PLAYER#0 x=12\ns play 7 0\n"
    "step 9\ne DOOR#0 gone\nf readme.ini [numbers]\\r\\n\n";

// The late change is compared by state, not by line: at step 4 the expected x is already 12 while
// the actual one is still the 10 of step 1, so step 4 is named and not step 5. The room row also
// lacks steps 4 and 9, yet the room is named, because step 1 comes before them.
TEST(TraceComparison, NamesTheFirstDifference) {
    const struct {
        const char* what;
        std::string actual;
        std::string expected;  // the sentence
    } cases[] = {
        {"the same trace", BASE, ""},
        {"a field's value",
         "step 1\nroom 2\ne PLAYER#0 x=10 y=21 visible=1\ne DOOR#0 x=5 y=5\no hello\n"
         "step 4\ne PLAYER#0 x=12\ns play 7 0\nstep 9\ne DOOR#0 gone\nf readme.ini "
         "[numbers]\\r\\n\n",
         "step 1: entity PLAYER#0, field y: expected 20, actual 21"},
        {"a change one step late",
         "step 1\nroom 2\ne PLAYER#0 x=10 y=20 visible=1\ne DOOR#0 x=5 y=5\no hello\n"
         "step 4\ns play 7 0\nstep 5\ne PLAYER#0 x=12\nstep 9\ne DOOR#0 gone\nf readme.ini "
         "[numbers]\\r\\n\n",
         "step 4: entity PLAYER#0, field x: expected 12, actual 10"},
        {"a sound call missing",
         "step 1\nroom 2\ne PLAYER#0 x=10 y=20 visible=1\ne DOOR#0 x=5 y=5\no hello\n"
         "step 4\ne PLAYER#0 x=12\nstep 9\ne DOOR#0 gone\nf readme.ini [numbers]\\r\\n\n",
         "step 4: event 1: expected \"s play 7 0\", actual \"(none)\""},
        {"an entity that stays",
         "step 1\nroom 2\ne PLAYER#0 x=10 y=20 visible=1\ne DOOR#0 x=5 y=5\no hello\n"
         "step 4\ne PLAYER#0 x=12\ns play 7 0\nstep 9\nf readme.ini [numbers]\\r\\n\n",
         "step 9: entity DOOR#0: expected none, actual present"},
        {"a saved file's bytes",
         "step 1\nroom 2\ne PLAYER#0 x=10 y=20 visible=1\ne DOOR#0 x=5 y=5\no hello\n"
         "step 4\ne PLAYER#0 x=12\ns play 7 0\nstep 9\ne DOOR#0 gone\nf readme.ini [numbers]\\n\n",
         "step 9: event 1: expected \"f readme.ini [numbers]\\r\\n\", actual \"f readme.ini "
         "[numbers]\\n\""},
        {"another room",
         "step 1\nroom 3\ne PLAYER#0 x=10 y=20 visible=1\ne DOOR#0 x=5 y=5\no hello\n",
         "step 1: room: expected 2, actual 3"},
    };
    // BASE goes first because the sentence calls the first trace "expected" and the second
    // "actual"; swapped, the values would trade places. The row's name is printed on a failure to
    // tell which case it was.
    for (const auto& c : cases)
        EXPECT_EQ(traces::firstDifference(BASE, c.actual), c.expected) << c.what;
}

// The draws digest is state like an entity's field, named after the world
// and the events of its step.
TEST(TraceComparison, NamesADrawsDifferenceLast) {
    // The digest goes from 0A to 0B at step 3 and back to 0A at step 5. In the late row the actual
    // trace has no d line at step 3, so the 0A of step 1 still stands there against 0B. The rows
    // with a missing sound call and with another x differ in their digest in that same step too,
    // and show that events and fields are named before it.
    const std::string drawn =
        "step 1\nroom 2\ne PLAYER#0 x=10\nd 0A\nstep 3\nd 0B\ns play 7 0\n"
        "step 5\ne PLAYER#0 x=11\nd 0A\n";
    const struct {
        const char* what;
        std::string actual;
        std::string expected;  // the sentence
    } cases[] = {
        {"the same trace", drawn, ""},
        {"another digest",
         "step 1\nroom 2\ne PLAYER#0 x=10\nd 0A\nstep 3\nd 0C\ns play 7 0\n"
         "step 5\ne PLAYER#0 x=11\nd 0A\n",
         "step 3: draws: expected 0B, actual 0C"},
        {"a digest one step late",
         "step 1\nroom 2\ne PLAYER#0 x=10\nd 0A\nstep 3\ns play 7 0\nstep 4\nd 0B\n"
         "step 5\ne PLAYER#0 x=11\nd 0A\n",
         "step 3: draws: expected 0B, actual 0A"},
        {"a sound call missing too",
         "step 1\nroom 2\ne PLAYER#0 x=10\nd 0A\nstep 3\nd 0C\n"
         "step 5\ne PLAYER#0 x=11\nd 0A\n",
         "step 3: event 1: expected \"s play 7 0\", actual \"(none)\""},
        {"a field too",
         "step 1\nroom 2\ne PLAYER#0 x=10\nd 0A\nstep 3\nd 0B\ns play 7 0\n"
         "step 5\ne PLAYER#0 x=12\nd 0C\n",
         "step 5: entity PLAYER#0, field x: expected 11, actual 12"},
        {"no digests",
         "step 1\nroom 2\ne PLAYER#0 x=10\nstep 3\ns play 7 0\nstep 5\ne PLAYER#0 x=11\n",
         "step 1: draws: expected 0A, actual (none)"},
    };
    // The last row has no d lines at all, which reads as "(none)" and so differs as early as step
    // 1, where the expected trace first writes a digest.
    for (const auto& c : cases)
        EXPECT_EQ(traces::firstDifference(drawn, c.actual), c.expected) << c.what;
}

// In the last row the minus belongs to the number even after a letter, so a-1 gives aN. A number
// takes one fraction: 1.2.3 is 1.2, a dot and 3, which gives N.N. A dot or a minus without a digit
// after it stays as it is.
TEST(TraceFolding, ALineShapeSetsNumbersAndPathsAside) {
    const struct {
        const char* line;
        const char* shape;
    } cases[] = {
        {"backing up a tile at 3, 14", "backing up a tile at N, N"},
        {"backing up a tile at -10, 0", "backing up a tile at N, N"},
        {"s pitch 57 1.09655329", "s pitch N N"},
        {"NEW BUFFER: <root>/quorls/Resources/SOUNDS/thwip.ogg", "NEW BUFFER: P"},
        {"OLD BUFFER: <root>/quorls/Resources/SOUNDS/zza.ogg", "OLD BUFFER: P"},
        {"Renderer::setVirtualRenderTarget(0,0,320,480)",
         "Renderer::setVirtualRenderTarget(N,N,N,N)"},
        {"a-1 1.2.3 x. -", "aN N.N x. -"},
    };
    for (const auto& c : cases) EXPECT_EQ(traces::lineShape(c.line), c.shape) << c.line;
}

// Runs of three or more output lines of one shape fold; shorter runs, other
// lines and the lines between runs stay where they were.
TEST(TraceFolding, FoldsRunsOfOneShapeInPlace) {
    // Positions 3 to 5 and 9 to 11 are the two runs. Each shrinks from three lines to one, so 13
    // lines become 9, with the tile run at 3 and the NEW BUFFER run at 7.
    const std::vector<std::string> lines = {
        "step 3",
        "e PLAYER#0 x=1",
        "o loadcount 2",
        "o backing up a tile at 0, 0",
        "o backing up a tile at 1, 0",
        "o backing up a tile at -1, 2",
        "s play 7 0",
        "o tick 1",
        "o tick 2",
        "o NEW BUFFER: <root>/a.ogg",
        "o NEW BUFFER: <root>/b.ogg",
        "o NEW BUFFER: <root>/c.ogg",
        "o OLD BUFFER: <root>/c.ogg",
    };
    std::vector<std::vector<std::string>> runs;
    const std::vector<std::string> folded = traces::foldRuns(lines, &runs);
    // Asserted, since the checks below index up to folded[8].
    ASSERT_EQ(folded.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(folded.begin(), folded.begin() + 3),
              std::vector<std::string>(lines.begin(), lines.begin() + 3));
    const traces::FoldedRun tiles = traces::readRun(folded[3]);
    EXPECT_EQ(tiles.count, 3);
    EXPECT_EQ(tiles.first, "backing up a tile at 0, 0");
    EXPECT_EQ(tiles.last, "backing up a tile at -1, 2");
    // 64 bits at 4 bits a hex digit make 16 digits.
    EXPECT_EQ(tiles.digest.size(), 16u);
    EXPECT_EQ(tiles.lineDigests.size(), 3u);
    // rfind from position 0 can match only at the start, so this checks how the line begins:
    // count, digest, the line digests run together, then the first line without its "o ".
    EXPECT_EQ(folded[3].rfind("o* 3 " + tiles.digest + " " + tiles.lineDigests[0] +
                                  tiles.lineDigests[1] + tiles.lineDigests[2] +
                                  " backing up a tile at 0, 0 \\.. ",
                              0),
              0u)
        << folded[3];
    // The two tick lines are one short of MIN_RUN and stay whole.
    EXPECT_EQ(std::vector<std::string>(folded.begin() + 4, folded.begin() + 7),
              (std::vector<std::string>{"s play 7 0", "o tick 1", "o tick 2"}));
    EXPECT_EQ(traces::readRun(folded[7]).count, 3);
    // OLD for NEW is neither a number nor a path, so the shape is another one and the line stays
    // out of the run just before it.
    EXPECT_EQ(folded[8], "o OLD BUFFER: <root>/c.ogg");
    ASSERT_EQ(runs.size(), 2u);
    // The lines come back as they went in, "o " included, and in the order of the folded lines;
    // WorldRecorder::writeEvents counts on that order to pair the two.
    EXPECT_EQ(runs[0], std::vector<std::string>(lines.begin() + 3, lines.begin() + 6));
    EXPECT_EQ(runs[1], std::vector<std::string>(lines.begin() + 9, lines.begin() + 12));
}

// A folded run that differs is named by both counts, first and last lines,
// and by where in it the lines part: which changed, came or went, counted
// from 1 in the expected run (added lines in the actual one).
TEST(TraceFolding, ADifferentRunIsNamedWithTheLinesThatDiffer) {
    // The list is taken by value because the tiles are rewritten in place. The result is a trace
    // of one step with nothing but these lines in it, so a folded run is event 1. A list of fewer
    // than three tiles stays unfolded.
    const auto trace = [](std::vector<std::string> tiles) {
        for (std::string& t : tiles) t = "o backing up a tile at " + t;
        std::string text = "step 1\nroom 2\n";
        for (const std::string& line : traces::foldRuns(tiles)) text += line + "\n";
        return text;
    };
    const std::vector<std::string> six = {"0, 0", "1, 0", "2, 0", "3, 0", "4, 0", "5, 0"};
    const std::string expected = trace(six);
    const std::string head = "step 1: event 1: a run of output: expected 6 lines from \"backing "
                             "up a tile at 0, 0\" to \"backing up a tile at 5, 0\", actual ";
    // The last tile is a parameter because two rows change the end of the run: one ends at 6, 0
    // and one at 4, 0.
    const auto lines = [](int n, const char* last) {
        return std::to_string(n) + " lines from \"backing up a tile at 0, 0\" to \"backing up a "
                                   "tile at " + last + "\": ";
    };
    const struct {
        const char* what;
        std::vector<std::string> actual;
        std::string where;  // the sentence after the head
        // Counted in the actual run, also where the sentence counts in the expected one. With the
        // last line removed it is 6, one past the five lines left, which runAround in
        // TraceTest.cpp shows as the end of the run.
        int line;           // the actual run's first line that differs
    } cases[] = {
        {"a line between the first and the last",
         {"0, 0", "1, 0", "9, 0", "3, 0", "4, 0", "5, 0"}, lines(6, "5, 0") + "line 3 changed", 3},
        {"two lines side by side",
         {"0, 0", "8, 0", "9, 0", "3, 0", "4, 0", "5, 0"},
         lines(6, "5, 0") + "lines 2 to 3 changed", 2},
        {"a line more in the middle",
         {"0, 0", "1, 0", "2, 0", "7, 7", "3, 0", "4, 0", "5, 0"},
         lines(7, "5, 0") + "line 4 added", 4},
        {"two lines more",
         {"0, 0", "1, 0", "2, 0", "7, 7", "8, 8", "3, 0", "4, 0", "5, 0"},
         lines(8, "5, 0") + "lines 4 to 5 added", 4},
        {"a line more at the end",
         {"0, 0", "1, 0", "2, 0", "3, 0", "4, 0", "5, 0", "6, 0"},
         lines(7, "6, 0") + "line 7 added", 7},
        {"a line less in the middle",
         {"0, 0", "1, 0", "3, 0", "4, 0", "5, 0"}, lines(5, "5, 0") + "line 3 removed", 3},
        {"the last line less", {"0, 0", "1, 0", "2, 0", "3, 0", "4, 0"},
         lines(5, "4, 0") + "line 6 removed", 6},
        {"two lines in place of one",
         {"0, 0", "1, 0", "7, 7", "8, 8", "3, 0", "4, 0", "5, 0"},
         lines(7, "5, 0") + "line 3 changed into actual lines 3 to 4", 3},
    };
    for (const auto& c : cases) {
        const traces::Difference d = traces::findDifference(expected, trace(c.actual));
        EXPECT_EQ(d.sentence, head + c.where) << c.what;
        EXPECT_EQ(d.line, c.line) << c.what;
        EXPECT_EQ(d.step, 1) << c.what;
        EXPECT_EQ(d.event, 1) << c.what;
    }
    EXPECT_EQ(traces::firstDifference(expected, trace(six)), "");
    // Two tiles are too few to fold, so a run stands against a plain event here: the run is named
    // by its count and ends, the plain line is quoted whole with its "o ".
    EXPECT_EQ(traces::firstDifference(trace({"0, 0", "1, 0", "2, 0"}), trace({"0, 0", "1, 0"})),
              "step 1: event 1: a run of output: expected 3 lines from \"backing up a tile at 0, "
              "0\" to \"backing up a tile at 2, 0\", actual \"o backing up a tile at 0, 0\"");
}

// Each line of a run has its own digest in the run's line, in order, and
// the run's digest is that of the whole text: a run read back gives both.
TEST(TraceFolding, ARunKeepsADigestForEachLine) {
    // "tick 2" stands at the second and fourth place, so that equal digests for it show that the
    // place does not count.
    const std::vector<std::string> lines = {"o tick 1", "o tick 2", "o tick 3", "o tick 2"};
    const std::vector<std::string> folded = traces::foldRuns(lines);
    ASSERT_EQ(folded.size(), 1u);
    const traces::FoldedRun run = traces::readRun(folded[0]);
    ASSERT_EQ(run.count, 4);
    ASSERT_EQ(run.lineDigests.size(), 4u);
    EXPECT_EQ(run.lineDigests[1], run.lineDigests[3]) << "one text, one digest";
    EXPECT_NE(run.lineDigests[0], run.lineDigests[1]);
    EXPECT_NE(run.lineDigests[1], run.lineDigests[2]);
    // Four lines at 4 digits each give 16 digits in a row, with only the fixed length to tell them
    // apart.
    std::string joined;
    for (const std::string& d : run.lineDigests) joined += d;
    EXPECT_EQ(folded[0], "o* 4 " + run.digest + " " + joined + " tick 1 \\.. tick 2");
    // A line's digest does not hang on its place or its neighbours.
    const traces::FoldedRun alone =
        traces::readRun(traces::foldRuns({"o tick 2", "o tick 9", "o tick 8"})[0]);
    EXPECT_EQ(alone.lineDigests[0], run.lineDigests[1]);
    // A count that does not match the digests is no run.
    std::string wrong = folded[0];
    // Position 3 is the count, right after "o* ". Five lines would need 20 digits where 16 stand.
    wrong.replace(3, 1, "5");
    EXPECT_EQ(traces::readRun(wrong).count, 0);
}

// A tab and the byte 01 come out as \xNN, and so does a space unless spaces are kept. kindsIn
// names a kind once and in sorted order: PLAYER comes before DOOR in BASE, and DOOR is listed
// although it has left by step 9.
TEST(TraceComparison, EscapesKeepOneFactALine) {
    EXPECT_EQ(traces::escape("a b\\c\r\n\t\x01", true), "a b\\\\c\\r\\n\\x09\\x01");
    EXPECT_EQ(traces::escape("a b", false), "a\\x20b");
    EXPECT_EQ(traces::kindsIn(BASE), (std::vector<std::string>{"DOOR", "PLAYER"}));
}

}  // namespace
