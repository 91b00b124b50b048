// The atlas painter refuses bad sources: an overlap of table rectangles that
// the allowance list does not name, an allowance that never happens, art
// painted over other art, and a dark texel where the line drawer samples;
// and it turns and mirrors a copied frame in the order the art files give.
// Each case runs the painter on a copy of data/atlas with one change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include <stb_image.h>

#include "SpriteTable.h"
#include "harness/MakeTempFolder.h"

namespace fs = std::filesystem;

namespace {

// The status is what std::system returned, so the tests compare it only with zero. The output is
// the painter's log followed by a [written] or [not written] mark.
struct PainterRun {
    int status;
    std::string output;
    std::string png;  // the atlas it wrote, if it wrote one
};

// Copies the sources, lets `change` edit the copy, runs the painter.
template <typename Change>
PainterRun paintWith(const std::string& name, Change change) {
    const fs::path dir = harness::makeTempFolder("atlas-painter-test-" + name);
    // Without a folder the status is -1, which a refusal case would accept as a failure; the
    // missing message and mark still make that case fail.
    if (dir.empty()) return {-1, "cannot make a temporary folder", ""};
    fs::copy(fs::path(QUORLS_SOURCE_DIR) / "data/atlas", dir / "atlas",
             fs::copy_options::recursive);
    // The edit has to come after the copy and before the painter starts. It is given the copied
    // folder, so the real sources stay as they are for the next case.
    change(dir / "atlas");
    std::string fonts = std::string(QUORLS_BINARY_DIR) + "/atlas-fonts/";
    // The redirection of errors follows that of the output, so both streams end up in the one log
    // that is searched for messages.
    std::string command = std::string(ATLAS_PAINTER) + " --data " + (dir / "atlas").string() +
                          " --font " + fonts + "6x10.pcf --plain-font " + fonts + "5x8.pcf --out " +
                          (dir / "out.png").string() + " > " + (dir / "log").string() + " 2>&1";
    PainterRun run{std::system(command.c_str()), "", ""};
    std::ifstream log(dir / "log");
    std::stringstream text;
    text << log.rdbuf();
    run.output = text.str();
    run.output += fs::exists(dir / "out.png") ? "[written]" : "[not written]";
    // If the painter wrote no file, this stream does not open and the iterators give an empty
    // string, so png is empty rather than an error.
    std::ifstream png(dir / "out.png", std::ios::binary);
    run.png.assign(std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>());
    // The log and the image are both in memory by now, so the whole folder can go.
    fs::remove_all(dir);
    return run;
}

// Append mode creates a file that does not exist, so a case can add a new art file as well as
// extend a list.
void append(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::app);
    out << text;
}

void removeLinesWith(const fs::path& file, const std::string& needle) {
    std::ifstream in(file);
    std::string kept, line;
    while (std::getline(in, line))
        if (line.find(needle) == std::string::npos) kept += line + "\n";
    // The file is closed before it is reopened for writing, which truncates it; by then every line
    // to keep is in memory.
    in.close();
    std::ofstream(file) << kept;
}

}  // namespace

// The control for the refusals below: since the unchanged copy paints, a failure there comes from
// the one change made.
TEST(AtlasPainter, OurSourcesPaint) {
    PainterRun run = paintWith("clean", [](const fs::path&) {});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[written]"), std::string::npos);
}

// Ten equal rows, each ended by a newline; with a ten-character row this is a full 10 by 10 frame.
std::string grid(const std::string& row) {
    std::string g;
    for (int i = 0; i < 10; ++i) g += row + "\n";
    return g;
}

void replaceText(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Only the first match is replaced. If the text is not found the file is written back
    // unchanged, the painter accepts it, and the case fails on its zero status.
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    std::ofstream(file) << text;
}

TEST(AtlasPainter, RefusesBadSources) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(const fs::path&);
        const char* message;
    };
    const Case cases[] = {
        {"unlisted-overlap",
         [](const fs::path& d) { removeLinesWith(d / "overlaps.txt", "spr_sprite61"); },
         "unintended overlap: SPR_WHITEBLOCK frame 0 and spr_sprite61 frame 0"},
        {"stale-allowance",
         [](const fs::path& d) { append(d / "overlaps.txt", "allow spr_rock spr_jar never\n"); },
         "allowed overlap never happens: spr_rock spr_jar"},
        {"art-over-art",
         [](const fs::path& d) {
             // The grid is complete, unlike the one-row grid of the next case, so the collision
             // with the rock's existing art is the only thing wrong.
             append(d / "art/90-extra.txt", "art spr_rock 0\n" + grid("RRRRRRRRRR"));
         },
         "spr_rock paints over other art at (80, 160)"},
        {"short-grid",
         [](const fs::path& d) { append(d / "art/90-extra.txt", "art spr_rope 0\nRRRRRRRRRR\n"); },
         "spr_rope needs 10 rows"},
        {"unknown-colour",
         [](const fs::path& d) {
             append(d / "art/90-extra.txt", "copy spr_rock 0 from spr_jar 0 recolour nq\n");
         },
         "colour 'q' is not in the palette"},
        {"dark-line-texel",
         [](const fs::path& d) {
             // The second column of both rows turns from W and l to D. The rows keep their length,
             // so the grid stays well formed. The search text must match the art file exactly, so
             // editing the top of that box means editing this case too.
             replaceText(d / "art/10-world.txt", "art spr_interiorbox 0\nWWWWWWWWWl\nWllllllllD\n",
                         "art spr_interiorbox 0\nDDDDDDDDDl\nDDlllllllD\n");
         },
         "texel (41, 30) must be light and opaque"},
    };
    for (const Case& c : cases) {
        PainterRun run = paintWith(c.name, c.change);
        EXPECT_NE(run.status, 0) << c.name;
        // A nonzero status alone could come from an unrelated failure, such as a missing font; the
        // message ties the refusal to the change.
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ":\n" << run.output;
        EXPECT_NE(run.output.find("[not written]"), std::string::npos) << c.name;
    }
}

