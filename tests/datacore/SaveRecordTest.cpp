// Save record: the layout of the start-up defaults, the round trip, and
// records that end early, carry extra bytes or crafted counts, which must
// leave the game state untouched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameGlobals.h"
#include "Markers.h"
#include "Orvex-Buffer.h"
#include "SaveRecord.h"

namespace {

struct Snapshot {
    std::string switches[8];
    int x, y, misc[4];
    std::string name;
    int progress[PROGRESS_SLOT_COUNT];
    bool booleans[8];

    static Snapshot take() {
        Snapshot s;
        const std::string* texts[8] = {&_GLOBAL_SWITCH0, &_GLOBAL_SWITCH1, &_GLOBAL_SWITCH2,
                                       &_GLOBAL_SWITCH3, &_GLOBAL_SWITCH4, &_GLOBAL_SWITCH5,
                                       &_GLOBAL_SWITCH6, &_GLOBAL_SWITCH7};
        const bool* on[8] = {&_GLOBAL_bombs, &_GLOBAL_waterfalls, &_GLOBAL_ladders, &_GLOBAL_ferry,
                             &_GLOBAL_magic, &_GLOBAL_ghosts,     &_GLOBAL_doors,   &_GLOBAL_warp};
        for (int i = 0; i < 8; ++i) {
            s.switches[i] = *texts[i];
            s.booleans[i] = *on[i];
        }
        s.x = _GLOBAL_x;
        s.y = _GLOBAL_y;
        s.misc[0] = _GLOBAL_1;
        s.misc[1] = _GLOBAL_2;
        s.misc[2] = _GLOBAL_3;
        s.misc[3] = _GLOBAL_4;
        s.name = _GLOBAL_PlayerName;
        for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i) s.progress[i] = *PROGRESS_SLOTS[i];
        return s;
    }
    void expectSame(const Snapshot& o) const {
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(switches[i], o.switches[i]) << "switch " << i;
            EXPECT_EQ(booleans[i], o.booleans[i]) << "switch boolean " << i;
        }
        EXPECT_EQ(x, o.x);
        EXPECT_EQ(y, o.y);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(misc[i], o.misc[i]) << "misc " << i;
        EXPECT_EQ(name, o.name);
        for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i)
            EXPECT_EQ(progress[i], o.progress[i]) << "slot " << i;
    }
};

void setDefaults() {
    std::string* texts[8] = {&_GLOBAL_SWITCH0, &_GLOBAL_SWITCH1, &_GLOBAL_SWITCH2,
                             &_GLOBAL_SWITCH3, &_GLOBAL_SWITCH4, &_GLOBAL_SWITCH5,
                             &_GLOBAL_SWITCH6, &_GLOBAL_SWITCH7};
    for (int i = 0; i < 8; ++i) *texts[i] = (i == 1 || i == 6) ? "TRUE" : "FALSE";
    _GLOBAL_PlayerName = "BLANK";
    _GLOBAL_x = 63300;
    _GLOBAL_y = _GLOBAL_1 = _GLOBAL_2 = _GLOBAL_3 = _GLOBAL_4 = 0;
    for (int* slot : PROGRESS_SLOTS) *slot = 0;
}

void setPlayedState() {
    _GLOBAL_SWITCH0 = "TRUE";
    _GLOBAL_SWITCH3 = "anything at all";
    _GLOBAL_SWITCH7 = "";
    _GLOBAL_PlayerName = "ZED";
    _GLOBAL_x = 70000;  // travels as 70000 mod 65536
    _GLOBAL_y = 480;
    _GLOBAL_1 = -1;  // travels as 65535
    _GLOBAL_2 = 2;
    _GLOBAL_3 = 3;
    _GLOBAL_4 = 65535;
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i)
        *PROGRESS_SLOTS[i] = i % 3 == 0 ? PROGRESS_MARKERS[i].marker : -i;
}

Orvex::Buffer recordOfCurrentState() {
    Orvex::Buffer b;
    b.setmode(Orvex::Buffer::WRITE);
    writeQUORLSSaveDataToBuffer(&b);
    return b;
}

