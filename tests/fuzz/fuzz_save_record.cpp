// The save-record decoder on any bytes: a record is applied whole or not at
// all, never read past its end.
#include <cstdint>

#include "Orvex-Buffer.h"
#include "SaveRecord.h"
#include "fuzz/FuzzReach.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzreach::input("a whole record");
    Orvex::Buffer buffer;
    buffer.setbytes(reinterpret_cast<const char*>(data), unsigned(size));
    buffer.setmode(Orvex::Buffer::READ);
    if (readQUORLSSaveDataFromBuffer(&buffer)) {
        fuzzreach::reached();
        // What was read writes back and reads again.
        Orvex::Buffer again;
        again.setmode(Orvex::Buffer::WRITE);
        writeQUORLSSaveDataToBuffer(&again);
        again.setmode(Orvex::Buffer::READ);
        if (!readQUORLSSaveDataFromBuffer(&again)) __builtin_trap();
    }
    return 0;
}
