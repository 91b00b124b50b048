// Saved state: the two INI files of the game. The store holds one file at a
// time, so the shared-cartridge file is opened, used and closed before the
// progress file. Numbers keep the store's format rules (a negative number is
// text to the store and reads as the default).
#include "SavedState.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include "GM-Ini.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "Orvex-Functions.h"
#include "Randomizer.h"
#include "platform/RegularFile.h"

const char* const PROGRESS_KEYS[63] = {
    "DROQ",   "SMES",    "WHIT",      "BYRN",    "ZZZ",    "AHOH",     "BUHH",     "CELREJL",
    "DADLWO", "EHHA",    "FWOWO",     "GWORW",   "HWOWR",  "IWOMRMRM", "JWOMARHI", "KEIRR",
    "LNUHHH", "MHALLL",  "NRHHGU",    "OURRUIE", "POUAKJ", "QUHRH",    "RLULU",    "SHGIJ",
    "TUUAA",  "UOOOOO",  "VOOOOOOOO", "WOO",     "XOOOO",  "YWO",      "ZWOO",     "AWOOO",
    "BWOOOO", "CWOOOOO", "DWOOOOOO",  "EWOOOOO", "FWOOOO", "GWOOO",    "HWOO",     "IWO",
    "JW",     "KWO",     "LWOO",      "MWOOO",   "NWOOOO", "OWOOOO",   "PWOOO",    "QWOO",
    "RWO",    "TPPL",    "TQLO",      "TMTS",    "TWTR",   "TRM18",    "TSLMGR",   "TSLMLK",
    "TRM21",  "TSLML2",  "TSLMCV",    "TSLMCB",  "TMTN",   "TOUTH",    "TSCH2",
};

static_assert(PROGRESS_SLOT_COUNT == 63 && PROGRESS_MARKER_COUNT == 63,
              "one key per progress slot");

namespace {

// Keys and load defaults of the world switches, in WORLD_SWITCHES order.
struct SwitchKey {
    const char* key;
    const char* loadDefault;
};

const SwitchKey SWITCH_KEYS[WORLD_SWITCH_COUNT] = {
    {"Switch0", "FALSE"},  // bombs
    {"Switch1", "TRUE"},   // waterfalls
    {"Switch2", "FALSE"},  // ladders
    {"Switch3", "FALSE"},  // ferry
    {"Switch4", "FALSE"},  // magic
    {"Switch5", "FALSE"},  // ghosts
    {"Switch6", "TRUE"},   // doors
    {"Switch7", "FALSE"},  // warp
};

struct NumberRow {
    const char* key;
    int* value;
};

const NumberRow MISC[4] = {
    {"Misc0", &_GLOBAL_1}, {"Misc1", &_GLOBAL_2}, {"Misc2", &_GLOBAL_3}, {"Misc3", &_GLOBAL_4}};

const char* const SECTION_MAIN = "Main";
const char* const SECTION_NUMBERS = "numbers";

std::string sharedCartridgePath() { return Orvex::GoUpFoldersResource("dat/o_o.ini", 1); }
std::string progressPath() { return Orvex::GoUpFoldersResource("readme.ini", 0); }

// Without the dat folder the shared-cartridge file could never be written,
// so a fresh machine would keep no progress at all: make the folder.
void ensureFolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return;
    std::string folder = path.substr(0, slash);
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) return;
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
        std::printf("SAVE ERROR - could not create folder %s\n", folder.c_str());
}

// The file's bytes as they are before a load; `missing` when there is no
// file (or link) at the path at all, `notAFile` when something else stands
// there (a folder, a pipe, a device): the load then reads it as missing.
struct FileBefore {
    bool read = false;
    bool missing = false;
    const char* notAFile = nullptr;
    std::string bytes;
};

FileBefore readBefore(const std::string& path) {
    FileBefore before;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        before.missing = errno == ENOENT;
        return before;
    }
    const Orvex::platform::RegularFile file = Orvex::platform::openRegularFile(path, O_RDONLY);
    if (file.fd < 0) {
        before.notAFile = file.notAFile;
        if (before.notAFile)
            std::printf("SAVE ERROR - loadData(): Did not read %s: %s; it reads as missing\n",
                        path.c_str(), before.notAFile);
        return before;
    }
    std::FILE* stream = fdopen(file.fd, "rb");
    if (!stream) {
        ::close(file.fd);
        return before;
    }
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, stream)) > 0;)
        before.bytes.append(chunk, n);
    before.read = !std::ferror(stream);
    std::fclose(stream);
    return before;
}

