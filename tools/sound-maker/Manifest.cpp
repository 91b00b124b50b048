// Sound manifest reader (see Manifest.h for the line format).
#include "Manifest.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace soundmaker {

// Reads the manifest line by line and looks up the keys it gathered. A line that is neither blank
// nor a comment is split into tokens; the first two become name and kind, and the rest go into the
// row's own keys or, after a '|', into its newest layer. Lookups fall back only when the key is
// absent, so an empty value still counts as given.
std::string keyString(const Keys& keys, const std::string& key, const std::string& fallback) {
    auto it = keys.find(key);
    return it == keys.end() ? fallback : it->second;
}

// A value that does not begin with a number reads as 0, not as the fallback.
double keyNumber(const Keys& keys, const std::string& key, double fallback) {
    auto it = keys.find(key);
    return it == keys.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

std::string ManifestRow::get(const std::string& key, const std::string& fallback) const {
    return keyString(keys, key, fallback);
}

double ManifestRow::num(const std::string& key, double fallback) const {
    return keyNumber(keys, key, fallback);
}

// Splits a line into tokens; a double-quoted run stays one token (quotes dropped).
static bool tokenize(const std::string& line, std::vector<std::string>& out) {
    std::string token;
    // any records that a token has begun even while it is empty, so a bare "" yields an empty
    // token but a run of blanks yields none.
    bool inQuotes = false, any = false;
    for (char c : line) {
        if (c == '"') {
            inQuotes = !inQuotes;
            any = true;
            continue;
        }
        if (!inQuotes && (c == ' ' || c == '\t')) {
            if (any) out.push_back(token);
            token.clear();
            any = false;
            continue;
        }
        token += c;
        any = true;
    }
    if (any) out.push_back(token);
    return !inQuotes;
}

bool readManifest(const std::string& path, std::vector<ManifestRow>& rows) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open\n", path.c_str());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> tokens;
        if (!tokenize(line, tokens) || tokens.size() < 2) {
            std::fprintf(stderr, "%s:%d: expected \"name kind keys...\"\n", path.c_str(), number);
            return false;
        }
        ManifestRow row;
        row.name = tokens[0];
        row.kind = tokens[1];
        row.line = number;
        Keys* target = &row.keys;
        for (size_t i = 2; i < tokens.size(); ++i) {
            if (tokens[i] == "|") {
                row.layers.emplace_back();
                // Taken anew for each layer, since growing the vector may move the earlier ones.
                target = &row.layers.back();
                continue;
            }
            // The first '=' splits, so a value may contain more of them. A key repeated within one
            // set keeps its last value.
            size_t eq = tokens[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                std::fprintf(stderr, "%s:%d: \"%s\" is not key=value\n", path.c_str(), number,
                             tokens[i].c_str());
                return false;
            }
            (*target)[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
        }
        rows.push_back(row);
    }
    return true;
}

}  // namespace soundmaker
