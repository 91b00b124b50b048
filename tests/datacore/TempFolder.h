// A temporary folder for file tests, removed with its contents at the end.
// One that cannot be made (a full disk) throws, which fails the case: its
// files' paths would otherwise lie in the root folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/datacore-XXXXXX";
        if (!mkdtemp(&pattern[0])) throw std::runtime_error("cannot make the folder " + pattern);
        root_ = pattern;
    }
    ~TempFolder() {
        if (!root_.empty()) std::system(("rm -rf '" + root_ + "'").c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& root() const { return root_; }
    std::string path(const std::string& name) const { return root_ + "/" + name; }
    void mkdir(const std::string& name) const { ::mkdir(path(name).c_str(), 0755); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path(name), std::ios::binary);
        out << bytes;
    }
    bool exists(const std::string& name) const {
        struct stat st;
        return stat(path(name).c_str(), &st) == 0;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string root_;
};
