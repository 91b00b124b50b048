// contact-sheet: draws every sprite of the sprite table, frame by frame and
// labelled with its global's name, from the atlas PNG into one PNG, so a
// person can look over the art. CPU only: labels use the atlas's own
// code-page-437 glyphs (SheetImage.h). Random-frame rows show the whole
// area they cut from.
// Depends on SpriteTable, stb_image, stb_image_write.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "SheetImage.h"
#include "SpriteTable.h"

namespace {

using sheet::blend;
using sheet::drawText;
using sheet::Image;

const int kSheetWidth = 1400;
const int kLabelWidth = 340;
const int kGap = 4;

// Copies an atlas rectangle, each pixel `scale` times, onto a checkerboard
// so transparent pixels show as such.
void drawRect(Image& sheet, const Image& atlas, int sx, int sy, int w, int h, int dx, int dy,
              int scale) {
    for (int y = 0; y < h * scale; ++y)
        for (int x = 0; x < w * scale; ++x) {
            int px = dx + x, py = dy + y;
            if (px >= sheet.w || py >= sheet.h) continue;
            uint8_t* d = sheet.at(px, py);
            uint8_t shade = ((x / 4 + y / 4) % 2) ? 70 : 90;
            d[0] = d[1] = d[2] = shade;
            blend(sheet, atlas, sx + x / scale, sy + y / scale, px, py);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(
            stderr,
            "usage: contact-sheet atlas.png sheet.png [page height: also write sheet-N.png]\n");
        return 2;
    }
    Image atlas;
    int channels = 0;
    unsigned char* data = stbi_load(argv[1], &atlas.w, &atlas.h, &channels, 4);
    if (!data) {
        std::fprintf(stderr, "contact-sheet: cannot read %s\n", argv[1]);
        return 1;
    }
    atlas.px.assign(data, data + size_t(atlas.w) * atlas.h * 4);
    stbi_image_free(data);

    // Lay out first, then paint: each row of the table is a band.
    struct Placed {
        int sx, sy, w, h, dx, dy, scale;
    };
    std::vector<Placed> rects;
    std::vector<std::pair<std::string, int>> labels;
    int y = kGap;
    for (const SpriteTable::SpriteRow& row : SpriteTable::rows()) {
        int scale = std::max(1, std::min(4, 40 / std::max(row.rectWidth, row.rectHeight)));
        if (row.rectWidth > 200 || row.rectHeight > 200) scale = 1;
        int x = kLabelWidth, bandHeight = 10;
        std::vector<SpriteTable::FramePoint> frames;
        int w = row.rectWidth, h = row.rectHeight;
        if (row.rule.kind == SpriteTable::FrameRule::Random) {
            SpriteTable::Area a = SpriteTable::randomArea(row);
            frames.push_back({a.x, a.y});
            w = a.width;
            h = a.height;
            scale = 1;
        } else {
            for (int k = 0; k < row.frames; ++k) {
                SpriteTable::FramePoint p{0, 0};
                if (SpriteTable::framePoint(row, k, p)) frames.push_back(p);
            }
        }
        int lineTop = y;
        for (const SpriteTable::FramePoint& p : frames) {
            if (x + w * scale > kSheetWidth - kGap && x > kLabelWidth) {
                x = kLabelWidth;
                lineTop += h * scale + kGap;
            }
            rects.push_back({p.x, p.y, w, h, x, lineTop, scale});
            x += w * scale + kGap;
            bandHeight = std::max(bandHeight, lineTop - y + h * scale);
        }
        labels.push_back({std::string(row.global) + " " + std::to_string(row.frames), y});
        y += bandHeight + kGap * 2;
    }

    Image sheet;
    sheet.w = kSheetWidth;
    sheet.h = y;
    sheet.px.assign(size_t(sheet.w) * sheet.h * 4, 0);
    sheet.fill(30, 30, 40);
    for (const Placed& p : rects) drawRect(sheet, atlas, p.sx, p.sy, p.w, p.h, p.dx, p.dy, p.scale);
    for (const auto& label : labels) drawText(sheet, atlas, label.first, kGap, label.second);

    if (!stbi_write_png(argv[2], sheet.w, sheet.h, 4, sheet.px.data(), sheet.w * 4)) {
        std::fprintf(stderr, "contact-sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    // Pages, for viewers that shrink tall images.
    int pageHeight = argc == 4 ? std::atoi(argv[3]) : 0;
    for (int top = 0, n = 1; pageHeight > 0 && top < sheet.h; top += pageHeight, ++n) {
        std::string name = argv[2];
        name = name.substr(0, name.rfind('.')) + "-" + std::to_string(n) + ".png";
        int h = std::min(pageHeight, sheet.h - top);
        stbi_write_png(name.c_str(), sheet.w, h, 4, sheet.at(0, top), sheet.w * 4);
    }
    return 0;
}
