// Trace text, read and compared (see TraceFormat.h).
#include "TraceFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

namespace traces {

// Makes bytes fit on one trace line. A backslash, newline or return becomes a two-character
// escape, and other bytes outside printable ASCII become \x and two hex digits. Unless keepSpaces
// is set a space is escaped too, so "a b" becomes "a\x20b" and stays one word when words() splits
// the line.
std::string escape(const std::string& bytes, bool keepSpaces) {
    std::string out;
    out.reserve(bytes.size());
    // The unsigned type matters: as a negative char, a byte above 127 would be widened to more
    // than two hex digits.
    for (unsigned char c : bytes) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if ((c == ' ' && keepSpaces) || (c > ' ' && c < 127))
            out += char(c);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Output lines hold no " \.. " (a backslash starts an escape), so it parts
// a run's first line from its last.
const std::string RUN_MARK = "o* ";
const std::string RUN_SEPARATOR = " \\.. ";

// Padded to 16 digits, so that equal digests have equal text.
std::string hexDigest(uint64_t digest) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llX", (unsigned long long)digest);
    return text;
}

// A line's own digest: FNV-1a 64 of its text, folded to 16 bits. It only
// tells where in a run a change is; the run's digest is what compares.
std::string lineDigest(const std::string& text) {
    uint64_t digest = 14695981039346656037ull;
    for (unsigned char c : text) digest = (digest ^ c) * 1099511628211ull;
    // XORs the four 16-bit quarters together, so every part of the 64-bit digest affects the
    // result. The four hex digits it prints must agree with LINE_DIGEST_SIZE, because readRun cuts
    // the joined digests apart by that width alone.
    const unsigned folded =
        unsigned((digest ^ (digest >> 16) ^ (digest >> 32) ^ (digest >> 48)) & 0xFFFF);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", folded);
    return hex;
}

// Writes a run as mark, count, whole digest, the joined line digests, then first and last text.
// readRun finds these parts by position, so a change of order or spacing has to be made in both.
// The list must not be empty, since front() and back() are taken.
std::string runLine(const std::vector<std::string>& texts) {
    uint64_t digest = 14695981039346656037ull;
    std::string lines;
    for (const std::string& text : texts) {
        for (unsigned char c : text) digest = (digest ^ c) * 1099511628211ull;
        // The newline marks where each line ends: without it the lines "ab", "c" would give the
        // same digest as "a", "bc".
        digest = (digest ^ '\n') * 1099511628211ull;
        lines += lineDigest(text);
    }
    return RUN_MARK + std::to_string(texts.size()) + " " + hexDigest(digest) + " " + lines +
           " " + texts.front() + RUN_SEPARATOR + texts.back();
}

// True for plain output lines alone. The mark "o* " and the line "o^" have another character in
// place of the space, so they end a run and are not folded themselves.
bool isOutput(const std::string& line) { return line.rfind("o ", 0) == 0; }

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Applies one entity line to the state carried from earlier steps. The line is a change, not a
// full listing: fields it doesn't name keep their values.
void applyEntityLine(TraceStep& step, const std::string& line) {
    const std::vector<std::string> w = words(line);
    if (w.size() < 2) return;
    const std::string& key = w[1];
    step.entityOrder.push_back(key);
    if (w.size() == 3 && w[2] == "gone") {
        step.entities.erase(key);
        return;
    }
    // Creates the entity if it is new, so a line with a key and no fields still records it as
    // present.
    auto& fields = step.entities[key];
    for (size_t i = 2; i < w.size(); ++i) {
        // Splits at the first equals sign, so a value may hold others: "t=a=b" sets t to "a=b".
        const size_t eq = w[i].find('=');
        if (eq == std::string::npos) continue;
        fields[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
}

std::string shown(const std::string& value) { return value.empty() ? "(none)" : value; }

// Gives the first entity difference as a sentence, or an empty string if there is none. Keys and
// field names are walked in sorted text order, so the same two states give the same sentence,
// though "#10" comes before "#9".
std::string entityDifference(const TraceStep& expected, const TraceStep& actual) {
    std::set<std::string> keys;
    for (const auto& e : expected.entities) keys.insert(e.first);
    for (const auto& e : actual.entities) keys.insert(e.first);
    for (const std::string& key : keys) {
        auto want = expected.entities.find(key);
        auto got = actual.entities.find(key);
        if (want == expected.entities.end())
            return "entity " + key + ": expected none, actual present";
        if (got == actual.entities.end())
            return "entity " + key + ": expected present, actual gone";
        std::set<std::string> fields;
        for (const auto& f : want->second) fields.insert(f.first);
        for (const auto& f : got->second) fields.insert(f.first);
        for (const std::string& field : fields) {
            auto a = want->second.find(field);
            auto b = got->second.find(field);
            // An absent field is read as empty, so a field missing on one side equals one recorded
            // with no value on the other.
            const std::string wantValue = a == want->second.end() ? "" : a->second;
            const std::string gotValue = b == got->second.end() ? "" : b->second;
            if (wantValue != gotValue)
                return "entity " + key + ", field " + field + ": expected " + shown(wantValue) +
                       ", actual " + shown(gotValue);
        }
    }
    return "";
}

}  // namespace

std::string lineShape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t wordEnd = std::min(text.find(' ', i), text.size());
        if (text.find('/', i) < wordEnd) {
            out += 'P';
            i = wordEnd;
            continue;
        }
        // A minus belongs to the number only if a digit follows; otherwise it is copied as it
        // stands.
        const bool sign = text[i] == '-' && i + 1 < wordEnd && isDigit(text[i + 1]);
        if (!isDigit(text[i]) && !sign) {
            out += text[i++];
            continue;
        }
        i += sign;
        while (i < wordEnd && isDigit(text[i])) ++i;
        // The point is taken only with a digit after it, so "3." gives "N." with its full stop
        // kept.
        if (i + 1 < wordEnd && text[i] == '.' && isDigit(text[i + 1]))
            for (++i; i < wordEnd && isDigit(text[i]);) ++i;
        out += 'N';
    }
    return out;
}

