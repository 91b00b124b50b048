// The typed reveal of the speeches, the call and the consoles: a text shows
// a few characters a draw, its unrevealed characters stand as spaces so
// that the layout never moves, and a "#" breaks the line whatever is
// revealed. What each does with a revealed character (voices, typewriter,
// cursor) stays with it. The speeches and the call share the line advance.
// Depends on nothing.
#pragma once

#include <cstddef>
#include <string>

// One draw's typing: `typed` grows by `speed` until it lands exactly on
// `length`. False when it had already landed.
inline bool typed_advance(float& typed, float speed, std::size_t length) {
    const float n = static_cast<float>(length);
    if (typed >= n) {
        typed = n;
        return false;
    }
    typed += speed;
    return true;
}

enum class TypedChar { Break, Hidden, Shown };

// Each character of `text` in order, with how `typed` shows it: a "#" is a
// Break, a character past `typed` (positions count from 1) Hidden, any
// other Shown.
template <class Visit>
void typed_each(const std::string& text, float typed, Visit visit) {
    for (std::size_t j = 1; j <= text.size(); ++j) {
        const char c = text[j - 1];
        if (c == '#')
            visit(c, TypedChar::Break);
        else if (static_cast<float>(j) > typed)
            visit(c, TypedChar::Hidden);
        else
            visit(c, TypedChar::Shown);
    }
}

// One draw of a typed line: advances `typed`, then answers the line as far
// as typed (hidden characters as spaces); each shown character, in order,
// goes to `onShown`.
template <class OnShown>
std::string typed_reveal(const std::string& line, float& typed, float speed, OnShown onShown) {
    typed_advance(typed, speed, line.size());
    std::string shown;
    shown.reserve(line.size());
    typed_each(line, typed, [&](char c, TypedChar how) {
        if (how == TypedChar::Hidden) {
            shown += ' ';
            return;
        }
        shown += c;
        if (how == TypedChar::Shown) onShown(c);
    });
    return shown;
}

enum class LineAdvance { Typing, NextLine, Done };

// The speeches' and the call's step once a line may be all typed: while
// `typed` has not landed on the line's end it is still Typing; then the next
// of the `lineCount` lines starts, its leading six spaces shown at once
// (NextLine), and after the last line the text is Done, nothing changed.
inline LineAdvance typed_line_advance(const std::string lines[], int lineCount, int& lineIndex,
                                      std::string& currentLine, float& typed) {
    if (typed != static_cast<float>(currentLine.size())) return LineAdvance::Typing;
    if (lineIndex == lineCount - 1) return LineAdvance::Done;
    ++lineIndex;
    currentLine = lines[lineIndex];
    typed = 6.0f;
    return LineAdvance::NextLine;
}
