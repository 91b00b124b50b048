// Orvex::Buffer implementation. Values are encoded byte by byte, so the
// layout is little-endian on any host. Read checks compare against the bytes
// left (never cursor + k, which could wrap), so a crafted count from the
// network cannot read past the block. File loads refuse unknown sizes.
#include "Orvex-Buffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <utility>

namespace Orvex {

// Shared by every Buffer and raised only in readuint16, which stops reporting once it reaches 10,
// so one buffer's overruns can use up the reports of another.
int32_t yes = 0;

// A new Buffer starts with mode = 0 in the header, so READ has to stay 0 for a fresh buffer to be
// readable. A mode that is neither READ nor WRITE makes each typed read and write refuse.
const unsigned Buffer::READ = 0;
const unsigned Buffer::WRITE = 1;

namespace {

// Site numbers of the debug lines, one per reporting place.
enum Site {
    // The numbers run on from 1 in this order and appear in the printed lines. An entry put in the
    // middle renumbers those after it.
    SITE_WRITEINT8 = 1,
    SITE_WRITEUINT8,
    SITE_WRITEINT16,
    SITE_WRITEUINT16,
    SITE_WRITEINT32,
    SITE_WRITEUINT32,
    SITE_WRITEFLOAT,
    SITE_WRITEDOUBLE,
    SITE_WRITESTRING,
    SITE_WRITEBYTES,
    SITE_READINT8,
    SITE_READUINT8,
    SITE_READINT16,
    SITE_READUINT16,
    SITE_READINT32,
    SITE_READUINT32,
    SITE_READFLOAT,
    SITE_READDOUBLE,
    SITE_READSTRING,
    SITE_READBYTES,
    SITE_READINT8_LENGTH,
    SITE_READUINT8_LENGTH,
    SITE_READINT16_LENGTH,
    SITE_READUINT16_LENGTH,
    SITE_READFROMFILE_OPEN,
    SITE_READFROMFILE_SIZE,
    SITE_READFROMFILE_READ,
    SITE_WRITETOFILE_OPEN,
    SITE_WRITETOFILE_CREATE,
    SITE_WRITETOFILE_WRITE,
    // Used by both reserve and writestring, so the printed number 31 does not tell which of the
    // two refused the write.
    SITE_WRITE_TOO_LONG,
};

// Prints its own line end after the message. The messages passed here carry one too, so a blank
// line follows each report.
void debugLine(int site, const char* message) {
    std::printf("DEBUG %s:%i -- %s\n", "Orvex-Buffer", site, message);
}

// For the overrun messages of the 4-byte and 8-byte reads, which print without a site number and
// so bring no line end of their own.
void plainLine(const char* message) { std::printf("%s\n", message); }

}  // namespace

Buffer::~Buffer() { delete[] data; }

// Takes over the block and leaves the source as an empty READ buffer. Its null data pointer keeps
// the two destructors from freeing the same block.
Buffer::Buffer(Buffer&& other) noexcept
    : data(std::exchange(other.data, nullptr)),
      capacity(std::exchange(other.capacity, 0)),
      length(std::exchange(other.length, 0)),
      mode(std::exchange(other.mode, READ)),
      cursor(std::exchange(other.cursor, 0)) {}

Buffer& Buffer::operator=(Buffer&& other) noexcept {
    // Without this test a self-move would free the block and then go on using the pointer to it.
    if (this != &other) {
        delete[] data;
        data = std::exchange(other.data, nullptr);
        capacity = std::exchange(other.capacity, 0);
        length = std::exchange(other.length, 0);
        mode = std::exchange(other.mode, READ);
        cursor = std::exchange(other.cursor, 0);
    }
    return *this;
}

// Rewinds the cursor but keeps the contents and length. Writing 4 bytes after setmode(WRITE) on a
// 10-byte buffer replaces the first 4 and leaves the length at 10.
void Buffer::setmode(unsigned m) {
    mode = m;
    cursor = 0;
}

// Replaces the contents with a copy of n bytes from src; the caller keeps ownership of src. Mode
// and cursor stay as they were, so call setmode to read from the start.
void Buffer::setbytes(const char* src, unsigned n) {
    // The extra byte holds a closing zero and is counted in neither length nor capacity. The sum
    // is made in 64 bits so that the largest n does not wrap to 0.
    char* block = new char[uint64_t(n) + 1];
    if (n > 0) std::memcpy(block, src, n);
    block[n] = 0;
    // The old block is freed only after the copy, so src may point into this buffer's own data.
    delete[] data;
    data = block;
    length = capacity = n;
}

// Makes room for a k-byte write at the cursor: when it would reach the end of
// the block, the block grows by 256 (+ extraGrowth for strings and byte runs).
bool Buffer::reserve(uint64_t k, unsigned extraGrowth) {
    // Computed in 64 bits because cursor + k may pass the 32-bit range.
    uint64_t end = uint64_t(cursor) + k;
    // The test is strict: a write ending exactly at the capacity also grows the block. With
    // capacity 256 and cursor 252, a 4-byte write gives end = 256 and the block becomes 512.
    if (end < capacity) return true;
    uint64_t grown = uint64_t(capacity) + extraGrowth + 256;
    // For example, with the cursor at 1000 and 10 bytes set by setbytes, a 4-byte write ends at
    // 1004. The usual growth gives only 266, so the block becomes 1260.
    if (grown <= end) grown = end + 256;  // cursor left beyond the block by setbytes
    if (grown > UINT32_MAX) {
        // Nothing has been changed at this point, so a refused write leaves contents, length and
        // cursor as they were.
        debugLine(SITE_WRITE_TOO_LONG,
                  "BUFFER WRITE ERROR - Writing puts the buffer over 4 GiB.\n");
        return false;
    }
    // The new block is zeroed and only length bytes are copied into it, so a gap between the old
    // length and the cursor reads as zeros.
    char* block = new char[grown]();
    if (length > 0) std::memcpy(block, data, length);
    delete[] data;
    data = block;
    capacity = uint32_t(grown);
    return true;
}

// Checks no bounds: the caller must have had true from reserve for at least k bytes. With k = 0
// src is not read and may be null.
void Buffer::put(const void* src, unsigned k) {
    if (k > 0) std::memcpy(data + cursor, src, k);
    cursor += k;
    // The length grows only when the write passes the old end; overwriting earlier bytes leaves it
    // alone.
    if (cursor > length) length = cursor;
}

// Checks no bounds either, so each reader calls canRead(k) first. k may be at most 8, the width of
// the result.
uint64_t Buffer::loadLittleEndian(unsigned k) {
    uint64_t v = 0;
    // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise
    // widen to a negative value and set all the higher bits. Bytes 2, 1 give 2 + 1 * 256 = 258.
    for (unsigned i = 0; i < k; ++i) v |= uint64_t(uint8_t(data[cursor + i])) << (8 * i);
    cursor += k;
    return v;
}

namespace {
// T only fixes the byte count, and an array of another size does not compile. The lowest byte goes
// first: 258 as a 16-bit value becomes 2, 1. Signed values arrive cast to the unsigned type of
// their own width, so a short of -1 becomes 255, 255.
template <typename T>
void encodeLittleEndian(uint64_t v, unsigned char (&out)[sizeof(T)]) {
    for (unsigned i = 0; i < sizeof(T); ++i) out[i] = (unsigned char)(v >> (8 * i));
}
}  // namespace

// clang-format off
#define ORVEX_BUFFER_WRITE(NAME, TYPE, BITS, SITE)                                            \
  void Buffer::NAME(TYPE v) {                                                                 \
    if (mode != WRITE) {                                                                      \
      debugLine(SITE, "BUFFER WRITE ERROR - " #NAME "(): Buffer mode not set to WRITE\n");  \
      return;                                                                                 \
    }                                                                                         \
    unsigned char bytes[sizeof(TYPE)];                                                        \
    encodeLittleEndian<TYPE>(BITS, bytes);                                                    \
    if (reserve(sizeof(TYPE), 0)) put(bytes, sizeof(TYPE));                                   \
  }
// clang-format on

ORVEX_BUFFER_WRITE(writeint8, char, uint8_t(v), SITE_WRITEINT8)
ORVEX_BUFFER_WRITE(writeuint8, unsigned char, v, SITE_WRITEUINT8)
ORVEX_BUFFER_WRITE(writeint16, short, uint16_t(v), SITE_WRITEINT16)
ORVEX_BUFFER_WRITE(writeuint16, unsigned short, v, SITE_WRITEUINT16)
ORVEX_BUFFER_WRITE(writeint32, int, uint32_t(v), SITE_WRITEINT32)
ORVEX_BUFFER_WRITE(writeuint32, unsigned int, v, SITE_WRITEUINT32)
#undef ORVEX_BUFFER_WRITE

void Buffer::writefloat(float v) {
    if (mode != WRITE) {
        debugLine(SITE_WRITEFLOAT,
                  "BUFFER WRITE ERROR - writefloat(): Buffer mode not set to WRITE\n");
        return;
    }
    // The bit pattern is copied, not the value converted, so readfloat gets back the same bits,
    // fractions and sign included.
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    unsigned char bytes[4];
    encodeLittleEndian<float>(bits, bytes);
    if (reserve(4, 0)) put(bytes, 4);
}

void Buffer::writedouble(double v) {
    if (mode != WRITE) {
        debugLine(SITE_WRITEDOUBLE,
                  "BUFFER WRITE ERROR - writedouble(): Buffer mode not set to WRITE\n");
        return;
    }
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    unsigned char bytes[8];
    encodeLittleEndian<double>(bits, bytes);
    if (reserve(8, 0)) put(bytes, 8);
}

void Buffer::writestring(const std::string& s) {
    if (mode != WRITE) {
        debugLine(SITE_WRITESTRING,
                  "BUFFER WRITE ERROR - writestring(): Buffer mode not set to WRITE\n");
        return;
    }
    // Tested before the size is narrowed to 32 bits; a longer string would otherwise be stored
    // with a truncated count.
    if (s.size() > UINT32_MAX - 512) {
        debugLine(SITE_WRITE_TOO_LONG,
                  "BUFFER WRITE ERROR - Writing puts the buffer over 4 GiB.\n");
        return;
    }
    unsigned n = unsigned(s.size());
    unsigned char count[4];
    encodeLittleEndian<uint32_t>(n, count);
    // Room for the count and the characters is reserved in one go, so a refusal cannot leave a
    // count without its characters. On an empty buffer, 1000 characters end at 1004 and the block
    // becomes 1000 + 256 = 1256.
    if (!reserve(uint64_t(4) + n, n)) return;
    put(count, 4);
    put(s.data(), n);
}

void Buffer::writebytes(const char* src, unsigned n) {
    if (mode != WRITE) {
        debugLine(SITE_WRITEBYTES,
                  "BUFFER WRITE ERROR - writebytes(): Buffer mode not set to WRITE\n");
        return;
    }
    // No count is stored, so the reader must know n by other means. src must lie outside this
    // buffer's block, because reserve may free that block before put copies from src.
    if (reserve(n, n)) put(src, n);
}

char Buffer::readint8() {
    if (mode != READ) {
        debugLine(SITE_READINT8, "BUFFER READ ERROR - readint8(): Buffer mode not set to READ\n");
        return 0;
    }
    // A refused read leaves the cursor in place and answers 0, which looks the same as a stored
    // zero. A caller that must tell them apart compares getcursor() with getlength() beforehand.
    // The other numeric reads follow the same rule.
    if (!canRead(1)) {
        debugLine(SITE_READINT8_LENGTH,
                  "BUFFER READ ERROR - readint8(): Reading 1 byte puts the read cursor outside of "
                  "the array size.\n");
        return 0;
    }
    return char(int8_t(loadLittleEndian(1)));
}

unsigned char Buffer::readuint8() {
    if (mode != READ) {
        debugLine(SITE_READUINT8, "BUFFER READ ERROR - readuint8(): Buffer mode not set to READ\n");
        return 0;
    }
    if (!canRead(1)) {
        debugLine(SITE_READUINT8_LENGTH,
                  "BUFFER READ ERROR - readuint8(): Reading 1 byte puts the read cursor outside of "
                  "the array size.\n");
        return 0;
    }
    return (unsigned char)loadLittleEndian(1);
}

short Buffer::readint16() {
    if (mode != READ) {
        debugLine(SITE_READINT16, "BUFFER READ ERROR - readint16(): Buffer mode not set to READ\n");
        return 0;
    }
    if (!canRead(2)) {
        debugLine(SITE_READINT16_LENGTH,
                  "BUFFER READ ERROR - readint16(): Reading 2 bytes puts the read cursor outside "
                  "of the array size.\n");
        return 0;
    }
    // Passing through the 16-bit types restores the sign: bytes 255, 255 load as 65535 and come
    // out as -1.
    return short(int16_t(uint16_t(loadLittleEndian(2))));
}

unsigned short Buffer::readuint16() {
    if (mode != READ) {
        debugLine(SITE_READUINT16,
                  "BUFFER READ ERROR - readuint16(): Buffer mode not set to READ\n");
        return 0;
    }
    if (!canRead(2)) {
        // Room files are read in tight loops: only the first ten overruns speak.
        if (yes <= 9) {
            debugLine(SITE_READUINT16_LENGTH,
                      "BUFFER READ ERROR - readuint16(): Reading 2 bytes puts the read cursor "
                      "outside of the array size.\n");
            std::printf("position = %i\n", int(cursor));
            ++yes;
        }
        return 0;
    }
    return (unsigned short)loadLittleEndian(2);
}

int Buffer::readint32() {
    if (mode != READ) {
        debugLine(SITE_READINT32, "BUFFER READ ERROR - readint32(): Buffer mode not set to READ\n");
        return 0;
    }
    if (!canRead(4)) {
        plainLine(
            "BUFFER READ ERROR - readint32(): Reading 4 bytes puts the read cursor outside of the "
            "array size.");
        return 0;
    }
    return int(int32_t(uint32_t(loadLittleEndian(4))));
}

unsigned int Buffer::readuint32() {
    if (mode != READ) {
        debugLine(SITE_READUINT32,
                  "BUFFER READ ERROR - readuint32(): Buffer mode not set to READ\n");
        return 0;
    }
    if (!canRead(4)) {
        plainLine(
            "BUFFER READ ERROR - readuint32(): Reading 4 bytes puts the read cursor outside of the "
            "array size.");
        return 0;
    }
    return unsigned(loadLittleEndian(4));
}

float Buffer::readfloat() {
    if (mode != READ) {
        debugLine(SITE_READFLOAT, "BUFFER READ ERROR - readfloat(): Buffer mode not set to READ\n");
        return 0;
    }
    if (!canRead(4)) {
        plainLine(
            "BUFFER READ ERROR - readfloat(): Reading 4 bytes puts the read cursor outside of the "
            "array size.");
        return 0;
    }
    // The inverse of writefloat: the four bytes are put together as an integer first, then their
    // bits are copied into the float.
    uint32_t bits = uint32_t(loadLittleEndian(4));
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double Buffer::readdouble() {
    if (mode != READ) {
        debugLine(SITE_READDOUBLE,
                  "BUFFER READ ERROR - readdouble(): Buffer mode not set to READ\n");
        return 0;
    }
    if (!canRead(8)) {
        plainLine(
            "BUFFER READ ERROR - readdouble(): Reading 8 bytes puts the read cursor outside of the "
            "array size.");
        return 0;
    }
    uint64_t bits = loadLittleEndian(8);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::string Buffer::readstring() {
    if (mode != READ) {
        debugLine(SITE_READSTRING,
                  "BUFFER READ ERROR - readstring(): Buffer mode not set to READ\n");
        return std::string();
    }
    // This moves the cursor past the 4-byte count. If the count itself cannot be read, readuint32
    // prints the report and its 0 ends in the empty string below.
    unsigned count = readuint32();
    if (count == 0) return std::string();
    // Checked before the string is built, so a huge count allocates nothing. On refusal the cursor
    // stays just after the count, not back before it.
    if (!canRead(count)) {
        std::printf(
            "BUFFER READ ERROR - readstring(): Reading %i bytes puts the read cursor outside of "
            "the array size.\n",
            int(count));
        return std::string();
    }
    // Built from pointer and count, so zero bytes inside the text are kept.
    std::string s(data + cursor, count);
    cursor += count;
    return s;
}

void Buffer::readbytes(char* dst, unsigned n) {
    if (mode != READ) {
        debugLine(SITE_READBYTES, "BUFFER READ ERROR - readbytes(): Buffer mode not set to READ\n");
        return;
    }
    // dst must have room for n bytes. When too few are left, neither dst nor the cursor is
    // changed.
    if (!canRead(n)) {
        std::printf(
            "BUFFER READ ERROR - readbytes(): Reading %i bytes puts the read cursor outside of the "
            "array size.\n",
            int(n));
        return;
    }
    if (n == 0) return;
    std::memset(dst, 0, n);
    std::memcpy(dst, data + cursor, n);
    cursor += n;
}

bool Buffer::readfromfile(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        debugLine(SITE_READFROMFILE_OPEN,
                  "FILE I/O ERROR - readfromfile(): Failed to open file.\n");
        return false;
    }
    // The size must be known and fit in 32 bits with the growth margin; a pipe
    // or a huge file is refused rather than under-allocated.
    long size = -1;
    struct stat st;
    // S_ISREG turns away directories, pipes and devices, whose end position is no usable size.
    if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && std::fseek(f, 0, SEEK_END) == 0) {
        size = std::ftell(f);
    }
    // The largest accepted size is 4294967039 bytes, so adding 256 for the capacity just fits in
    // 32 bits. The seek back to the start is needed because the size was found by moving to the
    // end.
    if (size < 0 || uint64_t(size) > uint64_t(UINT32_MAX) - 256 ||
        std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        debugLine(SITE_READFROMFILE_SIZE,
                  "FILE I/O ERROR - readfromfile(): File size unknown or too large.\n");
        return false;
    }
    uint32_t fileLength = uint32_t(size);
    uint32_t blockCapacity = fileLength + 256;
    char* block = new char[blockCapacity]();
    // An empty file counts as a success: got and fileLength are both 0.
    size_t got = fileLength > 0 ? std::fread(block, 1, fileLength, f) : 0;
    std::fclose(f);
    if (got != fileLength) {
        delete[] block;
        debugLine(SITE_READFROMFILE_READ,
                  "FILE I/O ERROR - readfromfile(): Failed to read file.\n");
        return false;
    }
    // The old block goes only after the whole file has been read, so each failure above leaves the
    // previous contents, mode and cursor intact.
    delete[] data;
    data = block;
    length = fileLength;
    capacity = blockCapacity;
    mode = READ;
    cursor = 0;
    return true;
}

bool Buffer::readfromfile(const std::string& path) { return readfromfile(path.c_str()); }

bool Buffer::writetofile(const std::string& path) { return writetofile(path.c_str()); }

bool Buffer::writetofile(const char* path) {
    // Opening with "wb" empties an existing file at once, so a later failure does not bring its
    // old contents back.
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        // If the file exists and may be written, creating it would not help, so the failure is
        // reported straight away.
        if (access(path, F_OK) == 0 && access(path, W_OK) == 0) {
            debugLine(SITE_WRITETOFILE_OPEN,
                      "FILE I/O ERROR - writetofile(): Failed to open file.\n");
            return false;
        }
        int fd = ::open(path, O_WRONLY | O_CREAT, 0644);
        if (fd < 0) {
            debugLine(SITE_WRITETOFILE_CREATE,
                      "FILE I/O ERROR - writetofile(): Failed to create new file.\n");
            debugLine(SITE_WRITETOFILE_OPEN,
                      "FILE I/O ERROR - writetofile(): Failed to open file.\n");
            return false;
        }
        ::close(fd);
        f = std::fopen(path, "wb");
        if (!f) {
            debugLine(SITE_WRITETOFILE_OPEN,
                      "FILE I/O ERROR - writetofile(): Failed to open file.\n");
            return false;
        }
    }
    // A short write (full disk) is a failure, not a success.
    bool written = length == 0 || std::fwrite(data, 1, length, f) == length;
    // fclose flushes what stdio still holds, so a disk error may show up only here. It is called
    // even after a failed fwrite, so the file is closed either way.
    if (std::fclose(f) != 0) written = false;
    if (!written) {
        debugLine(SITE_WRITETOFILE_WRITE,
                  "FILE I/O ERROR - writetofile(): Failed to write file.\n");
        return false;
    }
    // Unlike setmode, this leaves the cursor alone: the next write goes on from it, and reading
    // back needs setmode(READ) first.
    mode = WRITE;
    return true;
}

// For example, 6 prints as 01100000.
void binaryUCHAR(unsigned char v) {
    for (int i = 0; i < 8; ++i) std::putchar((v >> i) & 1 ? '1' : '0');
}

void binaryINT(int v) {
    // Shifting an unsigned copy keeps negative values well defined: -2 prints one 0 and then
    // thirty-one 1s.
    uint32_t bits = uint32_t(v);
    for (int i = 0; i < 32; ++i) std::putchar((bits >> i) & 1 ? '1' : '0');
}

}  // namespace Orvex
