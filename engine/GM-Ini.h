// GameMaker-style INI store: one file at a time is read whole into a
// process-wide store of sections and keys, read and changed by name, and
// written back (CR LF line ends) by ini_close. Lines that are not keys or
// headers survive in place. Only a regular file is read or written (the
// Linux layer's RegularFile and FileReplace). Values written here lose their
// control bytes, so they cannot add lines to a shared file.
#pragma once

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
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

// An ordered list of owned nodes (the store's sections, or a section's
// entries) with an index from each name to the first node of that name, so
// a lookup does not walk the list and loading a file stays linear. Nodes are
// added and removed only through the list, so the index stays true; a
// node's name does not change once it is listed.
template <typename Node>
class ININamedList {
public:
    using Nodes = std::vector<std::unique_ptr<Node>>;

    typename Nodes::const_iterator begin() const { return nodes.begin(); }
    typename Nodes::const_iterator end() const { return nodes.end(); }
    size_t size() const { return nodes.size(); }
    bool empty() const { return nodes.empty(); }
    const std::unique_ptr<Node>& operator[](size_t i) const { return nodes[i]; }
    const std::unique_ptr<Node>& back() const { return nodes.back(); }

    // The first node of that name in list order, or null.
    Node* find(const std::string& name) const {
        auto found = firstByName.find(name);
        return found == firstByName.end() ? nullptr : found->second;
    }

    // Adds at the end; an earlier node of the same name stays the first.
    Node* append(std::unique_ptr<Node> node) {
        Node* added = node.get();
        firstByName.emplace(added->name, added);
        nodes.push_back(std::move(node));
        return added;
    }

    // Removes and frees the first node of that name; the next one of that
    // name, if any, becomes the first. False when there is none.
    bool eraseFirst(const std::string& name) {
        auto indexed = firstByName.find(name);
        if (indexed == firstByName.end()) return false;
        Node* first = indexed->second;
        auto at = std::find_if(nodes.begin(), nodes.end(), [first](const std::unique_ptr<Node>& n) {
            return n.get() == first;
        });
        at = nodes.erase(at);
        auto next = std::find_if(
            at, nodes.end(), [&name](const std::unique_ptr<Node>& n) { return n->name == name; });
        if (next == nodes.end())
            firstByName.erase(indexed);
        else
            indexed->second = next->get();
        return true;
    }

    void clear() {
        firstByName.clear();
        nodes.clear();
    }

private:
    Nodes nodes;
    std::unordered_map<std::string, Node*> firstByName;
};

struct INISection {
    std::string name;  // empty for the lines before the first header
    ININamedList<INIKey> keys;
};

extern ININamedList<INISection> sections;
extern bool file_opened;
extern std::string __INI_PATH;

bool ini_open(std::string path);
// Writes the store to its path and empties it. The file is replaced whole
// (a new file renamed over it) or, on any failure, left as it was with one
// line on standard output naming it and the reason. A file whose folder
// takes no new file is rewritten in place, said once a run on standard
// output. Temporary files that dead processes left beside it are removed.
void ini_close();
// The bytes ini_close would write: the store's lines, CR LF each.
std::string ini_text();
// Empties the store and closes it without writing its file: for a caller
// that knows the file already holds ini_text(). Dead saves' leftovers beside
// it are still removed.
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