// A load's close, which rewrites the file with what it read. Most starts
// would write back the very bytes the file holds: then the write and its
// syncs are skipped (other programs read the same bytes). A missing file is
// made empty, as the rewrite would make it, without the syncs: an empty
// file has nothing a crash could tear. What is not a file is left as it is
// (the read said why). Anything else takes the full rewrite.
void closeAfterLoad(const std::string& path, const FileBefore& before) {
    const std::string text = GM::ini_text();
    if (before.notAFile) return GM::ini_close_unwritten();
    if (before.read && text == before.bytes) return GM::ini_close_unwritten();
    if (before.missing && text.empty()) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 && ::close(fd) == 0) return GM::ini_close_unwritten();
    }
    GM::ini_close();
}

int drawDefault() { return int(std::floor(Randomizer::randomf(255.0))); }

}  // namespace

int truncateSaturated(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT_MAX;
    if (value <= -2147483648.0) return INT_MIN;
    return int(value);
}

void saveData() {
    for (const WorldSwitch& sw : WORLD_SWITCHES) *sw.text = *sw.on ? "TRUE" : "FALSE";

    std::string cartridge = sharedCartridgePath();
    ensureFolderOf(cartridge);
    GM::ini_open(cartridge);
    for (int i = 0; i < WORLD_SWITCH_COUNT; ++i)
        GM::ini_write_string(SECTION_MAIN, SWITCH_KEYS[i].key, *WORLD_SWITCHES[i].text);
    GM::ini_write_string(SECTION_MAIN, "PlayerName", _GLOBAL_PlayerName);
    GM::ini_write_real(SECTION_MAIN, "MapX", double(_GLOBAL_x));
    GM::ini_write_real(SECTION_MAIN, "MapY", double(_GLOBAL_y));
    for (const NumberRow& row : MISC) GM::ini_write_real(SECTION_MAIN, row.key, double(*row.value));
    GM::ini_close();

    GM::ini_open(progressPath());
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i)
        GM::ini_write_real(SECTION_NUMBERS, PROGRESS_KEYS[i], double(*PROGRESS_SLOTS[i]));
    GM::ini_close();
}

void loadData() {
    std::string cartridge = sharedCartridgePath();
    ensureFolderOf(cartridge);
    const FileBefore cartridgeBefore = readBefore(cartridge);
    GM::ini_open(cartridge);
    for (int i = 0; i < WORLD_SWITCH_COUNT; ++i)
        *WORLD_SWITCHES[i].text =
            GM::ini_read_string(SECTION_MAIN, SWITCH_KEYS[i].key, SWITCH_KEYS[i].loadDefault);
    _GLOBAL_x = truncateSaturated(GM::ini_read_real(SECTION_MAIN, "MapX", 63300.0));
    int mapYDefault = drawDefault();
    _GLOBAL_y = truncateSaturated(GM::ini_read_real(SECTION_MAIN, "MapY", mapYDefault));
    _GLOBAL_PlayerName = GM::ini_read_string(SECTION_MAIN, "PlayerName", "BLANK");
    for (const NumberRow& row : MISC) {
        int miscDefault = drawDefault();
        *row.value = truncateSaturated(GM::ini_read_real(SECTION_MAIN, row.key, miscDefault));
    }
    closeAfterLoad(cartridge, cartridgeBefore);

    for (int i = 0; i < WORLD_SWITCH_COUNT; ++i) {
        const WorldSwitch& row = WORLD_SWITCHES[i];
        if (*row.text == "TRUE")
            *row.on = true;
        else if (*row.text == "FALSE")
            *row.on = false;
        if (i == 6 && (*row.text == "TRUE" || *row.text == "FALSE"))
            std::printf("doors\tSWITCH6 = %s\n", row.text->c_str());
    }

    const std::string progress = progressPath();
    const FileBefore progressBefore = readBefore(progress);
    GM::ini_open(progress);
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i)
        *PROGRESS_SLOTS[i] =
            truncateSaturated(GM::ini_read_real(SECTION_NUMBERS, PROGRESS_KEYS[i], 0.0));
    closeAfterLoad(progress, progressBefore);

    // A value that fails its slot's marker test becomes noise above the marker.
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i) {
        const ProgressMarker& slot = PROGRESS_MARKERS[i];
        int value = *PROGRESS_SLOTS[i];
        bool fails = slot.kind == PROGRESS_KIND_A ? value != slot.marker : value > slot.marker;
        if (fails)
            *PROGRESS_SLOTS[i] = truncateSaturated(
                double(slot.noiseBase) + std::floor(Randomizer::randomf(double(slot.noiseSpan))));
    }
}
