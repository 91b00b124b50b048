// INI store implementation: lookups by name go through the lists' indexes,
// so a file of any size loads in one pass. Numbers
// are parsed and printed without the C locale, so a locale set elsewhere
// cannot change the shared file's format. A close replaces its file whole
// through the platform's crash-safe replacement (platform/FileReplace.h), so
// a crash, a kill or a full disk mid-save never leaves a short file. A close
// that cannot write logs one line with the reason and empties the store, so
// the next open works. Only a regular file is read or written: a folder, a
// pipe or a device at the path reads as no file, and a close leaves it be.
#include "GM-Ini.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/FileReplace.h"
#include "platform/RegularFile.h"

namespace GM {

ININamedList<INISection> sections;
bool file_opened = false;
std::string __INI_PATH;

namespace {

void reset_store() {
    sections.clear();
    file_opened = false;
}

// Control bytes (and DEL) in a written name or value would start new lines
// or keys in a file that other programs read.
std::string drop_control_bytes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        unsigned char b = (unsigned char)c;
        if (b >= 32 && b != 127) out += c;
    }
    return out;
}

void log_failure(const std::string& path, const char* reason) {
    std::printf("INI ERROR - ini_close(): Failed to write file %s: %s\n", path.c_str(), reason);
}

// Said once a run: the file's folder takes no new file, so the file is
// rewritten in place, and a crash inside that write can leave it empty.
void note_written_in_place(const std::string& path) {
    static bool noted = false;
    if (noted) return;
    noted = true;
    std::printf(
        "INI WARNING - ini_close(): No new file can be made beside %s, so it is rewritten in place;"
        " a crash during a save can leave it empty\n",
        path.c_str());
}

// Replaces the file at path with text whole, or leaves it as it was.
// Answers null, or the reason that stopped it.
const char* replace_file(const std::string& path, const std::string& text) {
    const Orvex::platform::FileReplacement done = Orvex::platform::replaceFileBytes(path, text);
    if (done.rewrittenInPlace) note_written_in_place(done.file);
    if (done.error == 0) return nullptr;
    return done.notAFile ? done.notAFile : std::strerror(done.error);
}

// The file at path opened for reading; null when it cannot be read, or is
// no regular file (a pipe would make the open wait for a writer for ever).
FILE* open_for_reading(const std::string& path) {
    const Orvex::platform::RegularFile file = Orvex::platform::openRegularFile(path, O_RDONLY);
    if (file.fd < 0) return nullptr;
    FILE* stream = fdopen(file.fd, "rb");
    if (!stream) ::close(file.fd);
    return stream;
}

bool is_numeric_text(const std::string& text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.')) return false;
    return true;
}

}  // namespace

std::string readline(FILE* file, bool& end) {
    std::string line;
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        if (c == 10) return line;
        if (c >= 32 && c <= 127) line += char(c);
        // CR, the other control bytes (tab among them) and 128..255 are dropped.
    }
    if (line.empty()) end = true;
    return line;
}

__GM_VARIABLE_TYPE ini_classify_value(const std::string& text) {
    if (!is_numeric_text(text)) return __GM_VARIABLE_TYPE(text);
    // The longest leading decimal number: "1.2.3" is 1.2, "." is 0.
    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    std::errc error = std::from_chars(first, last, value, std::chars_format::fixed).ec;
    if (error == std::errc::result_out_of_range) {
        // As atof: hundreds of whole digits overflow to +inf; a fraction too
        // small for a double (zeros, then a point and hundreds of zeros) is 0.
        const size_t point = text.find('.');
        const std::string whole = text.substr(0, point);
        value = whole.find_first_not_of('0') != std::string::npos ? HUGE_VAL : 0.0;
    } else if (error != std::errc()) {
        value = 0.0;  // "", "."
    }
    return __GM_VARIABLE_TYPE(value);
}

std::string ini_format_real(double value) {
    // Truncation is only defined inside the int range; outside it, "%f".
    if (value > -2147483649.0 && value < 2147483648.0) {
        int whole = int(value);
        if (value - double(float(whole)) == 0.0) return std::to_string(whole);
    }
    char text[400];
    auto result = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 6);
    if (result.ec != std::errc()) return "0.000000";
    return std::string(text, result.ptr);
}

INISection* INIsection_from_name(std::string name) { return sections.find(name); }

INIKey* INIkey_from_name(INISection* section, std::string name) {
    return section ? section->keys.find(name) : nullptr;
}

