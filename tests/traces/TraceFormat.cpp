// Trace text, read and compared (see TraceFormat.h).
#include "TraceFormat.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace traces {

std::string escape(const std::string& bytes, bool keepSpaces) {
    std::string out;
    out.reserve(bytes.size());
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

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

void applyEntityLine(TraceStep& step, const std::string& line) {
    const std::vector<std::string> w = words(line);
    if (w.size() < 2) return;
    const std::string& key = w[1];
    step.entityOrder.push_back(key);
    if (w.size() == 3 && w[2] == "gone") {
        step.entities.erase(key);
        return;
    }
    auto& fields = step.entities[key];
    for (size_t i = 2; i < w.size(); ++i) {
        const size_t eq = w[i].find('=');
        if (eq == std::string::npos) continue;
        fields[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
}

std::string shown(const std::string& value) { return value.empty() ? "(none)" : value; }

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

std::vector<TraceStep> readTrace(const std::string& text) {
    std::vector<TraceStep> steps;
    TraceStep state;
    bool open = false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("step ", 0) == 0) {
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
        } else if (line == "o^" || (line.size() >= 2 && line[1] == ' ' &&
                                    (line[0] == 's' || line[0] == 'o' || line[0] == 'f'))) {
            state.events.push_back(line);
        }
    }
    if (open) steps.push_back(state);
    return steps;
}

std::string firstDifference(const std::string& expectedText, const std::string& actualText) {
    const std::vector<TraceStep> expected = readTrace(expectedText);
    const std::vector<TraceStep> actual = readTrace(actualText);
    const TraceStep none;
    size_t i = 0, j = 0;
    // The state at a step is the one of the last step recorded up to it;
    // its events are those recorded in it, or none.
    const TraceStep* wantState = &none;
    const TraceStep* gotState = &none;
    while (i < expected.size() || j < actual.size()) {
        const int n = std::min(i < expected.size() ? expected[i].number : 1 << 30,
                               j < actual.size() ? actual[j].number : 1 << 30);
        const bool wantHere = i < expected.size() && expected[i].number == n;
        const bool gotHere = j < actual.size() && actual[j].number == n;
        if (wantHere) wantState = &expected[i++];
        if (gotHere) gotState = &actual[j++];
        const std::string at = "step " + std::to_string(n) + ": ";
        if (wantState->room != gotState->room)
            return at + "room: expected " + shown(wantState->room) + ", actual " +
                   shown(gotState->room);
        const std::string entity = entityDifference(*wantState, *gotState);
        if (!entity.empty()) return at + entity;
        static const std::vector<std::string> noEvents;
        const std::vector<std::string>& wantEvents = wantHere ? wantState->events : noEvents;
        const std::vector<std::string>& gotEvents = gotHere ? gotState->events : noEvents;
        for (size_t k = 0; k < std::max(wantEvents.size(), gotEvents.size()); ++k) {
            const std::string a = k < wantEvents.size() ? wantEvents[k] : "";
            const std::string b = k < gotEvents.size() ? gotEvents[k] : "";
            if (a != b)
                return at + "event " + std::to_string(k + 1) + ": expected \"" + shown(a) +
                       "\", actual \"" + shown(b) + "\"";
        }
        // What was drawn comes last: a change a player sees in the world
        // or hears is named before the picture it changed.
        if (wantState->draws != gotState->draws)
            return at + "draws: expected " + shown(wantState->draws) + ", actual " +
                   shown(gotState->draws);
    }
    return "";
}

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
