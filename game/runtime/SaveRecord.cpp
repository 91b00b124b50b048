// Save record: write and read in field order. The record comes from the
// local network, so the reader checks every field against the bytes left
// before reading it and decodes into a copy first: a truncated or padded
// record never half-applies. Its strings are bounded too (a name of a
// megabyte would land in the shared file). Depends on Orvex::Buffer and
// GameGlobals.
#include "SaveRecord.h"

#include <string>

#include "GameGlobals.h"
#include "Orvex-Buffer.h"

namespace {

int* const MISC_VALUES[4] = {&_GLOBAL_1, &_GLOBAL_2, &_GLOBAL_3, &_GLOBAL_4};

struct Record {
    std::string switches[WORLD_SWITCH_COUNT];
    int x = 0, y = 0;
    std::string playerName;
    int misc[4] = {0, 0, 0, 0};
    int progress[PROGRESS_SLOT_COUNT] = {};
};

// Reads checked against the bytes left, so a short record fails quietly
// instead of feeding zeros into the game state.
class RecordReader {
public:
    explicit RecordReader(Orvex::Buffer& b) : buffer(b) {}
    bool ok = true;

    unsigned left() const { return buffer.getlength() - buffer.getcursor(); }
    bool has(unsigned k) {
        if (ok && (buffer.getcursor() > buffer.getlength() || left() < k)) ok = false;
        return ok;
    }
    unsigned uint16() { return has(2) ? buffer.readuint16() : 0; }
    int int32() { return has(4) ? buffer.readint32() : 0; }
    std::string string() {
        if (!has(4)) return std::string();
        unsigned count = buffer.readuint32();
        if (count > SAVE_RECORD_MAX_STRING) ok = false;
        if (!has(count)) return std::string();
        std::string text(count, '\0');
        if (count > 0) buffer.readbytes(&text[0], count);
        return text;
    }

private:
    Orvex::Buffer& buffer;
};

// A longer text (set by a script app or another game's file) is cut to
// what the other copy accepts.
std::string bounded(const std::string& text) { return text.substr(0, SAVE_RECORD_MAX_STRING); }

}  // namespace

void writeQUORLSSaveDataToBuffer(Orvex::Buffer* buffer) {
    for (const WorldSwitch& sw : WORLD_SWITCHES) buffer->writestring(bounded(*sw.text));
    buffer->writeuint16((unsigned short)(unsigned(_GLOBAL_x) & 0xFFFFu));
    buffer->writeuint16((unsigned short)(unsigned(_GLOBAL_y) & 0xFFFFu));
    buffer->writestring(bounded(_GLOBAL_PlayerName));
    for (int* value : MISC_VALUES)
        buffer->writeuint16((unsigned short)(unsigned(*value) & 0xFFFFu));
    for (int* value : PROGRESS_SLOTS) buffer->writeint32(*value);
}

bool readQUORLSSaveDataFromBuffer(Orvex::Buffer* buffer) {
    if (!buffer || buffer->getmode() != Orvex::Buffer::READ) return false;
    RecordReader reader(*buffer);
    Record record;
    for (std::string& text : record.switches) text = reader.string();
    record.x = int(reader.uint16());
    record.y = int(reader.uint16());
    record.playerName = reader.string();
    for (int& value : record.misc) value = int(reader.uint16());
    for (int& value : record.progress) value = reader.int32();
    if (!reader.ok || reader.left() != 0) return false;

    for (int i = 0; i < WORLD_SWITCH_COUNT; ++i) *WORLD_SWITCHES[i].text = record.switches[i];
    _GLOBAL_x = record.x;
    _GLOBAL_y = record.y;
    _GLOBAL_PlayerName = record.playerName;
    for (int i = 0; i < 4; ++i) *MISC_VALUES[i] = record.misc[i];
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i) *PROGRESS_SLOTS[i] = record.progress[i];
    return true;
}
