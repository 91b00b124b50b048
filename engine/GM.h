// GameMaker-style helpers: string functions with 1-based positions, a point
// distance, and the registration of the program with the GM layer.
// Strings are byte strings; every helper returns a new string and never
// throws (out-of-range positions and empty separators have safe answers).
#pragma once

#include <string>

namespace Orvex {
class Program;
class InputManager;
class Renderer;
}  // namespace Orvex

namespace GM {

extern Orvex::Program* __GM_ORVEX_PROGRAM;
extern Orvex::InputManager* __GM_ORVEX_INPUTMANAGER;
extern Orvex::Renderer* __GM_ORVEX_RENDERER;

// Stores the program, its input manager and its renderer in the globals above.
void gm_orvex_init(Orvex::Program* program);

float point_distance(float x1, float y1, float x2, float y2);

// Number of characters of str equal to sep's first character (separators,
// not fields); 0 for an empty separator.
unsigned string_token_count(std::string str, std::string sep);
// The n-th field (from 0) of str split at sep's first character; with an
// empty separator the whole text is field 0.
std::string string_tokenize(std::string str, std::string sep, unsigned n);
// The character at 1-based pos (0 counts as 1); " " past the end.
std::string string_char_at(std::string str, unsigned pos);
// str without count characters from 1-based pos (0 counts as 1); unchanged
// when count is 0, count exceeds the length or pos is past the end; a range
// running past the end is cut at the end.
std::string string_delete(std::string str, unsigned pos, unsigned count);
std::string string_lower(std::string str);
std::string string_upper(std::string str);
// Non-overlapping occurrences of substr in str; 0 for an empty substr.
unsigned string_count(std::string substr, std::string str);

}  // namespace GM
