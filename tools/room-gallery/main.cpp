// room-gallery: draws every room of the game to one labelled contact sheet,
// so a person can look the world over, and keeps each room's frame as its
// own PNG. It runs the real game (under an X display, e.g. xvfb-run) in a
// temporary game folder with a fresh saved state, enters the world the way
// the launcher does, then visits rooms 0 to 78 in turn and reads back the
// third frame drawn in each.
//   room-gallery <atlas.png> <sheet.png> [folder for room-NN.png]
// Depends on the game program, the frame-stepping harness, SheetImage; the
// sheet's layout is GalleryLayout.h's.
#include <cstdio>
#include <string>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "Game.h"
#include "GalleryLayout.h"
#include "GameGlobals.h"
#include "RoomNames.h"
#include "SheetImage.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"

namespace {

using namespace roomgallery;

// The frame the harness read back, as an RGBA image.
sheet::Image capture(const harness::Harness& h) {
    sheet::Image frame;
    frame.w = kFrameW;
    frame.h = kFrameH;
    frame.px.resize(size_t(kFrameW) * kFrameH * 4);
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x) {
            const uint32_t argb = h.pixel(x, y);
            uint8_t* d = frame.at(x, y);
            d[0] = uint8_t(argb >> 16);
            d[1] = uint8_t(argb >> 8);
            d[2] = uint8_t(argb);
            d[3] = 255;
        }
    return frame;
}

// Pastes `frame` into the sheet at half size (each 2 x 2 block averaged).
void pasteHalf(sheet::Image& sheet, sheet::Image& frame, int left, int top) {
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x) {
            uint8_t* d = sheet.at(left + x, top + y);
            for (int c = 0; c < 3; ++c)
                d[c] = uint8_t((frame.at(2 * x, 2 * y)[c] + frame.at(2 * x + 1, 2 * y)[c] +
                                frame.at(2 * x, 2 * y + 1)[c] + frame.at(2 * x + 1, 2 * y + 1)[c]) /
                               4);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: room-gallery atlas.png sheet.png [folder for room-NN.png]\n");
        return 2;
    }
    sheet::Image atlas;
    int channels = 0;
    unsigned char* data = stbi_load(argv[1], &atlas.w, &atlas.h, &channels, 4);
    if (!data) {
        std::fprintf(stderr, "room-gallery: cannot read %s\n", argv[1]);
        return 1;
    }
    atlas.px.assign(data, data + size_t(atlas.w) * atlas.h * 4);
    stbi_image_free(data);
    const std::string folder = argc == 4 ? argv[3] : "";

    sheet::Image gallery;
    gallery.w = kSheetW;
    gallery.h = kSheetH;
    gallery.px.resize(size_t(gallery.w) * gallery.h * 4);
    gallery.fill(30, 30, 40);

    std::vector<sheet::Image> frames;
    {
        harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
        h.launch();
        ostest::enterWorldFromDesktop(h);
        for (unsigned room = 0; room < kRooms; ++room) {
            // As a door or a warp would: Game's end step makes the change.
            game->nextRoom = int32_t(room);
            game->entryPosition = ENTRY_AT_START_MARKER;
            h.tick(3);
            frames.push_back(capture(h));
        }
    }

    for (int room = 0; room < kRooms; ++room) {
        const int left = cellLeft(room);
        const int top = cellTop(room);
        char label[64];
        std::snprintf(label, sizeof label, "%02d %s", room, room_get_name(unsigned(room)).c_str());
        sheet::drawText(gallery, atlas, label, left + 2, top + 2);
        pasteHalf(gallery, frames[size_t(room)], left, top + kLabelH);
        if (!folder.empty()) {
            char name[32];
            std::snprintf(name, sizeof name, "/room-%02d.png", room);
            const std::string path = folder + name;
            if (!stbi_write_png(path.c_str(), kFrameW, kFrameH, 4, frames[size_t(room)].px.data(),
                                kFrameW * 4))
                std::fprintf(stderr, "room-gallery: cannot write %s\n", path.c_str());
        }
    }
    if (!stbi_write_png(argv[2], gallery.w, gallery.h, 4, gallery.px.data(), gallery.w * 4)) {
        std::fprintf(stderr, "room-gallery: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("room-gallery: %d rooms drawn to %s\n", kRooms, argv[2]);
    return 0;
}