std::string bytes(const Orvex::Buffer& b) { return std::string(b.getbytes(), b.getlength()); }

class SaveRecord : public testing::Test {
protected:
    void SetUp() override { setDefaults(); }
    void TearDown() override { setDefaults(); }
};

}  // namespace

TEST_F(SaveRecord, DefaultsMake343BytesInFieldOrder) {
    Orvex::Buffer b = recordOfCurrentState();
    ASSERT_EQ(b.getlength(), 343u);
    std::string expectedStart = std::string("\x05\0\0\0FALSE\x04\0\0\0TRUE\x05\0\0\0FALSE", 26);
    EXPECT_EQ(bytes(b).substr(0, 26), expectedStart);
    // After the eight switches (6 x 9 + 2 x 8 = 70 bytes): map x 63300 = 0xF744,
    // map y 0, then "BLANK", the four misc values and the 63 progress values.
    EXPECT_EQ(bytes(b).substr(70, 13), std::string("\x44\xF7\0\0\x05\0\0\0BLANK", 13));
    EXPECT_EQ(bytes(b).substr(83), std::string(8 + 63 * 4, '\0'));
}

TEST_F(SaveRecord, RoundTripRestoresEveryCarriedGlobal) {
    setPlayedState();
    Snapshot sent = Snapshot::take();
    Orvex::Buffer b = recordOfCurrentState();
    setDefaults();
    _GLOBAL_bombs = true;  // switch booleans are not the record's business
    Snapshot before = Snapshot::take();

    b.setmode(Orvex::Buffer::READ);
    ASSERT_TRUE(readQUORLSSaveDataFromBuffer(&b));
    sent.x = 70000 % 65536;
    sent.misc[0] = 65535;
    sent.booleans[0] = before.booleans[0];
    Snapshot::take().expectSame(sent);
    EXPECT_EQ(_GLOBAL_SWITCH3, "anything at all");
    EXPECT_EQ(_GLOBAL_SWITCH7, "");
}

// A record cut anywhere (a dropped connection, a hostile peer) changes no
// global: the reader used to apply it field by field and zero the rest.
TEST_F(SaveRecord, EveryTruncationIsRefusedAndLeavesTheState) {
    setPlayedState();
    std::string whole = bytes(recordOfCurrentState());
    setDefaults();
    _GLOBAL_PlayerName = "UNTOUCHED";
    _GLOBAL_pizza7 = pizzaMarker(7);
    Snapshot before = Snapshot::take();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Orvex::Buffer b;
        b.setbytes(whole.data(), unsigned(cut));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(readQUORLSSaveDataFromBuffer(&b)) << "cut at " << cut;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "")
            << "checked reads print no buffer errors";
        if (HasFailure()) break;
    }
    Snapshot::take().expectSame(before);
}

TEST_F(SaveRecord, ExtraBytesCraftedCountsAndWrongModeAreRefused) {
    std::string whole = bytes(recordOfCurrentState());
    _GLOBAL_PlayerName = "UNTOUCHED";
    Snapshot before = Snapshot::take();

    std::string padded = whole + "X";
    std::string hugeCount = whole;
    hugeCount.replace(0, 4, "\xFC\xFF\xFF\xFF");  // first switch string claims ~4 GiB
    std::string nameOverrun = whole;
    nameOverrun[75] = '\x7F';  // player name count (bytes 74-77) far beyond the record
    for (const std::string* record : {&padded, &hugeCount, &nameOverrun}) {
        Orvex::Buffer b;
        b.setbytes(record->data(), unsigned(record->size()));
        EXPECT_FALSE(readQUORLSSaveDataFromBuffer(&b));
    }
    Orvex::Buffer writing = recordOfCurrentState();  // still in WRITE mode
    EXPECT_FALSE(readQUORLSSaveDataFromBuffer(&writing));
    EXPECT_FALSE(readQUORLSSaveDataFromBuffer(nullptr));
    Snapshot::take().expectSame(before);
}

