// The text of a recorded trace, and the comparison of two. A trace is one
// line a fact, grouped under "step N" lines (steps where nothing changed
// are left out):
//   room N                      the current room (-1: no room)
//   e KIND#k field=value ...    an entity (the k-th of its kind in list
//                               order): only the fields that changed since
//                               the last step; "gone" when it has left
//   d HEX                       the digest (FNV-1a 64) of all the step drew,
//                               when it differs from the last one written
//   s CALL ID VALUE             a sound call, in order
//   o TEXT                      a line of standard output
//   o* N DIGEST LINES FIRST \.. LAST
//                               a run of N lines of output of one shape
//                               (see foldRuns), by its first and last line
//   o^                          the step printed what the one before did
//   f PATH BYTES                a saved file whose bytes changed (escaped)
// Values never hold spaces; text and bytes are escaped (\\, \n, \r, \xNN).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace traces {

// Backslash, newline, carriage return and bytes outside printable ASCII
// (space included, so values stay one word) as escapes.
std::string escape(const std::string& bytes, bool keepSpaces);

// A line's shape: its numbers (signs and fractions too) as "N" and its
// words that hold a path as "P", so that "backing up a tile at 3, -4"
// and "... at 5, 6" share one, and so do the sound bank's load lines.
std::string lineShape(const std::string& text);

// Consecutive output lines ("o TEXT") are folded into one line each run of
// at least MIN_RUN lines of one shape: "o* COUNT DIGEST LINES FIRST \.. LAST",
// the digest (FNV-1a 64, hex) of the run's texts in order, each ended by a
// newline, then each line's own 16-bit digest (4 hex digits a line, no
// space between), by which a comparison tells which lines changed, came or
// went. Other lines keep their place. When `runs` is given, it gets the
// lines of each folded run, in order.
constexpr size_t MIN_RUN = 3;
constexpr size_t LINE_DIGEST_SIZE = 4;
std::vector<std::string> foldRuns(const std::vector<std::string>& lines,
                                  std::vector<std::vector<std::string>>* runs = nullptr);

// A folded run read back; count is 0 when the line is no run.
struct FoldedRun {
    int count = 0;
    std::string digest, first, last;
    std::vector<std::string> lineDigests;  // one a line, in order
};
FoldedRun readRun(const std::string& line);

// One step as the comparison sees it: the whole state after the step (the
// deltas applied) and the step's events.
struct TraceStep {
    int number = 0;
    std::string room;
    std::map<std::string, std::map<std::string, std::string>> entities;  // key: KIND#k
    std::vector<std::string> entityOrder;  // the keys as the step's lines named them
    std::string draws;                     // the digest of what was drawn, as last written
    std::vector<std::string> events;       // s, o and f lines, in order
};

// Reads a trace's text into its steps, each with the state up to it.
std::vector<TraceStep> readTrace(const std::string& text);

// The first difference between the expected and the actual trace, as a
// sentence naming the step, the entity and field (or the event, or
// "draws"), and both values; empty when they agree. A folded run is named
// by both counts, first and last lines, and the lines in it that changed,
// were added or were removed.
struct Difference {
    std::string sentence;
    int step = 0;
    int event = 0;  // the event's place in its step, from 1; 0 for no event
    int line = 0;   // in a run: the actual run's first line that differs, from 1
};
Difference findDifference(const std::string& expected, const std::string& actual);
std::string firstDifference(const std::string& expected, const std::string& actual);

// The kinds of every entity a trace shows ("PLAYER", "DOOR", ...).
std::vector<std::string> kindsIn(const std::string& text);

}  // namespace traces
