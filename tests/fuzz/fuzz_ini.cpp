// The INI store on any file: open, read, write, close, and open the file it
// wrote once more. Nothing may crash, leak or read out of bounds. The file
// is replaced as the game replaces it, but without waiting for the disk,
// which would set the pace of the whole search.
#include <cstdint>
#include <cstdio>
#include <string>

#include "GM-Ini.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzReach.h"
#include "platform/FileReplace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzreach::input("a key read from the file");
    static const fuzzfolder::Folder folder("quorls-fuzz-ini");
    static const std::string path = [] {
        Orvex::platform::setDurableReplacement(false);
        return folder.path + "/fuzzed.ini";
    }();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string name = text.substr(0, 8);
    if (GM::ini_open(path)) {
        for (const auto& section : GM::sections)
            for (const auto& key : section->keys)
                if (!key->lineOnly) {
                    fuzzreach::reached();
                    goto counted;
                }
    counted:
        GM::ini_read_string("Main", name, "d");
        GM::ini_read_real("", name, 1);
        GM::ini_key_exists(name, name);
        GM::ini_write_string(name, "k", text.substr(0, 40));
        GM::ini_write_real("Main", name, double(size) / 3);
        GM::ini_key_delete("Main", "k");
        GM::ini_section_delete(name);
        GM::ini_close();
    }
    if (GM::ini_open(path)) {
        GM::ini_read_real("Main", name, 0);
        GM::ini_close();
    }
    std::remove(path.c_str());
    return 0;
}