INISection* INIsection_addorget(std::string name) {
    if (INISection* found = INIsection_from_name(name)) return found;
    auto section = std::make_unique<INISection>();
    section->name = std::move(name);
    return sections.append(std::move(section));
}

INIKey* INIsection_set_keyvalue(INISection* section, std::string name, __GM_VARIABLE_TYPE value) {
    if (INIKey* key = INIkey_from_name(section, name)) {
        key->value = std::move(value);
        return key;
    }
    return section->keys.append(std::make_unique<INIKey>(std::move(name), std::move(value)));
}

INIKey* INIsection_set_keyvalue(std::string section, std::string name, __GM_VARIABLE_TYPE value) {
    return INIsection_set_keyvalue(INIsection_addorget(std::move(section)), std::move(name),
                                   std::move(value));
}

bool ini_open(std::string path) {
    if (file_opened) return false;
    file_opened = true;
    __INI_PATH = path;
    FILE* file = open_for_reading(path);
    if (!file) return false;  // stays open: the close creates the file
    INISection* current = INIsection_addorget("");
    // A read error (a folder opened as a file) ends the file as well.
    while (!std::feof(file) && !std::ferror(file)) {
        bool end = false;
        std::string line = readline(file, end);
        if (end) continue;
        if (line.empty()) {
            current->keys.append(std::make_unique<INIKey>(std::string()));
        } else if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            current = INIsection_addorget(line.substr(1, line.size() - 2));
        } else {
            size_t equals = line.find('=');
            if (equals != std::string::npos && equals > 0) {
                std::string name = line.substr(0, equals);
                if (name.back() == ' ') name.pop_back();
                std::string text = line.substr(equals + 1);
                if (!text.empty() && text.front() == ' ') text.erase(0, 1);
                INIsection_set_keyvalue(current, name, ini_classify_value(text));
            } else {
                current->keys.append(std::make_unique<INIKey>(line));
            }
        }
    }
    std::fclose(file);
    return true;
}

std::string ini_text() {
    std::string text;
    for (size_t i = 0; i < sections.size(); ++i) {
        const INISection& section = *sections[i];
        if (!(i == 0 && section.name.empty())) text += "[" + section.name + "]\r\n";
        for (const auto& key : section.keys) {
            if (key->lineOnly) {
                text += key->name + "\r\n";
            } else if (key->value.isReal) {
                text += key->name + " = " + ini_format_real(key->value.real) + "\r\n";
            } else {
                text += key->name + " = " + key->value.string + "\r\n";
            }
        }
    }
    return text;
}

void ini_close() {
    if (!file_opened) return;
    if (const char* reason = replace_file(__INI_PATH, ini_text())) log_failure(__INI_PATH, reason);
    reset_store();
}

void ini_close_unwritten() {
    if (!file_opened) return;
    // Nothing is written, but a dead save's leftovers still go.
    Orvex::platform::removeStaleReplacements(__INI_PATH);
    reset_store();
}

std::string ini_read_string(std::string section, std::string key, std::string def) {
    INIKey* entry = INIkey_from_name(INIsection_from_name(section), key);
    if (entry && !entry->value.isReal) return entry->value.string;
    return def;
}

double ini_read_real(std::string section, std::string key, double def) {
    INIKey* entry = INIkey_from_name(INIsection_from_name(section), key);
    if (entry && entry->value.isReal) return entry->value.real;
    return def;
}

void ini_write_string(std::string section, std::string key, std::string value) {
    INIsection_set_keyvalue(drop_control_bytes(section), drop_control_bytes(key),
                            __GM_VARIABLE_TYPE(drop_control_bytes(value)));
}

void ini_write_real(std::string section, std::string key, double value) {
    INIsection_set_keyvalue(drop_control_bytes(section), drop_control_bytes(key),
                            __GM_VARIABLE_TYPE(value));
}

bool ini_key_exists(std::string section, std::string key) {
    return INIkey_from_name(INIsection_from_name(section), key) != nullptr;
}

bool ini_section_exists(std::string section) { return INIsection_from_name(section) != nullptr; }

bool ini_key_delete(std::string section, std::string key) {
    INISection* found = INIsection_from_name(section);
    return found && found->keys.eraseFirst(key);
}

bool ini_section_delete(std::string section) { return sections.eraseFirst(section); }

}  // namespace GM