// A copy's options on a frame that no turn or mirror leaves as it was (an F),
// painted over the interior walls' derived parts. The art files' header
// gives the order: a quarter turn clockwise first, then the mirrors, however
// the line lists them; so "turn flipx" is the transpose.
TEST(AtlasPainter, TurnsThenMirrorsACopiedFrame) {
    // The stem fills column 0, the top arm has seven pixels and the middle arm, in row 3, has
    // five. The unequal arms make every turn and mirror give a different picture.
    const std::string f =
        "RRRRRRR...\n"
        "R.........\n"
        "R.........\n"
        "RRRRR.....\n"
        "R.........\n"
        "R.........\n"
        "R.........\n"
        "R.........\n"
        "R.........\n"
        "R.........\n";
    PainterRun run = paintWith("transforms", [&](const fs::path& d) {
        std::ifstream in(d / "art/30-tiles.txt");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
            kept;
        in.close();
        // The top edge becomes the F; every derived part is copied from it.
        std::istringstream lines(text);
        // How many of the old frame's rows are still to be dropped. It becomes 10 at the top
        // edge's header, once the F has been written in their place.
        int skip = 0;
        for (std::string line; std::getline(lines, line);) {
            if (skip > 0) {
                --skip;
                continue;
            }
            if (line == "art tile_interiorwall_top 0") {
                kept += line + "\n" + f;
                skip = 10;
            } else if (line.rfind("copy tile_interiorwall_", 0) != 0) {
                // Lines starting with the copy prefix are left out, since the copies added below
                // paint the same parts and would otherwise land on top of them.
                kept += line + "\n";
            }
        }
        // Each part is copied straight from the F and not from another part, so a wrong result
        // points to its own options. "turn flipx" and "flipx turn" are both present to show that
        // the listed order does not matter.
        kept +=
            "copy tile_interiorwall_topright 0 from tile_interiorwall_top 0 flipx\n"
            "copy tile_interiorwall_bottom 0 from tile_interiorwall_top 0 flipy\n"
            "copy tile_interiorwall_bottomright 0 from tile_interiorwall_top 0 turn\n"
            "copy tile_interiorwall_left 0 from tile_interiorwall_top 0 turn flipx\n"
            "copy tile_interiorwall_right 0 from tile_interiorwall_top 0 flipx turn\n"
            "copy tile_interiorwall_bottomleft 0 from tile_interiorwall_top 0 flipx flipy\n";
        std::ofstream(d / "art/30-tiles.txt") << kept;
    });
    // The decoding below needs the painted image, so a failed run stops the test here.
    ASSERT_EQ(run.status, 0) << run.output;
    int w = 0, h = 0, channels = 0;
    unsigned char* px =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(run.png.data()),
                              int(run.png.size()), &w, &h, &channels, 4);
    ASSERT_NE(px, nullptr);
    // The frame's painted pixels, row by row, '#' where opaque.
    auto shape = [&](const char* global) {
        std::string rows;
        SpriteTable::FramePoint p{-1, -1};
        const SpriteTable::SpriteRow* row = SpriteTable::find(global);
        // An unknown sprite or a frame without a point gives an empty string, which matches none
        // of the expected shapes.
        if (!row || !SpriteTable::framePoint(*row, 0, p)) return rows;
        for (int y = 0; y < 10; ++y, rows += "\n")
            for (int x = 0; x < 10; ++x)
                rows += px[(size_t(p.y + y) * w + p.x + x) * 4 + 3] ? '#' : '.';
        return rows;
    };
    struct Case {
        const char* global;
        const char* options;
        const char* rows;
    };
    // A clockwise turn moves (x, y) to (9 - y, x): the stem becomes row 0, the top arm column 9
    // and the middle arm column 6. Mirroring that puts the arms in columns 0 and 3. Had "flipx
    // turn" mirrored first, the stem would end in row 9, so the expected rows tell the two orders
    // apart.
    const Case cases[] = {
        {"tile_interiorwall_top", "none",
         "#######...\n#.........\n#.........\n#####.....\n#.........\n"
         "#.........\n#.........\n#.........\n#.........\n#.........\n"},
        {"tile_interiorwall_topright", "flipx",
         "...#######\n.........#\n.........#\n.....#####\n.........#\n"
         ".........#\n.........#\n.........#\n.........#\n.........#\n"},
        {"tile_interiorwall_bottom", "flipy",
         "#.........\n#.........\n#.........\n#.........\n#.........\n"
         "#.........\n#####.....\n#.........\n#.........\n#######...\n"},
        {"tile_interiorwall_bottomright", "turn",
         "##########\n......#..#\n......#..#\n......#..#\n......#..#\n"
         ".........#\n.........#\n..........\n..........\n..........\n"},
        {"tile_interiorwall_left", "turn flipx",
         "##########\n#..#......\n#..#......\n#..#......\n#..#......\n"
         "#.........\n#.........\n..........\n..........\n..........\n"},
        {"tile_interiorwall_right", "flipx turn",
         "##########\n#..#......\n#..#......\n#..#......\n#..#......\n"
         "#.........\n#.........\n..........\n..........\n..........\n"},
        {"tile_interiorwall_bottomleft", "flipx flipy",
         ".........#\n.........#\n.........#\n.........#\n.........#\n"
         ".........#\n.....#####\n.........#\n.........#\n...#######\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(shape(c.global), c.rows) << c.global << ": " << c.options;
    stbi_image_free(px);
}
