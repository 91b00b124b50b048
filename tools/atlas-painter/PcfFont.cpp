// PCF reader: table of contents, then the accelerator, metrics, bitmap and
// encoding tables. Each table carries its own format word: byte order, bit
// order and row padding are read from it.
#include "PcfFont.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

// Each table type is a single bit, and load() uses these values as keys into the offsets it
// collects from the table of contents.
const uint32_t kAccelerators = 1u << 1;
const uint32_t kMetrics = 1u << 2;
const uint32_t kBitmaps = 1u << 3;
const uint32_t kEncodings = 1u << 5;
const uint32_t kBdfAccelerators = 1u << 8;
// Unlike the constants above, this is a flag inside the metrics table's format word, not a table
// type.
const uint32_t kCompressedMetrics = 0x100;

// A cursor over the file's bytes. A read past the end yields 0 and clears ok, which stays cleared,
// so a caller may read a run of fields and test the flag once afterwards. Setting pos jumps to
// another table.
struct Reader {
    const std::vector<unsigned char>& data;
    size_t pos;
    bool bigEndian = false;
    bool ok = true;

    unsigned byte() {
        if (pos >= data.size()) {
            ok = false;
            return 0;
        }
        return data[pos++];
    }
    uint32_t u32() {
        // Declarators are evaluated from left to right, which fixes the order of the four reads;
        // calls joined by | in one expression would have no such guarantee.
        uint32_t b0 = byte(), b1 = byte(), b2 = byte(), b3 = byte();
        return bigEndian ? (b0 << 24 | b1 << 16 | b2 << 8 | b3)
                         : (b3 << 24 | b2 << 16 | b1 << 8 | b0);
    }
    int16_t i16() {
        unsigned b0 = byte(), b1 = byte();
        return static_cast<int16_t>(bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
    }
    // Every table starts with a little-endian format word.
    uint32_t format() {
        // The order is reset first because the previous table may have left it big-endian. A
        // format word of 14 (binary 1110) has bit 4 set and switches the following reads to
        // big-endian.
        bigEndian = false;
        uint32_t f = u32();
        bigEndian = (f & 4) != 0;
        return f;
    }
};

struct Metric {
    int lsb, rsb, width, ascent, descent;
};

}  // namespace

