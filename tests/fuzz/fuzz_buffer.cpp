// Orvex::Buffer reads in any order over any bytes: the first bytes choose
// the reads, the rest is the block read from.
#include <cstdint>
#include <string>

#include "Orvex-Buffer.h"
#include "fuzz/FuzzReach.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzreach::input("the buffer's reads");
    const size_t ops = size < 16 ? size : 16;
    if (ops > 0 && size > ops) fuzzreach::reached();
    Orvex::Buffer buffer;
    buffer.setbytes(reinterpret_cast<const char*>(data + ops), unsigned(size - ops));
    buffer.setmode(Orvex::Buffer::READ);
    char scratch[64];
    for (size_t i = 0; i < ops; ++i) {
        switch (data[i] % 11) {
            case 0: buffer.readint8(); break;
            case 1: buffer.readuint8(); break;
            case 2: buffer.readint16(); break;
            case 3: buffer.readuint16(); break;
            case 4: buffer.readint32(); break;
            case 5: buffer.readuint32(); break;
            case 6: buffer.readfloat(); break;
            case 7: buffer.readdouble(); break;
            case 8: buffer.readstring(); break;
            case 9: buffer.readbytes(scratch, data[i] % 64u); break;
            default: {
                buffer.setmode(Orvex::Buffer::WRITE);
                buffer.writestring(std::string(data[i] % 7u, 'x'));
                buffer.setmode(Orvex::Buffer::READ);
            }
        }
        if (buffer.getcursor() > buffer.getlength()) __builtin_trap();
    }
    return 0;
}
