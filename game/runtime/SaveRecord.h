// Save record: the lasting game state packed into an Orvex::Buffer as one
// byte record (eight switch strings, map x / y, player name, four misc values
// as 16-bit fields, then the 63 progress values as 32-bit fields), as sent
// between two running copies of the game. No header, version or checksum.
// The reader applies a record only when it is whole and exactly consumed.
#pragma once

namespace Orvex {
class Buffer;
}

// The longest string a record may carry, in bytes: switch texts are TRUE
// or FALSE and names are short. A received record with a longer one is
// refused whole; a written record cuts longer texts to this.
constexpr unsigned SAVE_RECORD_MAX_STRING = 64;

// Appends the record at the cursor; the buffer must be in WRITE mode.
void writeQUORLSSaveDataToBuffer(Orvex::Buffer* buffer);

// Decodes a record from the cursor (READ mode) into the globals. A record
// that ends early, runs past its strings, holds a string over the bound or
// has bytes left over changes nothing and answers false; the caller
// reports it.
bool readQUORLSSaveDataFromBuffer(Orvex::Buffer* buffer);
