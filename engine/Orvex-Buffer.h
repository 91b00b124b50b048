// Orvex::Buffer: growable byte block with one cursor and a READ / WRITE mode,
// written and read with typed little-endian values (strings as a 32-bit
// count then the bytes). Room files, the save record and network messages
// are all sequences of these values. Failures print a line and answer 0,
// false or "". Non-copyable (it owns its block); movable.
#pragma once

#include <cstdint>
#include <string>

namespace Orvex {

// Number of readuint16 over-length reports printed so far (all buffers).
extern int32_t yes;

class Buffer {
public:
    static const unsigned READ;
    static const unsigned WRITE;

    Buffer() = default;
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    Buffer(Buffer&& other) noexcept;
    Buffer& operator=(Buffer&& other) noexcept;

    char* getbytes() const { return data; }
    unsigned getlength() const { return length; }
    unsigned getmode() const { return mode; }
    unsigned getcursor() const { return cursor; }
    unsigned getcapacity() const { return capacity; }
    void setmode(unsigned m);
    void setbytes(const char* src, unsigned n);

    bool readfromfile(const char* path);
    bool readfromfile(const std::string& path);
    bool writetofile(const char* path);
    bool writetofile(const std::string& path);

    void writeint8(char v);
    void writeuint8(unsigned char v);
    void writeint16(short v);
    void writeuint16(unsigned short v);
    void writeint32(int v);
    void writeuint32(unsigned int v);
    void writefloat(float v);
    void writedouble(double v);
    void writestring(const std::string& s);
    void writebytes(const char* src, unsigned n);

    char readint8();
    unsigned char readuint8();
    short readint16();
    unsigned short readuint16();
    int readint32();
    unsigned int readuint32();
    float readfloat();
    double readdouble();
    std::string readstring();
    void readbytes(char* dst, unsigned n);

private:
    bool canRead(uint64_t k) const { return cursor <= length && k <= length - cursor; }
    bool reserve(uint64_t k, unsigned extraGrowth);
    void put(const void* src, unsigned k);
    uint64_t loadLittleEndian(unsigned k);

    char* data = nullptr;
    uint32_t capacity = 0;
    uint32_t length = 0;
    uint32_t mode = 0;
    uint32_t cursor = 0;
};

// Print a value's bits, least significant first, no line end.
void binaryUCHAR(unsigned char v);
void binaryINT(int v);

}  // namespace Orvex
