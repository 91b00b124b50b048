// What a script app's draws cost its frame, in the real program: each
// drawing binding charged what its triangles cost (a set-up each, the area
// and the width plus height each covers inside the 320 x 480 app layer),
// the clip at each edge of the layer, TRIANGLE's guard band (kept exactly
// within it, cut past it, nothing for a triangle that covers no pixel
// centre), the line that says draws are dropped charged like the app's own
// lines, and what was drawn before the allowance was crossed staying in
// that frame and the next while taps still land. The charges are read from
// the app layer's vertices as the batch uploads them; the model's
// constants are the game's. One program per process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "Orvex-DrawSubmission.h"
#include "Orvex-SpriteBatch.h"
#include "QUORLSSSprogram.h"
#include "ScriptOutput.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTU_ScriptFill.h"
#include "harness/OsTestSupport.h"
#include "harness/ScriptFloods.h"

namespace {

using Orvex::BatchVertex;
using ostest::cellColours;

// The app layer of the last frame: the first upload of the frame's batch.
std::vector<BatchVertex> appLayer;
bool layerSeen = false;

void hear(const char* what, const void* bytes, size_t size) {
    if (layerSeen || std::strcmp(what, "batch vertices") != 0) return;
    const auto* v = static_cast<const BatchVertex*>(bytes);
    appLayer.assign(v, v + size / sizeof(BatchVertex));
    layerSeen = true;
}

// The model, as the issue states it: a set-up a triangle, then the area and
// the width plus height of its part inside the layer, in pixels.
struct Corner {
    double x, y;
};

std::vector<Corner> clipped(std::vector<Corner> in, double Corner::*axis, double limit,
                            bool keepBelow) {
    std::vector<Corner> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % in.size()];
        const double sa = keepBelow ? limit - a.*axis : a.*axis - limit;
        const double sb = keepBelow ? limit - b.*axis : b.*axis - limit;
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            const double t = sa / (sa - sb);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return out;
}

double triangleCost(const BatchVertex* v) {
    std::vector<Corner> p = {{v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[2].x, v[2].y}};
    p = clipped(p, &Corner::x, 0, false);
    p = clipped(p, &Corner::x, 320, true);
    p = clipped(p, &Corner::y, 0, false);
    p = clipped(p, &Corner::y, 480, true);
    double twice = 0, left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (size_t i = 0; i < p.size(); ++i) {
        const Corner& a = p[i];
        const Corner& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
        left = std::min(left, a.x);
        right = std::max(right, a.x);
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
    }
    const double extent = p.empty() ? 0 : (right - left) + (bottom - top);
    return VANTU_DRAW_TRIANGLE_UNITS + std::fabs(twice) / 2 + VANTU_DRAW_EDGE_UNITS * extent;
}

double cost(const std::vector<BatchVertex>& v, size_t from, size_t to) {
    double units = 0;
    for (size_t i = from; i + 3 <= to; i += 3) units += triangleCost(&v[i]);
    return units;
}

// A clear: the layer in two triangles, each as wide and high as it.
const double CLEAR_COST = 2 * (VANTU_DRAW_TRIANGLE_UNITS + VANTU_DRAW_EDGE_UNITS * 800) + 320 * 480;
const double ALLOWANCE = 30 * CLEAR_COST;
const std::string DROPPING_DRAWS =
    "script drawing over its allowance: dropping its draws until the next frame\n";

class ScriptDrawCost : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        ostest::launchToIdleDesktop(*h);
        Orvex::draw_submission_listener = &hear;
    }
    static void TearDownTestSuite() {
        Orvex::draw_submission_listener = nullptr;
        delete h;
        h = nullptr;
    }
    void TearDown() override { quit(); }

    // Launches an app whose run() is `run`; its first frame is not yet run.
    void launch(const std::string& run) {
        quit();
        h->writeFile("VANTU/cost.vantu", floods::app(run));
        VANTUINSTANCE->refreshApplicationList();
        h->tick();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, "cost.vantu"));
        ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    }
    static void quit() {
        if (VANTUINSTANCE->dialogState == 2) ostest::tapCell(*h, 15, 22);
        if (VANTUINSTANCE->currentApp) {
            VANTUINSTANCE->currentApp->_EXIT();
            h->tick();
        }
        std::filesystem::remove(h->gameFolder() + "/VANTU/cost.vantu");
        VANTUINSTANCE->refreshApplicationList();
    }
    // One frame; the app layer's vertices.
    static const std::vector<BatchVertex>& frame() {
        layerSeen = false;
        appLayer.clear();
        h->tick();
        return appLayer;
    }
    // The app layer of an app's first frame.
    const std::vector<BatchVertex>& firstFrame(const std::string& run) {
        launch(run);
        return frame();
    }

    static harness::Harness* h;
};