TEST_F(SaveRecord, EmptyNameTravelsAsCountZero) {
    _GLOBAL_PlayerName = "";
    Orvex::Buffer b = recordOfCurrentState();
    EXPECT_EQ(b.getlength(), 338u);
    EXPECT_EQ(bytes(b).substr(70, 8), std::string("\x44\xF7\0\0\0\0\0\0", 8));
    _GLOBAL_PlayerName = "OTHER";
    b.setmode(Orvex::Buffer::READ);
    ASSERT_TRUE(readQUORLSSaveDataFromBuffer(&b));
    EXPECT_EQ(_GLOBAL_PlayerName, "");
}

namespace {

// A record of the defaults with one string field (0-7 the switches, 8 the
// name) replaced by text, built byte by byte past the writer's own bound.
std::string recordWith(int field, const std::string& text) {
    std::string strings[9] = {"FALSE", "TRUE", "FALSE", "FALSE", "FALSE",
                              "FALSE", "TRUE", "FALSE", "BLANK"};
    strings[field] = text;
    Orvex::Buffer b;
    b.setmode(Orvex::Buffer::WRITE);
    for (int i = 0; i < 8; ++i) b.writestring(strings[i]);
    b.writeuint16(1234);
    b.writeuint16(56);
    b.writestring(strings[8]);
    for (int i = 0; i < 4; ++i) b.writeuint16(7);
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i) b.writeint32(0);
    return bytes(b);
}

bool receive(const std::string& record) {
    Orvex::Buffer b;
    b.setbytes(record.data(), unsigned(record.size()));
    return readQUORLSSaveDataFromBuffer(&b);
}

}  // namespace

// A megabyte name used to be taken and written into the shared file.
TEST_F(SaveRecord, StringsOverTheBoundAreRefusedAndAtTheBoundApplied) {
    const std::string atBound(SAVE_RECORD_MAX_STRING, 'N');
    struct Case {
        int field;
        std::string text;
        bool applied;
    };
    const Case cases[] = {
        // clang-format off
      {8, atBound, true},
      {8, atBound + "N", false},
      {8, std::string(1 << 20, 'N'), false},
      {8, "", true},
      {0, std::string(SAVE_RECORD_MAX_STRING, 'x'), true},
      {3, "any other text", true},
      {5, atBound + "!", false},
      {7, atBound + "!", false},
        // clang-format on
    };
    for (const Case& k : cases) {
        setDefaults();
        _GLOBAL_PlayerName = "UNTOUCHED";
        _GLOBAL_SWITCH3 = "KEPT";
        const Snapshot before = Snapshot::take();
        EXPECT_EQ(receive(recordWith(k.field, k.text)), k.applied)
            << k.field << " of " << k.text.size();
        if (!k.applied) {
            Snapshot::take().expectSame(before);
            continue;
        }
        const std::string* field =
            k.field == 8 ? &_GLOBAL_PlayerName : WORLD_SWITCHES[k.field].text;
        EXPECT_EQ(*field, k.text);
        EXPECT_EQ(_GLOBAL_x, 1234);
    }
}

TEST_F(SaveRecord, AWrittenRecordCutsLongerTextsToTheBound) {
    _GLOBAL_PlayerName = std::string(SAVE_RECORD_MAX_STRING + 40, 'L');
    _GLOBAL_SWITCH2 = std::string(SAVE_RECORD_MAX_STRING + 1, 'S');
    Orvex::Buffer b = recordOfCurrentState();
    EXPECT_EQ(b.getlength(), 343u - 5 + SAVE_RECORD_MAX_STRING - 5 + SAVE_RECORD_MAX_STRING);
    setDefaults();
    b.setmode(Orvex::Buffer::READ);
    ASSERT_TRUE(readQUORLSSaveDataFromBuffer(&b));
    EXPECT_EQ(_GLOBAL_PlayerName, std::string(SAVE_RECORD_MAX_STRING, 'L'));
    EXPECT_EQ(_GLOBAL_SWITCH2, std::string(SAVE_RECORD_MAX_STRING, 'S'));
}

