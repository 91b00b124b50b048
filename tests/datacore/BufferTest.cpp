// Buffer: byte layouts, growth, the exact report lines (and the readuint16
// report cap), crafted counts that must not read past the block, and file
// loading and saving.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <string>
#include <type_traits>
#include <vector>

#include "Orvex-Buffer.h"
#include "datacore/TempFolder.h"

using Orvex::Buffer;

namespace {

// Exercises Orvex::Buffer through its public calls, checking the stored bytes, the cursor and the
// text printed on standard output. Tests either write in WRITE mode and switch to READ, which also
// takes the cursor back to the start, or load chosen bytes through readBufferOf. Failing calls run
// between CaptureStdout and GetCapturedStdout, which must be paired before the next capture
// starts. withoutSites and debugLine bring actual and expected debug lines to one form. The
// readuint16 report counter, Orvex::yes, is shared by all buffers, so the test that counts reports
// resets it before and after.
std::vector<unsigned char> bytesOf(const Buffer& b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(b.getbytes());
    return std::vector<unsigned char>(p, p + b.getlength());
}

// No setmode is needed, because a new buffer starts in READ mode. Callers often pass a braced list
// that is gone before the first read, so the tests rely on setbytes keeping its own copy.
Buffer readBufferOf(const std::vector<unsigned char>& bytes) {
    Buffer b;
    b.setbytes(reinterpret_cast<const char*>(bytes.data()), unsigned(bytes.size()));
    return b;
}

// The site number of a debug line is ours to choose: compare without it.
std::string withoutSites(std::string text) {
    const std::string prefix = "DEBUG Orvex-Buffer:";
    // The search can resume at at + 1 because a replacement changes the text after the prefix and
    // leaves at valid. "DEBUG Orvex-Buffer:214 -- x" becomes "DEBUG Orvex-Buffer:# -- x".
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        size_t digits = at + prefix.size(), end = digits;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // A prefix with no digits after it is left alone, so a line that lost its number won't
        // match debugLine.
        if (end > digits) text.replace(digits, end - digits, "#");
    }
    return text;
}

// Adds its own line end. The messages passed in already end with one, so the expected output has
// an empty line after each report.
std::string debugLine(const std::string& message) {
    return "DEBUG Orvex-Buffer:# -- " + message + "\n";
}

}  // namespace

static_assert(!std::is_copy_constructible<Buffer>::value && !std::is_copy_assignable<Buffer>::value,
              "a copy would share and double-free the block");
// This trait also accepts a type that can merely be copied; together with the assertion above it
// proves a real move. readBufferOf needs it to return its buffer by value.
static_assert(std::is_move_constructible<Buffer>::value, "buffers can be handed on by move");

TEST(Buffer, NewBufferIsEmptyReadMode) {
    Buffer b;
    EXPECT_EQ(b.getbytes(), nullptr);
    EXPECT_EQ(b.getlength(), 0u);
    EXPECT_EQ(b.getmode(), Buffer::READ);
    EXPECT_EQ(Buffer::READ, 0u);
    EXPECT_EQ(Buffer::WRITE, 1u);
}

