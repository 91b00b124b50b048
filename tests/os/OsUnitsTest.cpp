// Pieces of the operating system checked one by one inside the booted
// program (which provides the atlas, the batch and the shell): the title
// bar text, the palette, the text UI's quads, the syntax-error parser, the
// desktop order, the loading bar, large digits and the travel map read from
// room-file fixtures. One program per process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AllSprites.h"
#include "Orvex-SpriteBatch.h"
#include "QUORLSSSprogram.h"
#include "RoomNames.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTUAPP_QUORLS.h"
#include "VANTU_437.h"
#include "VANTU_API.h"
#include "VANTU_BigNumber.h"
#include "VANTUloading.h"
#include "harness/Harness.h"
#include "harness/MakeTempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string PAD = "\xC4";

std::string pads(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += PAD;
    return s;
}

// Top-left corners (x, y) and bottom-right corners of the batch's quads.
struct Quad {
    float x1, y1, x2, y2;
    uint32_t colour;
};
std::vector<Quad> quads() {
    std::vector<Quad> out;
    const Orvex::BatchVertex* v = __437_BATCH->getVertices();
    for (int i = 0; i + 5 < __437_BATCH->getVertexCount(); i += 6) {
        float x1 = v[i].x, y1 = v[i].y, x2 = v[i].x, y2 = v[i].y;
        for (int k = 1; k < 6; ++k) {
            x1 = std::min(x1, v[i + k].x), y1 = std::min(y1, v[i + k].y);
            x2 = std::max(x2, v[i + k].x), y2 = std::max(y2, v[i + k].y);
        }
        uint32_t c =
            (uint32_t)v[i].a << 24 | (uint32_t)v[i].r << 16 | (uint32_t)v[i].g << 8 | v[i].b;
        out.push_back({x1, y1, x2, y2, c});
    }
    return out;
}
bool hasQuad(const std::vector<Quad>& all, float x1, float y1, float x2, float y2) {
    for (const Quad& q : all)
        if (q.x1 == x1 && q.y1 == y1 && q.x2 == x2 && q.y2 == y2) return true;
    return false;
}

void writeRecords(const std::string& path, const std::vector<std::vector<int>>& records) {
    std::ofstream out(path, std::ios::binary);
    for (const std::vector<int>& r : records)
        for (int value : r) {
            out.put((char)(value & 0xFF));
            out.put((char)((value >> 8) & 0xFF));
        }
}

class OsUnits : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Our own resources: the build's graphics and sounds, fixture rooms.
        resources = harness::makeTempFolder("os-units");
        ASSERT_NE(resources, "");
        for (const char* folder : {"GRAPHICS", "SOUNDS"})
            fs::create_directory_symlink(std::string(QUORLS_RESOURCES_DIR) + "/" + folder,
                                         resources + "/" + folder);
        fs::create_directory(resources + "/ROOMS");
        harness::Options options;
        options.resourcesDir = resources;
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        h->launch();
        h->tick(8);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
        fs::remove_all(resources);
    }
    void SetUp() override { __437_BATCH->clear(); }

    static harness::Harness* h;
    static std::string resources;
};

harness::Harness* OsUnits::h = nullptr;
std::string OsUnits::resources;

TEST_F(OsUnits, TitleBarTextIsPaddedToThirtyTwo) {
    struct Case {
        std::string text, expected;
    };
    const std::string t29(29, 'a'), t30(30, 'b'), t31(31, 'c'), t32(32, 'd'), t40(40, 'e');
    const Case cases[] = {
        {"VANTU III.I", pads(9) + " VANTU III.I " + pads(10)},
        {t30, " " + t30 + " "},
        {t29, " " + t29 + " " + pads(1)},
        {t31, " " + t31 + " "},
        {t32, " " + t32 + " "},
        {t40, " " + t40.substr(0, 32) + " "},
        {"", pads(15) + "  " + pads(15)},
    };
    for (const Case& c : cases) {
        RECALCAPPTITLE(c.text);
        EXPECT_EQ(VANTUINSTANCE->title, c.expected) << c.text.size();
    }
    _TITLE(std::string("AB\0CD", 5));  // up to the first zero byte
    EXPECT_EQ(VANTUINSTANCE->title, pads(14) + " AB " + pads(14));
    RECALCAPPTITLE("VANTU III.I");
}

