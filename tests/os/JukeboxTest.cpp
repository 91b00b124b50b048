// The jukebox in the real program, stepped tick by tick: after every button
// the app area must match, pixel for pixel, the screen written out below
// cell by cell (the id's two large digits on the dark panel, the name and
// frequency centred under them, the nine buttons), its glyphs and colours
// taken from the atlas image, and the sound bank must hear exactly that
// button's calls. One program per process: the tests run in order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "VANTU.h"
#include "VANTUAPP_JUKEBOX.h"
#include "harness/CellPicture.h"
#include "harness/OsTestSupport.h"
#include "os/BigDigits.h"

namespace {

using ostest::tapCell;

struct ButtonAt {
    int col, row, w, h;
    const char* label;
};
enum { PLAY, STOP, LEFT, RIGHT, LEFT10, RIGHT10, LOWER, RESET, RAISE };
const ButtonAt BUTTONS[] = {{2, 17, 13, 5, "  PLAY"},     {17, 17, 13, 5, "  STOP"},
                            {2, 24, 13, 5, "    \x1B"},   {17, 24, 13, 5, "    \x1A"},
                            {2, 31, 13, 5, "  \x1B 10"},  {17, 31, 13, 5, "  10 \x1A"},
                            {2, 38, 5, 5, "-"},           {9, 38, 14, 5, "   RESET"},
                            {25, 38, 5, 5, "+"}};

// The names of the sounds the cases below visit, as the sound list gives
// their files.
std::string soundName(int id) {
    switch (id) {
        case 0: return "thwip";
        case 10: return "ope";
        case 11: return "wep";
        case 62: return "beeeeeeep";
        case 63: return "hhh";
        case 72: return "yum";
    }
    return "?";
}

// The screen the jukebox shows for sound `index` at `hz`: white, a dark
// panel (columns 6-25, rows 1-15) with the id in large yellow digits, the
// name on row 12 and "<hz> Hz" on row 14, each centred on column 16; white
// labels on green buttons with dark shadows.
cellpicture::Screen jukeboxScreen(int index, int hz) {
    using cellpicture::palette;
    cellpicture::Screen s(palette(15));
    s.fill(6, 1, 20, 15, palette(0));
    bigdigits::draw(s, 7, 1, index / 10, palette(14), palette(0));
    bigdigits::draw(s, 15, 1, index % 10, palette(14), palette(0));
    const std::string name = soundName(index);
    s.text(16 - (int)name.size() / 2, 12, name, palette(14), palette(0));
    const std::string frequency = std::to_string(hz) + " Hz";
    s.text(16 - (int)frequency.size() / 2, 14, frequency, palette(14), palette(0));
    for (const ButtonAt& b : BUTTONS)
        s.button(b.col, b.row, b.w, b.h, b.label, palette(10), palette(15));
    return s;
}

std::vector<std::string> heard;
void hear(const char* call, double id, double value) {
    const std::string what = call;
    if (what != "play" && what != "stop" && what != "pitch") return;
    char text[64];
    if (what == "pitch")
        std::snprintf(text, sizeof text, "pitch %g %.6f", id, value);
    else
        std::snprintf(text, sizeof text, "%s %g", call, id);
    heard.push_back(text);
}

class OsJukebox : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        ostest::launchToIdleDesktop(*h);
    }
    static void TearDownTestSuite() {
        ss_call_listener = nullptr;
        delete h;
        h = nullptr;
    }

    // The jukebox's next frame against its screen for `index` at `hz`.
    static std::string matchesPicture(int index, int hz = 44100) {
        h->tick();
        return jukeboxScreen(index, hz).differences(*h);
    }
    static void tap(int button) {
        const ButtonAt& b = BUTTONS[button];
        tapCell(*h, b.col + b.w / 2, b.row + b.h / 2);
    }

    static harness::Harness* h;
};

harness::Harness* OsJukebox::h = nullptr;

// The wrap at both ends for every step the buttons take, landing on the
// first and last ids too.
TEST_F(OsJukebox, StepsWrapOntoBothEnds) {
    struct Step {
        int from, delta, to;
    };
    for (Step s : {Step{1, -1, 0}, {10, -10, 0}, {9, -10, 72}, {0, -10, 63}, {71, 1, 72},
                   {62, 10, 72}, {63, 10, 0}, {72, 10, 9}, {36, 1, 37}, {36, -10, 26}})
        EXPECT_EQ(jukeboxStep(s.from, s.delta), s.to) << s.from << " " << s.delta;
}

TEST_F(OsJukebox, EveryButtonShowsAndSoundsWhatItShould) {
    h->tick();
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "JUKEBOX.VANTU"));
    auto* jukebox = dynamic_cast<VANTUAPP_JUKEBOX*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(jukebox, nullptr);
    ss_call_listener = &hear;
    EXPECT_EQ(matchesPicture(0), "") << "as opened";

    struct Case {
        int button;
        int index;                       // shown afterwards
        int hz;                          // its frequency line
        std::vector<std::string> calls;  // the bank hears, from the tap to the next frame
    };
    // The frequencies as the bank keeps them: a pitch of hz / 44100 in single
    // precision, read back times 44100 in single precision, and cut to whole
    // hertz on the screen (44100 x 0.9f reads 39690, then 35721; 44100 x
    // 1.1111112f reads 49000.004).
    const std::vector<Case> cases = {
        {LEFT10, 63, 44100, {}},
        {LEFT, 62, 44100, {}},
        {RIGHT10, 72, 44100, {}},
        {RIGHT, 0, 44100, {}},
        {RIGHT10, 10, 44100, {}},
        {RIGHT, 11, 44100, {}},
        {PLAY, 11, 44100, {"stop 0", "play 11"}},
        {LEFT, 10, 44100, {}},
        {PLAY, 10, 44100, {"stop 11", "play 10"}},
        {STOP, 10, 44100, {"stop 10"}},
        {LOWER, 10, 39690, {"pitch 10 0.900000"}},
        {LOWER, 10, 35721, {"pitch 10 0.810000"}},
        {RESET, 10, 44100, {"pitch 10 1.000000"}},
        {RAISE, 10, 49000, {"pitch 10 1.111111"}},
        {LEFT10, 0, 44100, {}},
        {STOP, 0, 44100, {"stop 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::string(BUTTONS[c.button].label) + " to " +
                     std::to_string(c.index));
        heard.clear();
        tap(c.button);
        EXPECT_EQ(jukebox->soundIndex, c.index);
        EXPECT_EQ(matchesPicture(c.index, c.hz), "");
        EXPECT_EQ(heard, c.calls);
    }
    EXPECT_EQ(jukebox->playingSound, 10);
    EXPECT_NEAR(ss_getfreq(10), 44100 / 0.9, 0.5);
    ss_call_listener = nullptr;

    tapCell(*h, 10, -2);
    tapCell(*h, 8, 23);  // force quit: YES
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_EQ(ss_getfreq(10), 44100);
}

}  // namespace