TEST(Buffer, EveryKindIsLittleEndianAndReadsBack) {
    Buffer b;
    b.setmode(Buffer::WRITE);
    b.writeuint16(0x1234);
    b.writeint32(-2);
    b.writefloat(1.0f);
    // 0x1234 is stored as 34 12, -2 as FE FF FF FF, and 1.0f, whose bits are 0x3F800000, as 00 00
    // 80 3F: ten bytes with no padding between them.
    EXPECT_EQ(bytesOf(b), (std::vector<unsigned char>{0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x00,
                                                      0x00, 0x80, 0x3F}));
    b.writeint8(-1);
    b.writeuint8(200);
    b.writeint16(-3);
    b.writeuint32(0xA1B2C3D4u);
    b.writedouble(-2.5);
    b.writestring("hi");
    b.writestring("");
    // The zero in the middle shows that writebytes goes by the given length and doesn't stop at a
    // terminator.
    const char raw[3] = {'x', 0, 'y'};
    b.writebytes(raw, 3);
    std::vector<unsigned char> all = bytesOf(b);
    std::vector<unsigned char> tail(all.begin() + 10, all.end());
    // Strings carry a four-byte count, so "hi" takes six bytes and "" four, while writebytes
    // stores its three bytes with no count. -2.5 is 0xC004000000000000, hence six zeros, then 04
    // C0.
    EXPECT_EQ(tail, (std::vector<unsigned char>{
                        0xFF, 200, 0xFD, 0xFF, 0xD4, 0xC3, 0xB2, 0xA1, 0, 0, 0, 0,   0, 0,  0x04,
                        0xC0, 2,   0,    0,    0,    'h',  'i',  0,    0, 0, 0, 'x', 0, 'y'}));

    // Switching to READ takes the cursor back to 0; the reads must then follow the order of the
    // writes, since the bytes carry no type marks. The length is the ten bytes checked first plus
    // 29.
    b.setmode(Buffer::READ);
    EXPECT_EQ(b.getlength(), 39u);
    EXPECT_EQ(b.readuint16(), 0x1234);
    EXPECT_EQ(b.readint32(), -2);
    EXPECT_EQ(b.readfloat(), 1.0f);
    EXPECT_EQ(b.readint8(), -1);
    EXPECT_EQ(b.readuint8(), 200);
    EXPECT_EQ(b.readint16(), -3);
    EXPECT_EQ(b.readuint32(), 0xA1B2C3D4u);
    EXPECT_EQ(b.readdouble(), -2.5);
    EXPECT_EQ(b.readstring(), "hi");
    EXPECT_EQ(b.readstring(), "");
    char back[3] = {1, 1, 1};
    b.readbytes(back, 3);
    EXPECT_EQ(std::string(back, 3), std::string(raw, 3));
    // Ending exactly at the length shows that each read consumed as many bytes as its write
    // stored.
    EXPECT_EQ(b.getcursor(), b.getlength());
}

TEST(Buffer, SignedAndUnsignedReadsOfAllOnes) {
    // Six bytes serve the four reads: 1 + 1 + 2 + 2. The same bits must come back as -1 or as the
    // largest unsigned value, so a wrong sign extension shows.
    Buffer b = readBufferOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(b.readint8(), -1);
    EXPECT_EQ(b.readuint8(), 255);
    EXPECT_EQ(b.readint16(), -1);
    EXPECT_EQ(b.readuint16(), 65535);
}

TEST(Buffer, GrowsBy256AndByLongStrings) {
    Buffer b;
    b.setmode(Buffer::WRITE);
    b.writeuint8(1);
    EXPECT_EQ(b.getcapacity(), 256u);
    for (int i = 0; i < 255; ++i) b.writeuint8(2);  // cursor 255 + 1 reaches the end: grow
    // The block grows when a write would reach its end, not just when it would pass it: 256 bytes
    // are stored, yet the capacity is already 512.
    EXPECT_EQ(b.getcapacity(), 512u);
    EXPECT_EQ(b.getlength(), 256u);

    Buffer s;
    s.setmode(Buffer::WRITE);
    std::string text(300, 'q');
    // Varied letters, so that bytes lost or shifted while the block grows would change the text
    // read back.
    for (int i = 0; i < 300; ++i) text[i] = char('a' + i % 26);
    s.writestring(text);
    EXPECT_EQ(s.getlength(), 304u);
    // 256 + 300 = 556: a fixed step of 256 alone couldn't hold the 304 bytes of count and text.
    EXPECT_EQ(s.getcapacity(), 556u);
    s.setmode(Buffer::READ);
    EXPECT_EQ(s.readstring(), text);
}