TEST_F(OsUnits, PaletteWrapsAndGivesRandomColoursForNegativeRemainders) {
    struct Case {
        int index;
        uint32_t expected;
    };
    const Case cases[] = {
        // clang-format off
        {0, SHARECARTCOLORS[0]},   {15, SHARECARTCOLORS[15]}, {16, SHARECARTCOLORS[0]},
        {1016, SHARECARTCOLORS[8]}, {-16, SHARECARTCOLORS[0]}, {INT32_MIN, SHARECARTCOLORS[0]},
        {1000, 0xFF000000u},        {1006, 0xFFAA5500u},       {1015, 0xFFFFFFFFu},
        {999, SHARECARTCOLORS[7]},  {INT32_MAX, SHARECARTCOLORS[15]},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(COLORFUNCTION(c.index), c.expected) << c.index;
    for (int i = 0; i < 200; ++i) {
        uint32_t alpha = COLORFUNCTION(-1) >> 24;
        EXPECT_TRUE(alpha == 0xFF || alpha == 0xFE) << alpha;
    }
    _COLOR(1015, 1000);
    _CLEAR();
    ASSERT_EQ(quads().size(), 1u);
    EXPECT_EQ(quads()[0].colour, 0xFF000000u);
    EXPECT_EQ(VANTUINSTANCE->textColor, 0xFFFFFFFFu);
    EXPECT_TRUE(hasQuad(quads(), 0, 0, 320, 480));
}

TEST_F(OsUnits, ButtonDrawsFaceLabelFrameAndShadowCells) {
    _ACTIVECOLOR(15, 9);
    draw_437button(2, 2, 28, 5, "ART.VANTU");
    std::vector<Quad> all = quads();
    // Face, 9 label glyphs, 4 corners, 2 x 26 edges, 2 x 3 sides, 2 shadow strips.
    EXPECT_EQ(all.size(), 74u);
    EXPECT_TRUE(hasQuad(all, 20, 20, 300, 70));   // face: columns 2-29, rows 2-6
    EXPECT_TRUE(hasQuad(all, 40, 40, 50, 50));    // label from column 4 of row 4
    EXPECT_TRUE(hasQuad(all, 30, 70, 310, 80));   // shadow row 7, columns 3-30
    EXPECT_TRUE(hasQuad(all, 300, 30, 310, 70));  // shadow column 30, rows 3-6
    EXPECT_EQ(all.back().colour, SHARECARTCOLORS[0]);
    EXPECT_EQ(_437_COLOR, SHARECARTCOLORS[0]);

    __437_BATCH->clear();
    draw_437button(0, 0, 1, 1, "X");  // raised to 5 x 5
    EXPECT_TRUE(hasQuad(quads(), 0, 0, 50, 50));
}

TEST_F(OsUnits, CheckBoxAndDialogsPlaceTheirParts) {
    draw_437checkboxwithhighlight(1, 3, "FERRY", true, false);
    std::vector<Quad> box = quads();
    EXPECT_TRUE(hasQuad(box, 10, 30, 40, 30 + 10));  // the box strip, 3 cells
    EXPECT_TRUE(hasQuad(box, 40, 30, 90, 40));       // the label strip at column 4

    __437_BATCH->clear();
    draw_437dialogboxYESNO(4, 12, 24, 17, "SYSTEM NOTIFICATION", "FORCE QUIT PROGRAM?");
    std::vector<Quad> yesno = quads();
    EXPECT_TRUE(hasQuad(yesno, 40, 120, 280, 290));   // the body
    EXPECT_TRUE(hasQuad(yesno, 60, 140, 70, 150));    // title at (6, 14)
    EXPECT_TRUE(hasQuad(yesno, 40, 160, 50, 170));    // separator's left end on row 16
    EXPECT_TRUE(hasQuad(yesno, 60, 180, 70, 190));    // message at (6, 18)
    EXPECT_TRUE(hasQuad(yesno, 60, 210, 130, 260));   // YES at (6, 21), 7 x 5
    EXPECT_TRUE(hasQuad(yesno, 190, 210, 250, 260));  // NO at (19, 21), 6 x 5

    __437_BATCH->clear();
    draw_437dialogboxOK(4, 5, 24, 23, "T", "M");
    EXPECT_TRUE(hasQuad(quads(), 60, 110, 70, 120));    // message at row 11
    EXPECT_TRUE(hasQuad(quads(), 130, 200, 190, 250));  // OK at (13, 20)
    __437_BATCH->clear();
    draw_437dialogboxOK(0, 0, 5, 5, "T", "M");
    EXPECT_TRUE(hasQuad(quads(), 0, 0, 110, 160));   // raised to 11 x 16
    EXPECT_TRUE(hasQuad(quads(), 20, 80, 80, 130));  // OK at (2, 8)
}

TEST_F(OsUnits, TextDrawsEveryByteAndTrianglesTakeTheLastColour) {
    draw_437text(0, 0, "A\x01");
    EXPECT_EQ(quads().size(), 2u);
    __437_BATCH->clear();
    draw_437text(0, 0, "A\0B", 3);  // a zero byte is a glyph in the counted form
    EXPECT_EQ(quads().size(), 3u);
    __437_BATCH->clear();
    draw_437text(0, 0, "A\0B");
    EXPECT_EQ(quads().size(), 1u);

    __437_BATCH->clear();
    EXPECT_FALSE(_TEXT(0, 0, ""));
    EXPECT_FALSE(_TEXT(1, 1, "12"));
    _COLOR(1014, 1001);
    _TEXT(0, 2, "x");
    _TRIANGLE(0, 0, 10, 0, 0, 10);
    int n = __437_BATCH->getVertexCount();
    const Orvex::BatchVertex* v = __437_BATCH->getVertices();
    EXPECT_EQ(v[n - 1].r, 0xFF);
    EXPECT_EQ(v[n - 1].b, 0x55);  // yellow text colour
    _RECT(0, 0, 1, 1);
    _TRIANGLE(0, 0, 10, 0, 0, 10);
    v = __437_BATCH->getVertices();
    n = __437_BATCH->getVertexCount();
    EXPECT_EQ(v[n - 1].b, 0xAA);  // blue background colour
}

TEST_F(OsUnits, SyntaxErrorParserFallsBackOnOddMessages) {
    struct Case {
        std::string path;
        const char* message;
        std::string line1, line3, line4;
    };
    const Case cases[] = {
        {"/g/VANTU/bad.vantu", "/g/VANTU/bad.vantu:12: unexpected symbol near '='",
         "12:", "unexpected symbol ne", "ar '='"},
        {"/g/VANTU/bad.vantu", "/g/VANTU/bad.vantu:4: '=' expected near 'y'",
         "4:", "'=' expected near 'y", "'"},
        {"/g/VANTU/bad.vantu", "...ANTU/bad.vantu:3: x", "3:", "x", ""},
        {"/g/VANTU/bad.vantu", "/g/VANTU/bad.vantu:12:", "12:", "", ""},
        {"/g/VANTU/bad.vantu", "/g/VANTU/bad.vantu:12", "", "/g/VANTU/bad.vantu:1", "2"},
        {"/g/VANTU/bad.vantu", "short", "", "short", ""},
        {"/g/VANTU/bad.vantu", nullptr, "", "", ""},
        {"a.vantu", "a.vantu:7: boom", "7:", "boom", ""},
        {"", ":", "", ":", ""},
    };
    for (const Case& c : cases) {
        std::string lines[8];
        buildSyntaxErrorLines(c.path, c.message, lines);
        EXPECT_EQ(lines[0], "SYNTAX ERROR AT LINE");
        EXPECT_EQ(lines[1], c.line1) << (c.message ? c.message : "null");
        EXPECT_EQ(lines[3], c.line3) << (c.message ? c.message : "null");
        EXPECT_EQ(lines[4], c.line4) << (c.message ? c.message : "null");
    }
}

TEST_F(OsUnits, DesktopOrderIsTheExchangeSortOnLowerCasedPaths) {
    std::vector<std::string> paths = {"/V/b.vantu", "/V/A.vantu", "/V/a.vantu", "/V/C.VANTU"};
    sortApplicationPaths(paths);
    // Equal keys end in the order the exchanges leave them, not the input's.
    const std::vector<std::string> expected = {"/V/A.vantu", "/V/a.vantu", "/V/b.vantu",
                                               "/V/C.VANTU"};
    EXPECT_EQ(paths, expected);
    // The folder's own characters are not a pattern; the suffix matches in any case.
    std::string folder = resources + "/we[i]rd*?~/VANTU";
    fs::create_directories(folder);
    for (const char* name : {"b.VANTU", "a.vantu", "c.Vantu", "d.vantux", "e.lua"})
        std::ofstream(folder + "/" + name) << "-- app\n";
    const std::vector<std::string> listed = {folder + "/a.vantu", folder + "/b.VANTU",
                                             folder + "/c.Vantu"};
    EXPECT_EQ(ListAllFilesInDirectoryWithPattern(folder + "/*.vantu", ""), listed);
    fs::create_directories(resources + "/weird/VANTU");
    std::ofstream(resources + "/weird/VANTU/x.vantu") << "-- app\n";
    EXPECT_TRUE(ListAllFilesInDirectoryWithPattern(resources + "/we?rd/VANTU/*.vantu", "").empty());
    // No match, no folder: an empty listing.
    EXPECT_TRUE(ListAllFilesInDirectoryWithPattern("/nonexistent/VANTU/*.vantu", "").empty());
}

TEST_F(OsUnits, LoadingBarAndFileNames) {
    struct Case {
        size_t names;
        int fill;
    };
    for (Case c : {Case{0, 0}, {3, 1}, {25, 10}, {73, 29}, {74, 30}, {92, 30}})
        EXPECT_EQ(loadingBarFill(c.names), c.fill) << c.names;
    EXPECT_EQ(get_fname("/x/Resources/SOUNDS/thwip.ogg"), "THWIP.OGG");
    EXPECT_EQ(get_fname("abc.Ogg"), "ABC.OGG");
}

TEST_F(OsUnits, BigNumberPaintsTenRowsOrNothing) {
    drawbignumber(0, 0, 10);
    drawbignumber(0, 0, -1);
    EXPECT_EQ(__437_BATCH->getVertexCount(), 0);
    drawbignumber(7, 1, 0);
    std::vector<Quad> all = quads();
    EXPECT_EQ(all.size(), 110u);  // ten strips of ten cells, each with ten glyphs
    EXPECT_TRUE(hasQuad(all, 70, 10, 170, 20));
    EXPECT_TRUE(hasQuad(all, 70, 100, 170, 110));
}

TEST_F(OsUnits, TravelMapReadsRecordsIntoCells) {
    // Kind, x, y; no end record, so reading stops at the end of the data.
    const std::vector<std::vector<int>> records = {
        {4687, 0, 0},   // clod
        {4688, 1, 0},   // lump
        {47, -5, 100},  // laser at pixel x -5: column 0, row 10
        {4682, -1, 5},  // a tile left of the screen: skipped
        {4689, 3, 0},   // a grave in row 0 marks only its cell
        {4689, 4, 7},   // a grave marks the cell above with 255
        {4660, 5, 5},   // empty tile: no glyph
        {55, 55, 200},  // computer at pixel (55, 200)
        {4682, 31, 47}, {4682, 32, 47},
    };
    for (unsigned mapped : {36u, 20u}) {
        writeRecords(resources + "/ROOMS/" + room_get_name(mapped) + ".quorlsroom", records);
        VANTUAPP_QUORLS launcher;
        launcher.travelRooms = {mapped};
        launcher.travelNames = {"X"};
        launcher.loadRoomData(0);
        const bool crypt = mapped == 36;
        EXPECT_EQ((unsigned char)launcher.mapRows[0][0], crypt ? 235 : 176);
        EXPECT_EQ((unsigned char)launcher.mapRows[0][1], crypt ? 176 : 235);
        EXPECT_EQ((unsigned char)launcher.mapRows[10][0], 175);
        EXPECT_EQ(launcher.mapRows[5], std::string(32, ' '));
        EXPECT_EQ((unsigned char)launcher.mapRows[0][3], 233);
        EXPECT_EQ((unsigned char)launcher.mapRows[7][4], 233);
        EXPECT_EQ((unsigned char)launcher.mapRows[6][4], 255);
        EXPECT_EQ((unsigned char)launcher.mapRows[20][5], 1);
        EXPECT_EQ((unsigned char)launcher.mapRows[47][31], 178);
        EXPECT_EQ(launcher.mapRoomName, "X");
    }
    // No room file: a blank map, the name still shown.
    VANTUAPP_QUORLS launcher;
    launcher.travelRooms = {3};
    launcher.travelNames = {"NOFILE"};
    launcher.loadRoomData(0);
    EXPECT_EQ(launcher.mapRows[0], std::string(32, ' '));
    EXPECT_EQ(launcher.mapRoomName, "NOFILE");
    launcher.loadRoomData(1);  // not an entry: names kept
    EXPECT_EQ(launcher.mapRoomName, "NOFILE");
}

// Random colours (negative remainders) have an alpha of 0xFE about half the
// time; such a colour's quads keep that alpha, as every colour's do.
TEST_F(OsUnits, AColoursOwnAlphaReachesItsQuads) {
    for (int i = 0; i < 1000 && VANTUINSTANCE->backgroundColor >> 24 != 0xFE; ++i)
        _COLOR(0, (unsigned)-1);
    const uint32_t colour = VANTUINSTANCE->backgroundColor;
    ASSERT_EQ(colour >> 24, 0xFEu);
    _CLEAR();
    _COLOR(0, 15);
    ASSERT_EQ(quads().size(), 1u);
    EXPECT_EQ(quads()[0].colour, colour);
}

}  // namespace