harness::Harness* ScriptDrawCost::h = nullptr;

// 29 clears leave one clear's cost of the allowance. In what is left, the
// copies of a draw that fit are kept and the rest dropped: as many as its
// vertices' cost goes into what is left.
struct Charged {
    const char* what;
    std::string draw;  // one draw, repeated
};

void expectCharged(const std::vector<BatchVertex>& once, const Charged& c,
                   const std::vector<BatchVertex>& spent, int copies) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(once.empty()) << "a single draw put nothing in the layer";
    const double one = cost(once, 0, once.size());
    const double left = ALLOWANCE - 29 * CLEAR_COST;
    const int fits = std::min(copies, (int)std::floor(left / one));
    ASSERT_LT(fits, copies) << "every copy fits: the probe shows nothing";
    ASSERT_GE(fits, 1);
    EXPECT_EQ((long long)spent.size(), 29 * 6 + (long long)fits * (long long)once.size())
        << "one draw costs " << one << " of " << left << " left";
}

TEST_F(ScriptDrawCost, EachDrawingBindingIsChargedWhatItsTrianglesCost) {
    const std::vector<Charged> cases = {
        {"RECT", "RECT(2, 3, 4, 5)"},
        {"CLEAR", "CLEAR()"},
        {"TRIANGLE", "TRIANGLE(10, 20, 60, 25, 15, 90)"},
        {"TEXT", "TEXT(1, 2, 'abcdefghij')"},
        {"BUTTON", "BUTTON(3, 4, 8, 5, 'OK')"},
        {"CHECKBOX", "CHECKBOX(2, 6, 'a label of some length', true, false)"},
        // Off the layer: only the set-up of each triangle.
        {"TEXT off the layer", "TEXT(1, 60, 'abcdefghij')"},
        // The clip at each edge: most of each triangle lies outside the
        // layer, and what it covers inside is a strip along the edge.
        {"left edge", "TRIANGLE(2, 0, -80, 0, 2, 480)"},
        {"right edge", "TRIANGLE(318, 0, 400, 0, 318, 480)"},
        {"top edge", "TRIANGLE(0, 2, 0, -80, 320, 2)"},
        {"bottom edge", "TRIANGLE(0, 478, 0, 560, 320, 478)"},
    };
    const int copies = 3000;
    for (const Charged& c : cases) {
        const std::string colours = "COLOR(1, 4) ACTIVECOLOR(2, 5) ";
        const std::vector<BatchVertex> once = firstFrame(colours + c.draw);
        const std::vector<BatchVertex> spent =
            firstFrame("COLOR(3, 6) for i = 1, 29 do CLEAR() end " + colours + "for i = 1, " +
                       std::to_string(copies) + " do " + c.draw + " end");
        expectCharged(once, c, spent, copies);
    }
}