TEST(Buffer, WrongModeLinesAndNothingChanges) {
    struct Case {
        const char* message;
        // A plain function pointer is enough, since the lambdas in the tables capture nothing.
        void (*op)(Buffer&);
    };
    const Case writes[] = {
        // clang-format off
      {"BUFFER WRITE ERROR - writeint8(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writeint8(1); }},
      {"BUFFER WRITE ERROR - writeuint8(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writeuint8(1); }},
      {"BUFFER WRITE ERROR - writeint16(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writeint16(1); }},
      {"BUFFER WRITE ERROR - writeuint16(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writeuint16(1); }},
      {"BUFFER WRITE ERROR - writeint32(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writeint32(1); }},
      {"BUFFER WRITE ERROR - writeuint32(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writeuint32(1); }},
      {"BUFFER WRITE ERROR - writefloat(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writefloat(1); }},
      {"BUFFER WRITE ERROR - writedouble(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writedouble(1); }},
      {"BUFFER WRITE ERROR - writestring(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writestring("x"); }},
      {"BUFFER WRITE ERROR - writebytes(): Buffer mode not set to WRITE\n", [](Buffer& b) { b.writebytes("x", 1); }},
        // clang-format on
    };
    for (const Case& c : writes) {
        Buffer b;  // READ mode
        testing::internal::CaptureStdout();
        c.op(b);
        EXPECT_EQ(withoutSites(testing::internal::GetCapturedStdout()), debugLine(c.message));
        EXPECT_EQ(b.getlength(), 0u);
        // A refused write must not even allocate: the block pointer stays null.
        EXPECT_EQ(b.getbytes(), nullptr);
    }

    // Each lambda checks its own result: the value reads return zero or an empty string, and
    // readbytes leaves the caller's 7 in place.
    const Case reads[] = {
        // clang-format off
      {"BUFFER READ ERROR - readint8(): Buffer mode not set to READ\n", [](Buffer& b) { EXPECT_EQ(b.readint8(), 0); }},
      {"BUFFER READ ERROR - readuint8(): Buffer mode not set to READ\n", [](Buffer& b) { EXPECT_EQ(b.readuint8(), 0); }},
      {"BUFFER READ ERROR - readint16(): Buffer mode not set to READ\n", [](Buffer& b) { EXPECT_EQ(b.readint16(), 0); }},
      {"BUFFER READ ERROR - readuint16(): Buffer mode not set to READ\n", [](Buffer& b) { EXPECT_EQ(b.readuint16(), 0); }},
      {"BUFFER READ ERROR - readint32(): Buffer mode not set to READ\n", [](Buffer& b) { EXPECT_EQ(b.readint32(), 0); }},
      {"BUFFER READ ERROR - readuint32(): Buffer mode not set to READ\n", [](Buffer& b) { EXPECT_EQ(b.readuint32(), 0u); }},
      {"BUFFER READ ERROR - readfloat(): Buffer mode not set to READ\n", [](Buffer& b) { EXPECT_EQ(b.readfloat(), 0); }},
      {"BUFFER READ ERROR - readdouble(): Buffer mode not set to READ\n", [](Buffer& b) { EXPECT_EQ(b.readdouble(), 0); }},
      {"BUFFER READ ERROR - readstring(): Buffer mode not set to READ\n", [](Buffer& b) { EXPECT_EQ(b.readstring(), ""); }},
      {"BUFFER READ ERROR - readbytes(): Buffer mode not set to READ\n", [](Buffer& b) { char d[1] = {7}; b.readbytes(d, 1); EXPECT_EQ(d[0], 7); }},
        // clang-format on
    };
    for (const Case& c : reads) {
        Buffer b;
        b.setmode(Buffer::WRITE);
        // Eight bytes put the write cursor at 8. A refused read must neither move it nor return
        // part of this data.
        b.writeuint32(0x01010101u);
        b.writeuint32(0x01010101u);
        testing::internal::CaptureStdout();
        c.op(b);
        EXPECT_EQ(withoutSites(testing::internal::GetCapturedStdout()), debugLine(c.message));
        EXPECT_EQ(b.getcursor(), 8u);
    }
}

TEST(Buffer, OverLengthLinesKeepTheCursor) {
    struct Case {
        // Chosen so that too few of the four bytes remain: after 3, readint16 finds one byte of
        // the two it needs; at 0, readdouble finds four of eight.
        unsigned consumed;  // of the four bytes, before the failing read
        const char* lines;
        void (*op)(Buffer&);
    };
    // The texts are matched exactly, and their forms differ: the readint8, readuint8 and readint16
    // reports are debug lines with an empty line after them, the others are plain single lines.
    // readuint16 has its own test because its reports are capped.
    const Case cases[] = {
        {4,
         "DEBUG Orvex-Buffer:# -- BUFFER READ ERROR - readint8(): Reading 1 byte puts the read "
         "cursor outside of the array size.\n\n",
         [](Buffer& b) { EXPECT_EQ(b.readint8(), 0); }},
        {4,
         "DEBUG Orvex-Buffer:# -- BUFFER READ ERROR - readuint8(): Reading 1 byte puts the read "
         "cursor outside of the array size.\n\n",
         [](Buffer& b) { EXPECT_EQ(b.readuint8(), 0); }},
        {3,
         "DEBUG Orvex-Buffer:# -- BUFFER READ ERROR - readint16(): Reading 2 bytes puts the read "
         "cursor outside of the array size.\n\n",
         [](Buffer& b) { EXPECT_EQ(b.readint16(), 0); }},
        {1,
         "BUFFER READ ERROR - readint32(): Reading 4 bytes puts the read cursor outside of the "
         "array size.\n",
         [](Buffer& b) { EXPECT_EQ(b.readint32(), 0); }},
        {1,
         "BUFFER READ ERROR - readuint32(): Reading 4 bytes puts the read cursor outside of the "
         "array size.\n",
         [](Buffer& b) { EXPECT_EQ(b.readuint32(), 0u); }},
        {1,
         "BUFFER READ ERROR - readfloat(): Reading 4 bytes puts the read cursor outside of the "
         "array size.\n",
         [](Buffer& b) { EXPECT_EQ(b.readfloat(), 0.0f); }},
        {0,
         "BUFFER READ ERROR - readdouble(): Reading 8 bytes puts the read cursor outside of the "
         "array size.\n",
         [](Buffer& b) { EXPECT_EQ(b.readdouble(), 0.0); }},
        {1,
         "BUFFER READ ERROR - readbytes(): Reading 4 bytes puts the read cursor outside of the "
         "array size.\n",
         [](Buffer& b) {
             // The nines show whether a refused readbytes wrote anything into the caller's array.
             char d[4] = {9, 9, 9, 9};
             b.readbytes(d, 4);
             EXPECT_EQ(d[0], 9);
         }},
    };
    // Four different values, so the byte read after a failure tells where the cursor stood: after
    // one consumed byte it must be 0x21.
    const std::vector<unsigned char> bytes = {0x10, 0x21, 0x32, 0x43};
    for (const Case& c : cases) {
        Buffer b = readBufferOf(bytes);
        for (unsigned i = 0; i < c.consumed; ++i) b.readuint8();
        testing::internal::CaptureStdout();
        c.op(b);
        EXPECT_EQ(withoutSites(testing::internal::GetCapturedStdout()), c.lines);
        EXPECT_EQ(b.getcursor(), c.consumed);
        // With all four bytes consumed there is nothing left to read, so this check is skipped.
        if (c.consumed < 4) {
            EXPECT_EQ(b.readuint8(), bytes[c.consumed])
                << "the next read starts where the failed one stood";
        }
    }
}

TEST(Buffer, Uint16OverrunReportsAreCappedForAllBuffers) {
    // The counter is global to the process. Without this reset, overruns in a test that ran
    // earlier would use up some of the ten reports expected here.
    Orvex::yes = 0;
    for (int i = 0; i < 10; ++i) {
        Buffer b = readBufferOf({0x01});  // a fresh buffer each time: the cap is shared
        testing::internal::CaptureStdout();
        EXPECT_EQ(b.readuint16(), 0);
        EXPECT_EQ(withoutSites(testing::internal::GetCapturedStdout()),
                  debugLine("BUFFER READ ERROR - readuint16(): Reading 2 bytes puts the read "
                            "cursor outside of the array size.\n") +
                      "position = 0\n");
    }
    // The eleventh overrun still returns 0 but prints nothing, and the counter stays at 10.
    Buffer b = readBufferOf({0x01});
    testing::internal::CaptureStdout();
    EXPECT_EQ(b.readuint16(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Orvex::yes, 10);
    // Leaves the full number of reports to tests that run later in the same process.
    Orvex::yes = 0;
}

TEST(Buffer, StringCountPastTheEndKeepsTheCountConsumed) {
    // The count says 5, but three bytes follow it.
    Buffer b = readBufferOf({5, 0, 0, 0, 'a', 'b', 'c'});
    testing::internal::CaptureStdout();
    EXPECT_EQ(b.readstring(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "BUFFER READ ERROR - readstring(): Reading 5 bytes puts the read cursor outside of "
              "the array size.\n");
    // The count's four bytes stay consumed while the text's don't, so the next read gets 'a'. This
    // differs from the number reads, which leave the cursor where it was.
    EXPECT_EQ(b.getcursor(), 4u);
    EXPECT_EQ(b.readuint8(), 'a');
}

// Counts near 2^32 used to wrap the "cursor + count > length" test and read
// gigabytes; they must be refused like any other overlong count.
TEST(Buffer, CraftedHugeCountsAreRefused) {
    // In 32 bits, 4 + 0xFFFFFFFC wraps to 0 and 4 + 0xFFFFFFFF to 3, both below the length of 8.
    // 0x80000000 doesn't wrap, but would turn negative if it were taken as a signed int.
    const unsigned counts[] = {0xFFFFFFFCu, 0xFFFFFFFFu, 0x80000000u};
    for (unsigned count : counts) {
        Buffer b = readBufferOf({(unsigned char)count, (unsigned char)(count >> 8),
                                 (unsigned char)(count >> 16), (unsigned char)(count >> 24), 'x',
                                 'y', 'z', 'w'});
        testing::internal::CaptureStdout();
        EXPECT_EQ(b.readstring(), "");
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("readstring(): Reading"), std::string::npos);
        EXPECT_EQ(b.getcursor(), 4u);

        // The cursor is at 4 again, so the same count now meets readbytes. The array holds just
        // four bytes, so the call has to refuse before it copies anything.
        char sink[4] = {1, 2, 3, 4};
        testing::internal::CaptureStdout();
        b.readbytes(sink, count);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(sink[0], 1);
        EXPECT_EQ(b.getcursor(), 4u);
    }
}

TEST(Buffer, CursorLeftPastNewBytesReadsNothing) {
    Buffer b = readBufferOf({1, 2, 3, 4, 5, 6, 7, 8});
    // Read for its effect on the cursor, which moves to 8; the value doesn't matter.
    b.readdouble();
    b.setbytes("\x09", 1);  // the cursor stays at 8, past the new length
    testing::internal::CaptureStdout();
    // Here the cursor lies beyond the length. A check that took the bytes left as length minus
    // cursor would get 1 - 8, which in unsigned arithmetic is 4294967289, and let the read
    // through.
    EXPECT_EQ(b.readuint8(), 0);
    EXPECT_EQ(b.readstring(), "");
    testing::internal::GetCapturedStdout();
    // The mode is already READ; the call is made to take the cursor back to 0, where the new byte
    // is.
    b.setmode(Buffer::READ);
    EXPECT_EQ(b.readuint8(), 9);
}

TEST(Buffer, MoveHandsTheBlockOver) {
    Buffer a;
    a.setmode(Buffer::WRITE);
    a.writestring("moved");
    Buffer b(std::move(a));
    // The moved-from buffer must give up its pointer, otherwise both destructors would free the
    // same block. The length that moved along is 4 + 5 = 9.
    EXPECT_EQ(a.getbytes(), nullptr);
    EXPECT_EQ(b.getlength(), 9u);
    Buffer c;
    c = std::move(b);
    // Takes the cursor back to the start before reading, since the block was filled by writing.
    c.setmode(Buffer::READ);
    EXPECT_EQ(c.readstring(), "moved");
}

TEST(Buffer, FileRoundTripAndEmptyFile) {
    TempFolder dir;
    Buffer out;
    out.setmode(Buffer::WRITE);
    out.writeint16(-300);
    out.writestring("room");
    ASSERT_TRUE(out.writetofile(dir.path("a.bin")));
    // Saving doesn't change the mode, so the caller could go on writing.
    EXPECT_EQ(out.getmode(), Buffer::WRITE);

    Buffer in;
    ASSERT_TRUE(in.readfromfile(dir.path("a.bin")));
    EXPECT_EQ(in.getmode(), Buffer::READ);
    // Two bytes for the number, four for the count and four for "room". The capacity is those ten
    // bytes plus 256 spare.
    EXPECT_EQ(in.getlength(), 10u);
    EXPECT_EQ(in.getcapacity(), 266u);
    EXPECT_EQ(in.readint16(), -300);
    EXPECT_EQ(in.readstring(), "room");

    dir.write("empty.bin", "");
    Buffer empty;
    // An empty file loads successfully, unlike a missing one. The reads after it then fail as
    // overruns, returning 0 with a report.
    ASSERT_TRUE(empty.readfromfile(dir.path("empty.bin").c_str()));
    EXPECT_EQ(empty.getlength(), 0u);
    testing::internal::CaptureStdout();
    EXPECT_EQ(empty.readuint8(), 0);
    EXPECT_EQ(empty.readint32(), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
}

TEST(Buffer, FileFailuresAreReportedAndLeaveTheBuffer) {
    TempFolder dir;
    Buffer b = readBufferOf({42});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(b.readfromfile(dir.path("missing.bin")));
    EXPECT_EQ(withoutSites(testing::internal::GetCapturedStdout()),
              debugLine("FILE I/O ERROR - readfromfile(): Failed to open file.\n"));
    // The failed load kept both the old byte and the cursor in front of it.
    EXPECT_EQ(b.readuint8(), 42);

    testing::internal::CaptureStdout();
    // The parent folders don't exist, so creating the file fails and so does opening it; both
    // reports are expected, in that order.
    EXPECT_FALSE(b.writetofile(dir.path("no/such/folder/x.bin")));
    EXPECT_EQ(withoutSites(testing::internal::GetCapturedStdout()),
              debugLine("FILE I/O ERROR - writetofile(): Failed to create new file.\n") +
                  debugLine("FILE I/O ERROR - writetofile(): Failed to open file.\n"));
    EXPECT_EQ(b.getmode(), Buffer::READ);
}

// A size taken from a pipe or a folder is unknown: refuse it rather than
// allocating a block that the data does not fit.
TEST(Buffer, SourcesWithoutAKnownSizeAreRefused) {
    TempFolder dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Six bytes fit in the pipe's own buffer, so the write finishes although nobody is reading
    // yet.
    ASSERT_EQ(write(fds[1], "abcdef", 6), 6);
    // With the write end closed, anything that did read the pipe would meet its end instead of
    // waiting for more data.
    close(fds[1]);
    // /dev/fd/N lets the pipe's read end be opened by path like a file. That end has to stay open
    // until the loop is done.
    const std::string sources[] = {"/dev/fd/" + std::to_string(fds[0]), dir.root()};
    for (const std::string& source : sources) {
        Buffer b;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(b.readfromfile(source)) << source;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("FILE I/O ERROR - readfromfile()"),
                  std::string::npos);
        EXPECT_EQ(b.getlength(), 0u);
    }
    close(fds[0]);
}

TEST(Buffer, BinaryPrintersLeastSignificantBitFirst) {
    testing::internal::CaptureStdout();
    Orvex::binaryUCHAR(0x05);
    Orvex::binaryINT(-2);
    // 0x05 is 101 in binary, so from the lowest bit it prints 1, 0, 1 and five zeros. -2 has just
    // its lowest bit clear, giving one 0 and 31 ones. Neither call adds a line end.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "10100000"
              "01111111111111111111111111111111");
}

// A string's count with each of its bytes on its own, over bytes that differ
// all along: the string is exactly the count's bytes after the count, and
// the next read starts right after them; a count past the end reads nothing
// but stays consumed.
TEST(Buffer, EachByteOfAStringCountCounts) {
    std::string block(70000, '\0');
    // The i / 251 term keeps the pattern from simply repeating every 256 bytes: block[0] is 0 but
    // block[256] is 1, so a cursor off by 256 is noticed.
    for (size_t i = 0; i < block.size(); ++i) block[i] = char(i * 7 + i / 251);
    const struct {
        unsigned char count[4];
        // Zero marks a count that must be refused: {0, 0, 2, 0} is 131072 and {0, 0, 0, 1} is
        // 16777216, both more than the 70000 bytes available. {7, 1, 0, 0} is 7 + 256 = 263 and
        // fits.
        size_t length;  // 0: past the end
    } cases[] = {
        {{3, 0, 0, 0}, 3},     {{0, 1, 0, 0}, 256},  {{0, 0, 1, 0}, 65536},
        {{7, 1, 0, 0}, 263},   {{0, 0, 0, 1}, 0},    {{0, 0, 2, 0}, 0},
        {{0xFF, 0, 0, 0}, 255},
    };
    for (const auto& c : cases) {
        // The length is given explicitly because the counts contain zero bytes, where a terminated
        // string would end.
        std::string bytes(reinterpret_cast<const char*>(c.count), 4);
        bytes += block;
        Buffer b;
        b.setbytes(bytes.data(), unsigned(bytes.size()));
        const unsigned declared =
            c.count[0] | c.count[1] << 8 | c.count[2] << 16 | unsigned(c.count[3]) << 24;
        testing::internal::CaptureStdout();
        const std::string got = b.readstring();
        const std::string said = testing::internal::GetCapturedStdout();
        if (c.length == 0) {
            EXPECT_EQ(got, "") << declared;
            EXPECT_EQ(said, "BUFFER READ ERROR - readstring(): Reading " + std::to_string(declared) +
                                " bytes puts the read cursor outside of the array size.\n");
            EXPECT_EQ(b.getcursor(), 4u) << declared;
            EXPECT_EQ(b.readuint8(), (unsigned char)block[0]) << declared;
            continue;
        }
        EXPECT_EQ(said, "") << declared;
        EXPECT_EQ(got, block.substr(0, c.length)) << declared;
        EXPECT_EQ(b.getcursor(), 4 + c.length) << declared;
        // The largest accepted count, 65536, still leaves bytes behind it in the block, so this
        // read has something to find in each accepted case.
        EXPECT_EQ(b.readuint8(), (unsigned char)block[c.length]) << declared;
    }
}
