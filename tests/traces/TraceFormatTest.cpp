// The comparison of traces: the first difference names the step, the
// entity and field (or the event) and both values, also where the two
// traces wrote a change at different steps; equal traces agree.
#include <gtest/gtest.h>

#include <string>

#include "TraceFormat.h"

namespace {

const std::string BASE =
    "step 1\nroom 2\ne PLAYER#0 x=10 y=20 visible=1\ne DOOR#0 x=5 y=5\no hello\n"
    "step 4\ne PLAYER#0 x=12\ns play 7 0\n"
    "step 9\ne DOOR#0 gone\nf readme.ini [numbers]\\r\\n\n";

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
    for (const auto& c : cases)
        EXPECT_EQ(traces::firstDifference(BASE, c.actual), c.expected) << c.what;
}

// The draws digest is state like an entity's field, named after the world
// and the events of its step.
TEST(TraceComparison, NamesADrawsDifferenceLast) {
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
    for (const auto& c : cases)
        EXPECT_EQ(traces::firstDifference(drawn, c.actual), c.expected) << c.what;
}

TEST(TraceComparison, EscapesKeepOneFactALine) {
    EXPECT_EQ(traces::escape("a b\\c\r\n\t\x01", true), "a b\\\\c\\r\\n\\x09\\x01");
    EXPECT_EQ(traces::escape("a b", false), "a\\x20b");
    EXPECT_EQ(traces::kindsIn(BASE), (std::vector<std::string>{"DOOR", "PLAYER"}));
}

}  // namespace