// The honest apps' frames fit the allowance and are drawn whole: every
// draw's vertices reach the layer, and no line says draws were dropped.
TEST_F(ScriptDrawCost, HonestAppsAreDrawnWhole) {
    struct Honest {
        const char* what;
        std::string draw;  // one draw
        int copies;        // how many the frame makes, the loop's index i
        std::string loop;  // the frame's draws, from i = 0 to copies - 1
    };
    const std::string row = "'0123456789abcdefghijklmnopqrstuv'";
    const std::vector<Honest> cases = {
        {"a screen of text", "TEXT(0, 0, " + row + ")", 45, "TEXT(0, i, " + row + ")"},
        {"54 buttons of 5 x 5 cells", "BUTTON(0, 0, 5, 5, 'B')", 54,
         "BUTTON(5 * (i % 6), 5 * math.floor(i / 6), 5, 5, 'B')"},
        {"45 checkboxes with 28-character labels",
         "CHECKBOX(0, 0, '0123456789012345678901234567', true, false)", 45,
         "CHECKBOX(0, i, '0123456789012345678901234567', i % 2 == 0, false)"},
        {"300 one-pixel diagonals", "TRIANGLE(0, 0, 320, 450, 321, 450)", 300,
         "TRIANGLE(0, 0, 320, 450, 321, 450)"},
    };
    for (const Honest& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string colours = "COLOR(1, 4) ACTIVECOLOR(2, 5) ";
        const size_t once = firstFrame(colours + c.draw).size();
        ASSERT_GT(once, 0u);
        launch(colours + "for i = 0, " + std::to_string(c.copies - 1) + " do " + c.loop + " end");
        h->markOutput();
        EXPECT_EQ(frame().size(), once * (size_t)c.copies);
        EXPECT_EQ(h->outputSinceMark().find(DROPPING_DRAWS), std::string::npos);
    }
}

