// The story's words in one place: the four scientists' speeches, the poem,
// the telephone call, the sung sentence of the ending and its credits. The
// speeches frame each text with six spaces on either side; the call frames
// its own (addLine). Depends on nothing.
#pragma once

#include <string>
#include <vector>

struct SpeechText {
    std::vector<std::string> texts;  // unframed, "=" included where the voices stop
};

const SpeechText& speech_text(int scientist);  // 1 to 4
const SpeechText& poem_text();
// A text framed as a speech line: six spaces, the text, six spaces.
std::string speech_line(const std::string& text);

// The call's five texts, unframed.
const std::vector<std::string>& call_texts();

// The final speech: the eight word lines (framed) and the credits.
const std::vector<std::string>& sung_word_lines();
extern const char* const TITLE_LINE;
std::string year_block();
std::string credit_block(int n);  // 1 to 3
