// The room gallery's sheet read back. The tool runs in a process of its own,
// as the build runs it, writing the sheet to a file of this run's own; then
// a few rooms drawn here by the game, each halved as the sheet shows rooms,
// are compared with those rooms' cells. A gallery that ends before it writes
// its sheet, or puts a room's frame in another room's cell, fails.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <stb_image.h>

#include "GalleryLayout.h"
#include "Game.h"
#include "GameGlobals.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/OwnPath.h"

namespace {

using namespace roomgallery;

// Rooms of the start, the outer world, a house and the underground.
constexpr int ROOMS_READ[] = {2, 20, 43, 65};

// The mean difference, in levels of 0-255 a channel, that still counts as
// the same picture (a sprite's frame or a blink apart), and the least that
// tells two of these rooms apart.
constexpr double SAME_ROOM = 4.0;
constexpr double ANOTHER_ROOM = 20.0;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[(size_t(y) * w + x) * 3]; }
};

Picture readPng(const std::string& path) {
    Picture picture;
    int channels = 0;
    if (unsigned char* data = stbi_load(path.c_str(), &picture.w, &picture.h, &channels, 3)) {
        picture.rgb.assign(data, data + size_t(picture.w) * picture.h * 3);
        stbi_image_free(data);
    }
    return picture;
}

// The frame the harness read back at half size, each 2 x 2 block's mean.
Picture halfFrame(const harness::Harness& h) {
    Picture half;
    half.w = kCellW;
    half.h = kCellH;
    half.rgb.resize(size_t(kCellW) * kCellH * 3);
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x)
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c;  // 0xAARRGGBB
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += int(h.pixel(2 * x + dx, 2 * y + dy) >> shift & 0xFF);
                half.rgb[(size_t(y) * kCellW + x) * 3 + size_t(c)] = (unsigned char)(sum / 4);
            }
    return half;
}

// How far the picture under `room`'s label on the sheet lies from `drawn`.
double meanDifference(const Picture& sheet, int room, const Picture& drawn) {
    const int left = cellLeft(room), top = cellTop(room) + kLabelH;
    double total = 0;
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x)
            for (int c = 0; c < 3; ++c)
                total += std::abs(int(sheet.at(left + x, top + y)[c]) - int(drawn.at(x, y)[c]));
    return total / (double(kCellW) * kCellH * 3);
}

TEST(RoomGallery, TheSheetShowsEachRoomReadInItsCell) {
    const std::string sheetPath = harness::ownBuildPath("room-gallery-test.png");
    const std::string command =
        std::string("'") + ROOM_GALLERY_TOOL + "' '" + QUORLS_ATLAS_PNG + "' '" + sheetPath + "'";
    const int status = std::system(command.c_str());
    const Picture sheet = readPng(sheetPath);
    std::remove(sheetPath.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << ": " << status;
    ASSERT_EQ(sheet.w, kSheetW) << "no sheet at " << sheetPath << ", or not the gallery's";
    ASSERT_EQ(sheet.h, kSheetH);

    std::map<int, Picture> drawn;
    {
        harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
        h.launch();
        ostest::enterWorldFromDesktop(h);
        for (int room : ROOMS_READ) {
            // As a door or a warp would; the gallery reads the third frame.
            game->nextRoom = room;
            game->entryPosition = 0;
            h.tick(3);
            ASSERT_EQ(::room, room);
            drawn[room] = halfFrame(h);
        }
    }
    for (int room : ROOMS_READ) {
        EXPECT_LT(meanDifference(sheet, room, drawn[room]), SAME_ROOM) << "room " << room;
        for (int other : ROOMS_READ) {
            if (other == room) continue;
            EXPECT_GT(meanDifference(sheet, room, drawn[other]), ANOTHER_ROOM)
                << "room " << room << "'s cell against room " << other;
        }
    }
}

}  // namespace