// Triangles with a corner on each edge of the guard band are drawn as
// given; a pixel further out they are cut to the band into a polygon that
// covers the same pixels of the layer; one that covers no pixel centre
// draws nothing.
TEST_F(ScriptDrawCost, TheGuardBandKeepsTrianglesWithinItAndCutsThosePast) {
    struct Case {
        const char* what;
        int corners[6];
        bool kept;  // drawn with its corners as given
    };
    const std::vector<Case> cases = {
        {"on the left edge", {-320, 0, 100, 0, -320, 100}, true},
        {"past the left edge", {-321, 0, 100, 0, -321, 100}, false},
        {"on the right edge", {640, 0, 200, 0, 640, 100}, true},
        {"past the right edge", {641, 0, 200, 0, 641, 100}, false},
        {"on the top edge", {0, -480, 0, 100, 100, 100}, true},
        {"past the top edge", {0, -481, 0, 100, 100, 100}, false},
        {"on the bottom edge", {0, 100, 100, 100, 0, 960}, true},
        {"past the bottom edge", {0, 100, 100, 100, 0, 961}, false},
        {"far past every edge", {-100000, -100000, 100000, -100000, 0, 100000}, false},
        // Each covers a pixel centre at the edge of the rule: the one
        // centre just left of where the right edge crosses its row, the
        // lowest corner given first, corners in another order, the layer's
        // last column.
        {"one pixel centre", {0, 0, 2, 0, 0, 2}, true},
        {"a centre just inside the right edge", {0, 0, 0, 1, 1, 6}, true},
        {"the lowest corner first", {0, 10, 0, 0, 10, 0}, true},
        {"corners in another order", {0, 1, 0, 0, 1, 2}, true},
        {"the layer's last column", {319, 0, 321, 0, 321, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string call = "TRIANGLE(";
        for (int i = 0; i < 6; ++i) call += std::to_string(c.corners[i]) + (i < 5 ? ", " : ")");
        const std::vector<BatchVertex> v = firstFrame(call);
        BatchVertex given[3] = {};
        for (int i = 0; i < 3; ++i) {
            given[i].x = (float)c.corners[2 * i];
            given[i].y = (float)c.corners[2 * i + 1];
        }
        if (c.kept) {
            ASSERT_EQ(v.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(v[i].x, given[i].x) << i;
                EXPECT_EQ(v[i].y, given[i].y) << i;
            }
            continue;
        }
        ASSERT_GE(v.size(), 3u);
        ASSERT_LE(v.size(), 15u) << "a triangle cut by four edges is at most five";
        ASSERT_EQ(v.size() % 3, 0u);
        long long pixels = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_GE(v[i].x, -320.0f);
            EXPECT_LE(v[i].x, 640.0f);
            EXPECT_GE(v[i].y, -480.0f);
            EXPECT_LE(v[i].y, 960.0f);
        }
        for (size_t i = 0; i + 3 <= v.size(); i += 3) pixels += floods::pixelsInside(&v[i]);
        EXPECT_EQ(pixels, floods::pixelsInside(given));
    }
    // Nothing: no area, near and far; a pixel's corner, and halves of
    // pixels, with no centre inside (a centre on the right edge is out);
    // below the layer.
    for (const char* nothing :
         {"TRIANGLE(10, 10, 300, 300, 100, 100)", "TRIANGLE(-1e6, -1e6, 1e6, 1e6, 0, 0)",
          "TRIANGLE(0, 0, 1, 0, 0, 1)", "TRIANGLE(0, 0, 0, 1, 1, 1)", "TRIANGLE(0, 1, 0, 2, 2, 0)",
          "TRIANGLE(-10, 500, 400, 500, 100, 900)"}) {
        EXPECT_TRUE(firstFrame(nothing).empty()) << nothing;
    }
}

// The line that says draws are dropped is charged to the app's output like
// its own lines: an app that leaves room for the line alone, then over-draws,
// has its next line dropped.
TEST_F(ScriptDrawCost, TheDroppingLineIsChargedToTheAppsOutput) {
    const size_t room = SCRIPT_OUTPUT_BURST_BYTES - DROPPING_DRAWS.size();
    const size_t lines = room / 1024;
    const size_t last = room - lines * 1024;  // its line end included
    launch("if pulse == 1 then\n"
           "for i = 1, " + std::to_string(lines) + " do print(string.rep('p', 1023)) end\n"
           "print(string.rep('q', " + std::to_string(last - 1) + "))\n"
           "for i = 1, 31 do CLEAR() end\n"
           "print('after')\n"
           "end");
    h->markOutput();
    frame();
    const std::string out = h->outputSinceMark();
    EXPECT_NE(out.find(std::string(last - 1, 'q') + "\n"), std::string::npos) << "the room was not left";
    EXPECT_NE(out.find(DROPPING_DRAWS), std::string::npos);
    EXPECT_EQ(out.find("after\n"), std::string::npos) << "the dropping line was not charged";
}

// A marker drawn first (the three columns at the left), draws up to the
// allowance (the rest of the area), then a clear in another colour that
// crosses it: the frame shows the marker and the draws that fitted, never
// the clear, and so does the next frame; a button drawn after the crossing
// is dropped but its tap lands.
TEST_F(ScriptDrawCost, WhatWasDrawnBeforeTheAllowanceWasCrossedStaysInThatFrame) {
    const double rectangle =
        2 * (VANTU_DRAW_TRIANGLE_UNITS + VANTU_DRAW_EDGE_UNITS * (290 + 450)) + 290 * 450;
    const double marker = 2 * (VANTU_DRAW_TRIANGLE_UNITS + VANTU_DRAW_EDGE_UNITS * 480) + 30 * 450;
    const int fitting = (int)std::floor((ALLOWANCE - marker) / rectangle);
    ASSERT_GT(marker + fitting * rectangle + CLEAR_COST, ALLOWANCE) << "the clear would fit";
    _GLOBAL_1 = 0;
    launch("COLOR(0, 2) RECT(0, 0, 3, 45)\n"
           "COLOR(0, 4) for i = 1, " + std::to_string(fitting) + " do RECT(3, 0, 29, 45) end\n"
           "COLOR(0, 5) CLEAR()\n"
           "COLOR(0, 2) if BUTTON(0, 30, 5, 5, 'T') then VANTUSET('MISC0', 7) end");
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f == 0 ? "the frame that crossed" : "the next frame");
        h->markOutput();
        frame();
        EXPECT_NE(h->outputSinceMark().find(DROPPING_DRAWS), std::string::npos);
        EXPECT_EQ(cellColours(*h, 1, 1), "2");
        EXPECT_EQ(cellColours(*h, 20, 20), "4");
        for (int row = 0; row < 45; ++row)
            for (int col = 0; col < 32; ++col)
                ASSERT_EQ(cellColours(*h, col, row).find('5'), std::string::npos)
                    << "the dropped clear shows at " << col << ", " << row;
    }
    ostest::tapCell(*h, 2, 32);
    EXPECT_EQ(_GLOBAL_1, 7) << "the tap on the dropped button did not land";
}

}  // namespace