// Replaces each stretch of neighbouring output lines of one shape with a single folded line, if it
// has at least MIN_RUN lines. Other lines pass through in order. If `runs` is given, it receives
// the original lines of each folded stretch, in the order of the folded lines.
std::vector<std::string> foldRuns(const std::vector<std::string>& lines,
                                  std::vector<std::vector<std::string>>* runs) {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size();) {
        size_t end = i + 1;
        if (isOutput(lines[i])) {
            const std::string shape = lineShape(lines[i].substr(2));
            while (end < lines.size() && isOutput(lines[end]) &&
                   lineShape(lines[end].substr(2)) == shape)
                ++end;
        }
        // Here i to end, end excluded, is the longest stretch starting at i; a line that isn't
        // output forms a stretch of one.
        if (end - i < MIN_RUN) {
            out.insert(out.end(), lines.begin() + long(i), lines.begin() + long(end));
        } else {
            std::vector<std::string> texts;
            // The "o " prefix is dropped from the texts that are digested and quoted, while `runs`
            // keeps the lines whole.
            for (size_t k = i; k < end; ++k) texts.push_back(lines[k].substr(2));
            out.push_back(runLine(texts));
            if (runs) runs->push_back(std::vector<std::string>(lines.begin() + long(i),
                                                               lines.begin() + long(end)));
        }
        i = end;
    }
    return out;
}

