// The story's words. Letters, spaces, "?" and "=" only: the plain font draws
// nothing else.
#include "StoryTexts.h"

namespace {

// Holds the story's texts as constants and hands them out by reference, or as newly built strings
// where framing is added. Scientist and credit numbers count from 1 and are not checked, so a
// number out of range reads past its array. The fourth speech carries "=" on its first five texts
// only.
const SpeechText kSpeeches[4] = {
    {{"oh hello there=", "did you know=", "the worlds came undone=", "somebody stitched them back=",
      "there are four of us=", "anyway=", "see you soon="}},
    {{"you again=", "i am surprised=", "the ini held together=", "the pizza place is quiet now=",
      "two of us are left=", "anyway=", "see you soon="}},
    {{"you found me too=", "lets keep going=", "one more of us is waiting=",
      "far out where the warp hums=", "it is nearly over=", "anyway=", "see you soon="}},
    {{"so here we are=", "the last of the four=", "every world is mended=",
      "every terminal is quiet=", "now listen=", "go back to the pizza place",
      "someone waits for you there", "there is a song to hear", "and then it ends",
      "thank you for fixing it", "safest travels", "friend"}},
};

const SpeechText kPoem = {{"round and warm", "cut in eight", "the oven hums", "the boxes wait",
                           "who ate the slice", "that was for me", "not you not i", "?"}};

const std::vector<std::string> kCall = {"hello is this you", "the scientists called",
                                        "they want to talk", "find them out there", "thanks bye"};

// These lines carry their own spaces; passing them through speech_line would frame them twice.
const std::vector<std::string> kWordLines = {
    "       i       ",  "       will       ", "       eat       ", "       all       ",
    "       of       ", "       the       ",  "       pi       ",  "      zza       ",
};

const char* const kHeadings[3] = {"game by", "special thanks", "enhanced editions"};
const char* const kNames[3] = {"tomas wendle", "the night owls", "pell and ruske"};

}  // namespace

const char* const TITLE_LINE = "       quorls       ";

// The reference points at a static table, so callers need not copy it.
const SpeechText& speech_text(int scientist) { return kSpeeches[scientist - 1]; }
const SpeechText& poem_text() { return kPoem; }
// Adds twelve characters: "friend" becomes 18 long.
std::string speech_line(const std::string& text) { return "      " + text + "      "; }
const std::vector<std::string>& call_texts() { return kCall; }
const std::vector<std::string>& sung_word_lines() { return kWordLines; }

std::string year_block() { return "#       twentytwentysix      "; }

// Builds a heading and a name parted by "#". Block 1 opens with two "#" and the others with three:
// n = 2 gives "###", "special thanks", "#", "the night owls", with seven spaces around each text.
std::string credit_block(int n) {
    const std::string breaks = n == 1 ? "##" : "###";
    return breaks + "       " + kHeadings[n - 1] + "       #       " + kNames[n - 1] + "       ";
}
