// GameMaker-style helpers (see GM.h). Depends on Orvex-Program for the
// registration only.
#include "GM.h"

#include <cmath>

#include "Orvex-Program.h"

namespace GM {

// Holds the globals that the keyboard checks and sprite creation read, set together by
// gm_orvex_init, and a group of helpers that keep no state and work on their arguments alone.
Orvex::Program* __GM_ORVEX_PROGRAM = nullptr;
Orvex::InputManager* __GM_ORVEX_INPUTMANAGER = nullptr;
Orvex::Renderer* __GM_ORVEX_RENDERER = nullptr;

void gm_orvex_init(Orvex::Program* program) {
    // A null program clears all three globals, so none keeps pointing into an earlier program.
    __GM_ORVEX_PROGRAM = program;
    __GM_ORVEX_INPUTMANAGER = program ? program->getInputManager() : nullptr;
    __GM_ORVEX_RENDERER = program ? program->getRenderer() : nullptr;
}

float point_distance(float x1, float y1, float x2, float y2) {
    float dx = x1 - x2;
    float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

unsigned string_token_count(std::string str, std::string sep) {
    if (sep.empty()) return 0;
    unsigned count = 0;
    for (char c : str) {
        // "a,b,c" with "," gives 2, one less than its number of fields.
        if (c == sep[0]) ++count;
    }
    return count;
}

std::string string_tokenize(std::string str, std::string sep, unsigned n) {
    if (sep.empty()) return n == 0 ? str : std::string();
    unsigned field = 0;
    std::string result;
    for (char c : str) {
        // For field 1 of "a,b,c" the first comma moves field to 1, "b" is kept, and the second
        // comma moves it to 2, which ends the loop. An n past the last field gives an empty
        // string.
        if (field > n) break;
        if (c == sep[0]) {
            ++field;
        } else if (field == n) {
            result += c;
        }
    }
    return result;
}

std::string string_char_at(std::string str, unsigned pos) {
    size_t index = pos == 0 ? 0 : static_cast<size_t>(pos) - 1;
    if (index >= str.size()) return " ";
    return std::string(1, str[index]);
}

std::string string_delete(std::string str, unsigned pos, unsigned count) {
    // Only count is compared with the length: "abcd" from 3 with count 4 becomes "ab", while count
    // 5 changes nothing.
    if (count == 0 || count > str.size()) return str;
    size_t index = pos == 0 ? 0 : static_cast<size_t>(pos) - 1;
    if (index >= str.size()) return str;
    return str.erase(index, count);
}

std::string string_lower(std::string str) {
    for (char& c : str) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return str;
}

std::string string_upper(std::string str) {
    for (char& c : str) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return str;
}

unsigned string_count(std::string substr, std::string str) {
    if (substr.empty()) return 0;
    unsigned count = 0;
    size_t at = str.find(substr);
    while (at != std::string::npos) {
        ++count;
        // Steps over the whole match, so "aaaa" holds "aa" twice. An empty substr would never
        // advance here, hence the early return.
        at = str.find(substr, at + substr.size());
    }
    return count;
}

}  // namespace GM
