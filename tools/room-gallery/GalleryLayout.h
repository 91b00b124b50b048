// Where room-gallery puts each room on its sheet: the rooms in rows of ten,
// each under its label line at half the frame's size, with a gap around
// each cell. Shared with the test that reads the sheet back.
#pragma once

namespace roomgallery {

constexpr int kRooms = 79;
constexpr int kColumns = 10;
constexpr int kFrameW = 320, kFrameH = 480;
constexpr int kCellW = kFrameW / 2, kCellH = kFrameH / 2;  // each room at half size
constexpr int kLabelH = 14, kGap = 6;
constexpr int kRows = (kRooms + kColumns - 1) / kColumns;
constexpr int kSheetW = kGap + kColumns * (kCellW + kGap);
constexpr int kSheetH = kGap + kRows * (kLabelH + kCellH + kGap);

// The top left corner of a room's cell, its label line included.
constexpr int cellLeft(int room) { return kGap + (room % kColumns) * (kCellW + kGap); }
constexpr int cellTop(int room) { return kGap + (room / kColumns) * (kLabelH + kCellH + kGap); }

}  // namespace roomgallery