// Takes apart what runLine wrote. For a line that isn't a well-formed run it returns the run
// unfilled, which eventDifference recognises by its count.
FoldedRun readRun(const std::string& line) {
    FoldedRun run;
    if (line.rfind(RUN_MARK, 0) != 0) return run;
    const size_t countEnd = line.find(' ', RUN_MARK.size());
    const size_t digestEnd = line.find(' ', countEnd + 1);
    const size_t linesEnd = line.find(' ', digestEnd + 1);
    const size_t separator = line.find(RUN_SEPARATOR, linesEnd);
    // These two tests also cover the earlier searches: a line with too few spaces can't yield both
    // a third space and a separator after it.
    if (linesEnd == std::string::npos || separator == std::string::npos) return run;
    const int count = std::atoi(line.c_str() + RUN_MARK.size());
    const std::string lines = line.substr(digestEnd + 1, linesEnd - digestEnd - 1);
    // The count must agree with the length of the digests; a count that isn't a number reads as 0
    // and is refused too.
    if (count <= 0 || lines.size() != size_t(count) * LINE_DIGEST_SIZE) return run;
    run.count = count;
    run.digest = line.substr(countEnd + 1, digestEnd - countEnd - 1);
    for (size_t at = 0; at < lines.size(); at += LINE_DIGEST_SIZE)
        run.lineDigests.push_back(lines.substr(at, LINE_DIGEST_SIZE));
    run.first = line.substr(linesEnd + 1, separator - linesEnd - 1);
    run.last = line.substr(separator + RUN_SEPARATOR.size());
    return run;
}

// Turns the recorded changes into one full state per step. Room, entities and draws carry over
// until a line changes them, while events and entity order start afresh at each step line.
std::vector<TraceStep> readTrace(const std::string& text) {
    std::vector<TraceStep> steps;
    TraceStep state;
    bool open = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("step ", 0) == 0) {
            // A step is complete only when the next one begins, so it is stored here, and the last
            // one after the loop.
            if (open) steps.push_back(state);
            state.number = std::atoi(line.c_str() + 5);
            state.entityOrder.clear();
            state.events.clear();
            open = true;
        } else if (line.rfind("room ", 0) == 0) {
            state.room = line.substr(5);
        } else if (line.rfind("e ", 0) == 0) {
            applyEntityLine(state, line);
        } else if (line.rfind("d ", 0) == 0) {
            state.draws = line.substr(2);
        } else if (line == "o^" || line.rfind(RUN_MARK, 0) == 0 ||
                   (line.size() >= 2 && line[1] == ' ' &&
                    (line[0] == 's' || line[0] == 'o' || line[0] == 'f'))) {
            state.events.push_back(line);
        }
    }
    if (open) steps.push_back(state);
    return steps;
}

namespace {

std::string runWords(const FoldedRun& run) {
    return std::to_string(run.count) + " lines from \"" + run.first + "\" to \"" + run.last +
           "\"";
}

// Both ends are included, and lines count from 1.
std::string lineSpan(size_t from, size_t to) {
    return from == to ? "line " + std::to_string(from) : "lines " + std::to_string(from) + " to " +
                                                             std::to_string(to);
}

// Where two runs part, by their lines' digests: the lines both share at the
// start and at the end are the same, what lies between differs. `line` gets
// the first line of the actual run that differs (or where lines are missing).
std::string whereRunsPart(const FoldedRun& a, const FoldedRun& b, int* line) {
    const size_t na = a.lineDigests.size(), nb = b.lineDigests.size();
    size_t prefix = 0;
    while (prefix < na && prefix < nb && a.lineDigests[prefix] == b.lineDigests[prefix]) ++prefix;
    size_t suffix = 0;
    while (prefix + suffix < na && prefix + suffix < nb &&
           a.lineDigests[na - 1 - suffix] == b.lineDigests[nb - 1 - suffix])
        ++suffix;
    *line = int(prefix + 1);
    // Line digests have just 16 bits, so two different lines can share one; the runs' own digests
    // are then quoted instead.
    if (prefix == na && prefix == nb)
        return "a line changed, its own digest alike: digest " + a.digest + ", actual " + b.digest;
    if (prefix + suffix == na)
        return lineSpan(prefix + 1, nb - suffix) + " added";
    if (prefix + suffix == nb) return lineSpan(prefix + 1, na - suffix) + " removed";
    if (na == nb) return lineSpan(prefix + 1, na - suffix) + " changed";
    return lineSpan(prefix + 1, na - suffix) + " changed into actual " +
           lineSpan(prefix + 1, nb - suffix);
}

// Two events that differ, as the sentence's end; a folded run by its count
// and its first and last line, and where in the run the lines differ.
std::string eventDifference(const std::string& want, const std::string& got, int* line) {
    const FoldedRun a = readRun(want), b = readRun(got);
    // A count of zero means the event isn't a folded run. `line` is set only when both are runs;
    // otherwise it keeps the caller's value.
    if (!a.count && !b.count)
        return "expected \"" + shown(want) + "\", actual \"" + shown(got) + "\"";
    std::string sentence = "a run of output: expected " +
                           (a.count ? runWords(a) : "\"" + shown(want) + "\"") + ", actual " +
                           (b.count ? runWords(b) : "\"" + shown(got) + "\"");
    if (a.count && b.count) sentence += ": " + whereRunsPart(a, b, line);
    return sentence;
}

}  // namespace

