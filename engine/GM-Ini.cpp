// INI store implementation: lookups by name go through the lists' indexes,
// so a file of any size loads in one pass. Numbers
// are parsed and printed without the C locale, so a locale set elsewhere
// cannot change the shared file's format. A close replaces its file whole:
// the text goes to a new file beside it, reaches the disk, and only then is
// renamed over the old one, so a crash, a kill or a full disk mid-save never
// leaves a short file. A close that cannot write logs one line with the
// reason and empties the store, so the next open works. Each close also
// clears away the temporary files that killed processes left beside its
// file.
#include "GM-Ini.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Orvex-Functions.h"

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

void log_failure(const std::string& path, int error) {
    std::printf("INI ERROR - ini_close(): Failed to write file %s: %s\n", path.c_str(),
                std::strerror(error));
}

// All of text to the descriptor; 0 or the error.
int write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t k = ::write(fd, text.data() + done, text.size() - done);
        if (k < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (k == 0) return EIO;
        done += size_t(k);
    }
    return 0;
}

std::string folder_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a write lands in: a symlinked target is replaced at its real
// file, so the link stays a link. dangling is set for a link to nothing.
std::string real_target(const std::string& path, bool& dangling) {
    dangling = false;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved)) return resolved;
    dangling = true;
    return path;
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

// The old way, truncating the file itself: only for a file whose folder
// takes no new file (a read-only folder holding a writable file), and for
// a link to nothing, which the write creates, as it always has.
int write_in_place(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = write_all(fd, text);
    if (error == 0 && fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// The pid in name when name is one of our temporary files beside the file
// named base: "." base "." pid "." and a suffix of letters and digits (a
// serial number, or mkostemp's six characters). Else 0.
pid_t temporary_owner(const char* name, const std::string& base) {
    const std::string prefix = "." + base + ".";
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) return 0;
    const char* at = name + prefix.size();
    if (*at < '1' || *at > '9') return 0;
    long long pid = 0;
    for (; *at >= '0' && *at <= '9'; ++at) {
        pid = pid * 10 + (*at - '0');
        if (pid > INT_MAX) return 0;
    }
    if (*at++ != '.' || *at == '\0') return 0;
    for (; *at != '\0'; ++at)
        if (!((*at >= '0' && *at <= '9') || (*at >= 'a' && *at <= 'z') ||
              (*at >= 'A' && *at <= 'Z')))
            return 0;
    return pid_t(pid);
}

// A process killed between writing a save and renaming it over the old file
// leaves its temporary file behind. Those in folder beside base are removed
// once they are over a minute old and their process is gone; only regular
// files, links not followed.
void remove_stale_temporaries(const std::string& folder, const std::string& base) {
    DIR* listing = opendir(folder.c_str());
    if (!listing) return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        const pid_t owner = temporary_owner(entry->d_name, base);
        if (owner == 0) continue;
        struct stat st;
        if (fstatat(dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        if (now - st.st_mtime <= 60) continue;
        if (kill(owner, 0) == 0 || errno != ESRCH) continue;  // running, or not ours to ask
        unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
}

void remove_stale_temporaries_beside(const std::string& target) {
    const size_t slash = target.find_last_of('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    remove_stale_temporaries(folder_of(target), base);
}

// Links an unnamed file (O_TMPFILE) as prefix.<pid>.<n>, a name no other
// save uses; temp gets the name. Answers 0 or the error.
int name_beside(int fd, const std::string& prefix, std::string& temp) {
    static unsigned serial = 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            prefix + "." + std::to_string(getpid()) + "." + std::to_string(++serial);
        int done = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (done != 0 && errno == ENOENT)
            done = linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);  // no /proc
        if (done == 0) {
            temp = name;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Replaces the file at path with text whole, or leaves it as it was.
// Answers 0 or the error that stopped it.
int replace_file(const std::string& path, const std::string& text) {
    bool dangling = false;
    const std::string target = real_target(path, dangling);
    const std::string folder = folder_of(target);
    const size_t slash = target.find_last_of('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    remove_stale_temporaries(folder, base);
    if (dangling) return write_in_place(target, text);
    struct stat st;
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return EISDIR;
    if (exists) {
        // The permission a truncating open would have needed (a read-only
        // file is left alone, as before, not replaced behind its back).
        int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (probe < 0) return errno;
        ::close(probe);
    }

    // The text goes to a file without a name first, so a save cut short by a
    // kill or a crash leaves nothing behind; it is named beside the target
    // only once it is whole on the disk. A file system without unnamed files
    // gets a named temporary file from the start.
    std::string temp;
    bool named = false;
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        temp = folder + "/." + base + "." + std::to_string(getpid()) + ".XXXXXX";
        fd = mkostemp(&temp[0], O_CLOEXEC);
        named = true;
    }
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) {
            note_written_in_place(target);
            return write_in_place(target, text);
        }
        return error;
    }

    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
        // Keeps owner and group where the process may (as root); else they are
        // the process's own, as for any file it writes.
        int kept = fchown(fd, st.st_uid, st.st_gid);
        (void)kept;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;  // what a new file gets from fopen
    }
    int error = fchmod(fd, mode) != 0 ? errno : 0;
    if (error == 0) error = write_all(fd, text);
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (error == 0 && !named) error = name_beside(fd, folder + "/." + base, temp);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        if (!temp.empty()) unlink(temp.c_str());
        return error;
    }
    // The rename itself reaches the disk with the folder.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return 0;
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
    FILE* file = Orvex::fopen_safe4ios(path.c_str(), "rb");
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
    if (int error = replace_file(__INI_PATH, ini_text())) log_failure(__INI_PATH, error);
    reset_store();
}

void ini_close_unwritten() {
    if (!file_opened) return;
    // Nothing is written, but a dead save's leftovers still go.
    bool dangling = false;
    remove_stale_temporaries_beside(real_target(__INI_PATH, dangling));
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