bool PcfFont::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    Reader r{data, 0};
    // The reader starts out little-endian, so the bytes 01 66 63 70 arrive as 0x70636601.
    if (r.u32() != 0x70636601u) {  // "\1fcp"
        error = path + " is not a PCF font";
        return false;
    }
    std::map<uint32_t, uint32_t> offsets;
    uint32_t tables = r.u32();
    for (uint32_t i = 0; i < tables && r.ok; ++i) {
        uint32_t type = r.u32();
        r.u32();  // format, repeated in the table
        r.u32();  // size
        offsets[type] = r.u32();
    }
    if (!offsets.count(kMetrics) || !offsets.count(kBitmaps) || !offsets.count(kEncodings)) {
        error = path + " lacks metrics, bitmaps or encodings";
        return false;
    }

    // The BDF accelerators win when both tables exist. Indexing the map with a missing type gives
    // 0, so 0 here means no such table, and both font heights then keep their values.
    uint32_t accel =
        offsets.count(kBdfAccelerators) ? offsets[kBdfAccelerators] : offsets[kAccelerators];
    if (accel) {
        r.pos = accel;
        r.format();
        // Eight one-byte fields lie between the format word and the font ascent.
        r.pos += 8;
        ascent = static_cast<int>(r.u32());
        descent = static_cast<int>(r.u32());
    }

    r.pos = offsets[kMetrics];
    uint32_t mformat = r.format();
    std::vector<Metric> metrics;
    if (mformat & kCompressedMetrics) {
        // Compressed metrics take one byte per value, biased by 0x80: a stored 0x86 means 6 and
        // 0x7F means -1. Their count is 16 bits wide, against 32 bits in the full form.
        int count = r.i16();
        for (int i = 0; i < count && r.ok; ++i) {
            Metric m;
            m.lsb = static_cast<int>(r.byte()) - 0x80;
            m.rsb = static_cast<int>(r.byte()) - 0x80;
            m.width = static_cast<int>(r.byte()) - 0x80;
            m.ascent = static_cast<int>(r.byte()) - 0x80;
            m.descent = static_cast<int>(r.byte()) - 0x80;
            metrics.push_back(m);
        }
    } else {
        uint32_t count = r.u32();
        for (uint32_t i = 0; i < count && r.ok; ++i) {
            Metric m;
            m.lsb = r.i16();
            m.rsb = r.i16();
            m.width = r.i16();
            m.ascent = r.i16();
            m.descent = r.i16();
            // Read just to move the cursor to the next metric.
            r.i16();  // attributes
            metrics.push_back(m);
        }
    }

    r.pos = offsets[kBitmaps];
    uint32_t bformat = r.format();
    uint32_t count = r.u32();
    std::vector<uint32_t> starts(count);
    for (uint32_t i = 0; i < count; ++i) starts[i] = r.u32();
    uint32_t sizes[4];
    // Reading the four sizes brings the cursor to the first bitmap byte, which bitmapBase then
    // records; the starts are relative to it.
    for (uint32_t& s : sizes) s = r.u32();
    size_t bitmapBase = r.pos;
    // Row padding in bytes: the low two format bits 0, 1, 2 and 3 give 1, 2, 4 and 8.
    int pad = 1 << (bformat & 3);
    bool msbFirst = (bformat & 8) != 0;
    bool bytesBig = (bformat & 4) != 0;
    int unit = 1 << ((bformat >> 4) & 3);

    r.pos = offsets[kEncodings];
    r.format();
    int min2 = r.i16(), max2 = r.i16(), min1 = r.i16(), max1 = r.i16();
    r.i16();  // default char
    // Indices are stored with the second byte running fastest, so the loops must nest this way to
    // stay in step with the cursor. Bytes 0x25 and 0x00 make code point 0x2500.
    for (int b1 = min1; b1 <= max1 && r.ok; ++b1) {
        for (int b2 = min2; b2 <= max2 && r.ok; ++b2) {
            // The cast undoes the sign, so the marker for "no glyph" compares as 0xFFFF instead of
            // -1.
            unsigned index = static_cast<uint16_t>(r.i16());
            if (index == 0xFFFF || index >= metrics.size() || index >= count) continue;
            const Metric& m = metrics[index];
            PcfGlyph g;
            g.left = m.lsb;
            g.width = m.rsb - m.lsb;
            g.ascent = m.ascent;
            g.descent = m.descent;
            int rows = m.ascent + m.descent;
            // A glyph without ink, such as a space, is still stored, with width 0 and no bits, so
            // glyph() can tell it from a code point the font lacks.
            if (g.width <= 0 || rows <= 0) {
                g.width = 0;
                glyphs[static_cast<unsigned>(b1 << 8 | b2)] = g;
                continue;
            }
            // Whole bytes first, then rounded up to the padding: 6 columns with a padding of 4
            // need 1 byte and take 4.
            int rowBytes = ((g.width + 7) / 8 + pad - 1) / pad * pad;
            g.bits.assign(g.width * rows, false);
            for (int row = 0; row < rows; ++row) {
                for (int col = 0; col < g.width; ++col) {
                    // The swap below applies when byte order and bit order differ; in a unit of 4,
                    // byte 1 then becomes byte 2.
                    int byteIndex = col / 8;
                    // Swap bytes within each scan unit when the unit order is big-endian.
                    if (bytesBig != msbFirst && unit > 1)
                        byteIndex = (byteIndex / unit) * unit + (unit - 1 - byteIndex % unit);
                    size_t at = bitmapBase + starts[index] + row * rowBytes + byteIndex;
                    // Pixels beyond the end of the data keep the false they were assigned above.
                    if (at >= data.size()) continue;
                    unsigned char b = data[at];
                    int bit = col % 8;
                    g.bits[row * g.width + col] = msbFirst ? (b >> (7 - bit)) & 1 : (b >> bit) & 1;
                }
            }
            glyphs[static_cast<unsigned>(b1 << 8 | b2)] = g;
        }
    }
    if (!r.ok) {
        error = path + " is truncated";
        return false;
    }
    (void)sizes;
    return true;
}

// Null means the font does not map the code point. Otherwise the pointer leads into the font's own
// map, so the font must outlive it.
const PcfGlyph* PcfFont::glyph(unsigned codepoint) const {
    auto it = glyphs.find(codepoint);
    return it == glyphs.end() ? nullptr : &it->second;
}