std::string firstDifference(const std::string& expected, const std::string& actual) {
    return findDifference(expected, actual).sentence;
}

// Walks both traces together by step number, which must ascend, and stops at the first difference.
// A step recorded on one side only is still compared, against the other side's latest state: with
// steps 1 and 4 against 1, 2 and 4, step 2 is compared with the expected state of step 1.
Difference findDifference(const std::string& expectedText, const std::string& actualText) {
    const std::vector<TraceStep> expected = readTrace(expectedText);
    const std::vector<TraceStep> actual = readTrace(actualText);
    const TraceStep none;
    size_t i = 0, j = 0;
    // The state at a step is the one of the last step recorded up to it;
    // its events are those recorded in it, or none.
    const TraceStep* wantState = &none;
    const TraceStep* gotState = &none;
    while (i < expected.size() || j < actual.size()) {
        // A side that has run out offers 1 << 30, so the other side sets n; real step numbers must
        // stay below that.
        const int n = std::min(i < expected.size() ? expected[i].number : 1 << 30,
                               j < actual.size() ? actual[j].number : 1 << 30);
        const bool wantHere = i < expected.size() && expected[i].number == n;
        const bool gotHere = j < actual.size() && actual[j].number == n;
        if (wantHere) wantState = &expected[i++];
        if (gotHere) gotState = &actual[j++];
        const std::string at = "step " + std::to_string(n) + ": ";
        if (wantState->room != gotState->room)
            return {at + "room: expected " + shown(wantState->room) + ", actual " +
                        shown(gotState->room),
                    n};
        const std::string entity = entityDifference(*wantState, *gotState);
        if (!entity.empty()) return {at + entity, n};
        static const std::vector<std::string> noEvents;
        // The carried state still holds the events of its own, older step, so they count only if
        // that side recorded step n.
        const std::vector<std::string>& wantEvents = wantHere ? wantState->events : noEvents;
        const std::vector<std::string>& gotEvents = gotHere ? gotState->events : noEvents;
        for (size_t k = 0; k < std::max(wantEvents.size(), gotEvents.size()); ++k) {
            // A missing event reads as empty, which no recorded event is, so extra events on
            // either side show up as differences.
            const std::string a = k < wantEvents.size() ? wantEvents[k] : "";
            const std::string b = k < gotEvents.size() ? gotEvents[k] : "";
            int line = 0;
            if (a != b) {
                const std::string sentence = eventDifference(a, b, &line);
                return {at + "event " + std::to_string(k + 1) + ": " + sentence, n, int(k + 1),
                        line};
            }
        }
        // What was drawn comes last: a change a player sees in the world
        // or hears is named before the picture it changed.
        if (wantState->draws != gotState->draws)
            return {at + "draws: expected " + shown(wantState->draws) + ", actual " +
                        shown(gotState->draws),
                    n};
    }
    return {};
}

// Collects the text between "e " and the first "#", once per kind and in sorted order: "e 12#3
// x=1" gives "12". Lines telling that an entity is gone count as well.
std::vector<std::string> kindsIn(const std::string& text) {
    std::set<std::string> kinds;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("e ", 0) != 0) continue;
        const size_t hash = line.find('#', 2);
        if (hash != std::string::npos) kinds.insert(line.substr(2, hash - 2));
    }
    return std::vector<std::string>(kinds.begin(), kinds.end());
}

}  // namespace traces