namespace {

// A record whose string field `field` (0-7 the switches, 8 the name) has the
// four count bytes `count` and then `text`, the other fields of distinct
// bytes: map 0x0102, 0x0304, misc 0x0506 to 0x0B0C, progress values 0x10 + i
// in their low byte. A count read wrongly by a byte or two moves every field
// after it onto other bytes.
std::string recordWithCount(int field, const std::string& count, const std::string& text) {
    const std::string strings[9] = {"S0", "S1x", "S2xx", "S3", "S4x", "S5xx", "S6", "S7x", "NM"};
    std::string out;
    const auto string = [&](int i) {
        if (i == field) {
            out += count + text;
            return;
        }
        out += std::string(1, char(strings[i].size())) + std::string(3, '\0') + strings[i];
    };
    for (int i = 0; i < 8; ++i) string(i);
    out += std::string("\x02\x01\x04\x03", 4);
    string(8);
    out += std::string("\x06\x05\x08\x07\x0A\x09\x0C\x0B", 8);
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i)
        out += std::string(1, char(0x10 + i)) + std::string("\0\0\x40", 3);
    return out;
}

std::string distinct(size_t n) {
    std::string t;
    for (size_t i = 0; i < n; ++i) t += char('!' + i % 90);
    return t;
}

}  // namespace

// Each byte of a string's count on its own, with what follows built so that
// a reader that misread that byte (or read the count big-endian) would find
// a whole record: only the count read as the four bytes say is taken.
TEST_F(SaveRecord, EachByteOfAStringCountCountsAndTheFieldsAfterItStayInPlace) {
    const std::string c0 = std::string("\0\0\0\0", 4);
    const auto count = [](unsigned a, unsigned b, unsigned c, unsigned d) {
        return std::string{char(a), char(b), char(c), char(d)};
    };
    struct Case {
        const char* what;
        int field;
        std::string count, text;
        bool taken;
    };
    const Case cases[] = {
        {"five, in the low byte", 8, count(5, 0, 0, 0), "ABCDE", true},
        {"the bound, 64 bytes all different", 8, count(64, 0, 0, 0), distinct(64), true},
        {"one over, 65 bytes all different", 8, count(65, 0, 0, 0), distinct(65), false},
        {"256: byte 1 alone, followed as if 0", 8, count(0, 1, 0, 0), "", false},
        {"65536: byte 2 alone, followed as if 0", 8, count(0, 0, 1, 0), "", false},
        {"2^24: byte 3 alone, followed as if 0", 8, count(0, 0, 0, 1), "", false},
        {"261: followed as if 5", 8, count(5, 1, 0, 0), "ABCDE", false},
        {"5 big-endian, followed as if 5", 8, count(0, 0, 0, 5), "ABCDE", false},
        {"a switch's 3, in the low byte", 2, count(3, 0, 0, 0), "T\x01Z", true},
        {"a switch's 2^16 + 3, followed as if 3", 2, count(3, 0, 1, 0), "T\x01Z", false},
        {"a switch's 0", 0, c0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDefaults();
        _GLOBAL_PlayerName = "UNTOUCHED";
        const Snapshot before = Snapshot::take();
        ASSERT_EQ(receive(recordWithCount(c.field, c.count, c.text)), c.taken);
        if (!c.taken) {
            Snapshot::take().expectSame(before);
            continue;
        }
        EXPECT_EQ(c.field == 8 ? _GLOBAL_PlayerName : *WORLD_SWITCHES[c.field].text, c.text);
        EXPECT_EQ(_GLOBAL_x, 0x0102);
        EXPECT_EQ(_GLOBAL_y, 0x0304);
        EXPECT_EQ(_GLOBAL_1, 0x0506);
        EXPECT_EQ(_GLOBAL_4, 0x0B0C);
        EXPECT_EQ(_GLOBAL_SWITCH1, c.field == 1 ? c.text : "S1x");
        EXPECT_EQ(_GLOBAL_SWITCH7, "S7x");
        if (c.field != 8) {
            EXPECT_EQ(_GLOBAL_PlayerName, "NM");
        }
        EXPECT_EQ(*PROGRESS_SLOTS[0], 0x40000010);
        EXPECT_EQ(*PROGRESS_SLOTS[PROGRESS_SLOT_COUNT - 1],
                  0x40000000 + 0x10 + PROGRESS_SLOT_COUNT - 1);
    }
}
