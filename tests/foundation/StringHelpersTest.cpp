// GameMaker-style string helpers: 1-based positions and the guard cases.
#include <gtest/gtest.h>

#include "GM.h"

TEST(StringHelpers, CharAt) {
    struct Row {
        const char* str;
        unsigned pos;
        const char* expected;
    };
    // Position 0 reads as position 1. A position past the end gives a space, not an empty string,
    // so "PQR" at 4 and "" at 1 both answer " ". 0xFFFFFFFF is what -1 becomes as an unsigned
    // position.
    const Row rows[] = {
        {"PQR", 0, "P"}, {"PQR", 1, "P"}, {"PQR", 2, "Q"},
        {"PQR", 3, "R"}, {"PQR", 4, " "}, {"PQR", 0xFFFFFFFFu, " "},
        {"", 0, " "},    {"", 1, " "},    {"", 7, " "},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GM::string_char_at(r.str, r.pos), r.expected) << r.str << " " << r.pos;
}

TEST(StringHelpers, Delete) {
    struct Row {
        const char* str;
        unsigned pos;
        unsigned count;
        const char* expected;
    };
    // A count longer than the whole string leaves it unchanged, as with 4 from position 1 of
    // "ABC". A count no longer than the string that overruns from its position is cut instead: 3
    // from position 3 removes just the C.
    const Row rows[] = {
        // clang-format off
        {"ABC", 3, 1, "AB"}, {"ABC", 1, 1, "BC"}, {"ABC", 2, 2, "A"}, {"ABC", 0, 1, "BC"},
        {"ABC", 3, 0, "ABC"}, {"ABC", 1, 4, "ABC"}, {"ABC", 1, 3, ""},
        {"ABC", 3, 3, "AB"},            // range past the end is cut at the end
        {"ABC", 4, 1, "ABC"}, {"ABC", 99, 1, "ABC"}, {"ABC", 0xFFFFFFFFu, 1, "ABC"},  // past the end
        {"", 1, 1, ""},
        // clang-format on
    };
    for (const Row& r : rows) {
        EXPECT_EQ(GM::string_delete(r.str, r.pos, r.count), r.expected)
            << r.str << " " << r.pos << " " << r.count;
    }
}

TEST(StringHelpers, TokenizeAndTokenCount) {
    // Token indexes start at 0, unlike character positions. Adjacent separators keep an empty
    // token between them, and an index past the last token also gives "", so the result alone
    // can't tell the two apart.
    EXPECT_EQ(GM::string_tokenize("SET,BOMBS,TRUE", ",", 1), "BOMBS");
    EXPECT_EQ(GM::string_tokenize("A,,B", ",", 0), "A");
    EXPECT_EQ(GM::string_tokenize("A,,B", ",", 1), "");
    EXPECT_EQ(GM::string_tokenize("A,,B", ",", 2), "B");
    EXPECT_EQ(GM::string_tokenize("A,,B", ",", 3), "");
    EXPECT_EQ(GM::string_tokenize(",A", ",", 0), "");
    EXPECT_EQ(GM::string_tokenize("A B", " ;", 1), "B");  // first separator character only
    EXPECT_EQ(GM::string_tokenize("A,B", "", 0), "A,B");
    EXPECT_EQ(GM::string_tokenize("A,B", "", 1), "");
    // This counts separators, not tokens: "A,B,C" has two commas and gives 2, which is also the
    // index of its last token.
    EXPECT_EQ(GM::string_token_count("A,B,C", ","), 2u);
    EXPECT_EQ(GM::string_token_count("A,B", ","), 1u);
    EXPECT_EQ(GM::string_token_count("", ","), 0u);
    EXPECT_EQ(GM::string_token_count("A,B", ""), 0u);
}

TEST(StringHelpers, Count) {
    // Matches don't overlap: after the first "AA" in "AAA" a single A is left, so the count is 1.
    EXPECT_EQ(GM::string_count("AA", "AAAA"), 2u);
    EXPECT_EQ(GM::string_count("AA", "AAA"), 1u);
    EXPECT_EQ(GM::string_count("#", "#HI#THERE#"), 3u);
    EXPECT_EQ(GM::string_count("X", ""), 0u);
    EXPECT_EQ(GM::string_count("", "ABC"), 0u);  // empty substring ends at once
    EXPECT_EQ(GM::string_count("", ""), 0u);
}

TEST(StringHelpers, CaseChangesTouchOnlyAsciiLetters) {
    // The characters @ [ ` { sit directly before and after A-Z and a-z in ASCII, so a range check
    // off by one would change them. The two bytes above 0x7F must pass through whatever the
    // locale.
    const std::string mixed =
        std::string("aZ09!@[`{") + static_cast<char>(0xE9) + static_cast<char>(0xC9);
    EXPECT_EQ(GM::string_upper(mixed),
              std::string("AZ09!@[`{") + static_cast<char>(0xE9) + static_cast<char>(0xC9));
    EXPECT_EQ(GM::string_lower(mixed),
              std::string("az09!@[`{") + static_cast<char>(0xE9) + static_cast<char>(0xC9));
}

TEST(StringHelpers, PointDistance) {
    EXPECT_EQ(GM::point_distance(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(GM::point_distance(3, 4, 0, 0), 5.0f);
    EXPECT_EQ(GM::point_distance(1, 1, 1, 1), 0.0f);
}
