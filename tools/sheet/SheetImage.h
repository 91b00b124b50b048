// Sheet images for the contact sheets of the tools: an RGBA image in memory,
// alpha blending from the atlas, and labels in the atlas's own code-page-437
// glyphs, found through the sprite table. CPU only.
// Depends on SpriteTable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SpriteTable.h"

namespace sheet {

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // RGBA, top row first
    uint8_t* at(int x, int y) { return &px[(size_t(y) * w + x) * 4]; }

    void fill(uint8_t r, uint8_t g, uint8_t b) {
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = r;
            px[i + 1] = g;
            px[i + 2] = b;
            px[i + 3] = 255;
        }
    }
};

// Alpha-blends atlas pixel (sx, sy) over sheet pixel (dx, dy); pixels outside
// either image are skipped.
inline void blend(Image& sheet, const Image& atlas, int sx, int sy, int dx, int dy) {
    if (sx < 0 || sy < 0 || sx >= atlas.w || sy >= atlas.h || dx < 0 || dy < 0 || dx >= sheet.w ||
        dy >= sheet.h)
        return;
    const uint8_t* s = &atlas.px[(size_t(sy) * atlas.w + sx) * 4];
    uint8_t* d = sheet.at(dx, dy);
    for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
}

// One line of text, 7 pixels a character, its top at dy.
inline void drawText(Image& sheet, const Image& atlas, const std::string& text, int dx, int dy) {
    static const SpriteTable::SpriteRow* const glyphs = SpriteTable::find("spr_codePage437");
    for (size_t i = 0; i < text.size(); ++i) {
        SpriteTable::FramePoint g{0, 0};
        SpriteTable::framePoint(*glyphs, static_cast<unsigned char>(text[i]), g);
        for (int y = 0; y < glyphs->rectHeight; ++y)
            for (int x = 0; x < glyphs->rectWidth; ++x)
                blend(sheet, atlas, g.x + x, g.y + y, dx + int(i) * 7 + x - 2, dy + y);
    }
}

}  // namespace sheet
