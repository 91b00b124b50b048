// GameMaker-style INI store: one file at a time is read whole into a
// process-wide store of sections and keys, read and changed by name, and
// written back (CR LF line ends) by ini_close. Lines that are not keys or
// headers survive in place. Depends on Orvex::fopen_safe4ios. Values written
// here lose their control bytes, so they cannot add lines to a shared file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace GM {

// A key's value: text, or a real when isReal is set.
struct __GM_VARIABLE_TYPE {
  std::string string;
  double real = 0.0;
  bool isReal = true;

  __GM_VARIABLE_TYPE() = default;
  __GM_VARIABLE_TYPE(double r) : real(r), isReal(true) {}
  __GM_VARIABLE_TYPE(std::string s) : string(std::move(s)), real(0.0), isReal(false) {}
};

// One line of a section: a key (name = value), or any other line kept whole
// in name (lineOnly set, value the real 0).
struct INIKey {
  bool lineOnly = false;
  std::string name;
  __GM_VARIABLE_TYPE value;

  INIKey(std::string keyName, __GM_VARIABLE_TYPE keyValue)
      : lineOnly(false), name(std::move(keyName)), value(std::move(keyValue)) {}
  explicit INIKey(std::string line) : lineOnly(true), name(std::move(line)) {}
};

struct INISection {
  std::string name;  // empty for the lines before the first header
  std::vector<std::unique_ptr<INIKey>> keys;
};

extern std::vector<std::unique_ptr<INISection>> sections;
extern bool file_opened;
extern std::string __INI_PATH;

bool ini_open(std::string path);
// Writes the store to its path and empties it. The file is replaced whole
// (a new file renamed over it) or, on any failure, left as it was with one
// line on standard output naming it and the reason.
void ini_close();
// The bytes ini_close would write: the store's lines, CR LF each.
std::string ini_text();
// Empties the store and closes it without writing its file: for a caller
// that knows the file already holds ini_text().
void ini_close_unwritten();
std::string ini_read_string(std::string section, std::string key, std::string def);
double ini_read_real(std::string section, std::string key, double def);
void ini_write_string(std::string section, std::string key, std::string value);
void ini_write_real(std::string section, std::string key, double value);
bool ini_key_exists(std::string section, std::string key);
bool ini_section_exists(std::string section);
bool ini_key_delete(std::string section, std::string key);
bool ini_section_delete(std::string section);

// Inner operations.
std::string readline(FILE* file, bool& end);
INISection* INIsection_from_name(std::string name);
INIKey* INIkey_from_name(INISection* section, std::string name);
INISection* INIsection_addorget(std::string name);
INIKey* INIsection_set_keyvalue(INISection* section, std::string name, __GM_VARIABLE_TYPE value);
INIKey* INIsection_set_keyvalue(std::string section, std::string name, __GM_VARIABLE_TYPE value);

// The value a key line's text stands for: a real for digits and points
// only (or nothing), else the text itself.
__GM_VARIABLE_TYPE ini_classify_value(const std::string& text);
// A real as the file shows it: "%i" when single precision holds its
// truncation exactly (and the truncation fits 32 bits), else "%f".
std::string ini_format_real(double value);

}  // namespace GM
