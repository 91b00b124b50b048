// Sound manifest reader: one sound file a line, "name kind key=value ...",
// with "|" starting a new layer of keys. '#' begins a comment line.
// Values may be double-quoted to hold spaces. No escapes inside quotes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace soundmaker {

using Keys = std::map<std::string, std::string>;

struct ManifestRow {
    std::string name;          // file name without ".ogg"
    std::string kind;          // fx, voice or music
    Keys keys;                 // keys before the first '|'
    std::vector<Keys> layers;  // one key set after each '|'
    int line = 0;

    std::string get(const std::string& key, const std::string& fallback = "") const;
    double num(const std::string& key, double fallback) const;
};

// Reads the manifest; on a malformed line prints "file:line: message" and
// answers false.
bool readManifest(const std::string& path, std::vector<ManifestRow>& rows);

std::string keyString(const Keys& keys, const std::string& key, const std::string& fallback = "");
double keyNumber(const Keys& keys, const std::string& key, double fallback);

}  // namespace soundmaker
