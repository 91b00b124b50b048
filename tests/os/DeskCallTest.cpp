// The operating system's call in the world, as it shows and sounds: its
// line typed letter by letter and centred, the face bobbing every sixth
// step while it types, and the typing voice (a stop for each typed space,
// a new pitch and a start for each typed letter on even steps).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "QuorlsSound.h"
#include "SoundIdsTyping.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/ScreenReader.h"
#include "obj_VANTUcall.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

struct SoundCall {
    std::string call;
    double id, value;
};
std::vector<SoundCall> soundCalls;
void listen(const char* call, double id, double value) { soundCalls.push_back({call, id, value}); }

class OsDeskCall : public inworld::GameSuite {
protected:
    void SetUp() override {
        inworld::clearWorldState();
        if (VANTUINSTANCE) VANTUINSTANCE->worldActive = 1;
        inworld::changeRoom(*h, 35, 0);
        h->tick(6);
    }
    void TearDown() override { ss_call_listener = nullptr; }
};

// Frame by frame through the first line, "      hi im vantu       ": the
// typed part only, centred on x 160 in 10-pixel cells from y 320; the face's top row at
// 48, or 38 while its frame is odd, the frame going on in each step that is a
// multiple of 6; and the voice as above, its pitch up to a tenth higher.
TEST_F(OsDeskCall, TypesItsLineCentredWithItsVoiceAndABobbingFace) {
    _GLOBAL_VANTU = true;
    _GLOBAL_COMPUTING = true;
    auto* call = static_cast<obj_VANTUcall*>(instance_create(0, 0, new obj_VANTUcall(__quorlsroom)));
    const std::string line = call->messageLines[0];
    ASSERT_EQ(line, "      hi im vantu       ");
    const int left = 160 - 5 * (int)line.size();
    const uint32_t black = 0xFF000000u;
    ss_call_listener = &listen;
    bool faceOdd = false;
    int plays = 0;
    double highest = 0;
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        soundCalls.clear();
        h->tick();
        const int steps = _GLOBAL_steps;
        const int typed = (int)call->typedPosition;
        ASSERT_EQ(call->lineIndex, 0);
        if (steps % 6 == 0) faceOdd = !faceOdd;

        int top = -1;
        for (int y = 20; y < 130 && top < 0; ++y)
            for (int x = 140; x < 186 && top < 0; ++x)
                if (h->pixel(x, y) == black) top = y;
        EXPECT_EQ(top, faceOdd ? 38 : 48);

        int first = -1, last = -1, textTop = -1;
        for (int y = 312; y < 340; ++y)
            for (int x = 0; x < 320; ++x)
                if (h->pixel(x, y) == black) {
                    if (first < 0 || x < first) first = x;
                    if (x > last) last = x;
                    if (textTop < 0) textTop = y;
                }
        int spaces = 0, letters = 0, lastLetter = 0;
        for (int j = 1; j <= typed; ++j) {
            if (line[j - 1] == ' ') {
                ++spaces;
            } else {
                ++letters;
                lastLetter = j;
            }
        }
        if (lastLetter == 0) {
            EXPECT_EQ(last, -1);
        } else {
            EXPECT_EQ(first, left + 61);  // "h", the seventh character
            EXPECT_EQ(textTop, 321);  // the line at y 320
            EXPECT_GE(last, left + 10 * (lastLetter - 1));
            EXPECT_LT(last, left + 10 * lastLetter);
        }

        int stops = 0, pitches = 0, started = 0;
        for (const SoundCall& c : soundCalls) {
            if (c.id != _GLOBAL_type) continue;
            if (c.call == std::string("stop")) ++stops;
            if (c.call == std::string("play")) ++started;
            if (c.call == std::string("pitch")) {
                ++pitches;
                EXPECT_GE(c.value, 1.0);
                EXPECT_LT(c.value, 1.1);
                highest = std::max(highest, c.value);
            }
        }
        EXPECT_EQ(stops, spaces);
        EXPECT_EQ(pitches, steps % 2 == 0 ? letters : 0);
        if (steps % 2 != 0) {
            EXPECT_EQ(started, 0);
        }
        plays += started;
    }
    EXPECT_GT(plays, 0);
    EXPECT_GT(highest, 1.05);
    call->instance_destroy();
    h->tick();
}

// The message as the screen shows it, line after line: each of the five in
// the letters font (which leaves the apostrophe an empty cell), white,
// centred on x 160 at y 320 as six spaces, the text and seven spaces, typing
// from its left without moving and standing whole before the next; then
// nothing.
TEST_F(OsDeskCall, ShowsItsFiveLinesOneAfterAnother) {
    const std::vector<std::string> message = {"hi im vantu", "you shouldn't be here",
                                              "i have lots of work to do", "for science mountain",
                                              "sorry"};
    _GLOBAL_VANTU = true;
    _GLOBAL_COMPUTING = true;
    auto* call =
        static_cast<obj_VANTUcall*>(instance_create(0, 0, new obj_VANTUcall(__quorlsroom)));
    std::vector<size_t> most(message.size(), 0);
    int frames = 0;  // those that show the message
    for (int i = 0; i < 400; ++i) {
        h->tick();
        if (call->lineIndex == 4 && call->shownLine.empty()) break;
        ++frames;
        const size_t line = (size_t)call->lineIndex;
        ASSERT_LT(line, message.size());
        const std::string framed = "      " + message[line] + "       ";
        std::string cells;
        for (char c : framed) cells += c >= 'a' && c <= 'z' ? c : ' ';
        const int left = 160 - ((int)framed.size() / 2) * 10;
        harness::Screen s = harness::Screen::capture(*h);
        harness::TextRun run =
            harness::readText(s, left, 320, (int)cells.size(), harness::Sheet::Font);
        // Typed from the left: the cells up to the last glyph as the line
        // has them, blanks after it. A framing blank off the frame or over
        // the room's patterned border reads as nothing.
        size_t shown = 0;
        for (size_t i = 0; i < run.text.size(); ++i)
            if (run.text[i] != ' ' && run.text[i] != harness::UNREAD) shown = i + 1;
        for (size_t i = 0; i < cells.size(); ++i) {
            const char want = i < shown ? cells[i] : ' ';
            const char got = run.text[i];
            ASSERT_TRUE(got == want || (want == ' ' && got == harness::UNREAD))
                << "line " << line << " at frame " << frames << ": \"" << run.text << "\" for \""
                << cells << "\"";
        }
        if (shown > 0) {
            EXPECT_EQ(run.ink(), 0xFFFFFFFFu) << "line " << line;
        }
        ASSERT_GE(shown, most[line]) << "line " << line << " at frame " << frames;
        most[line] = shown;
    }
    for (size_t line = 0; line < message.size(); ++line)
        EXPECT_EQ(most[line], 6 + message[line].size()) << "line " << line << " never stood whole";
    EXPECT_EQ(frames, 234) << "the five lines typed out";
    EXPECT_TRUE(
        harness::lineTexts(harness::Screen::capture(*h), {0, 300, 320, 40}, harness::Sheet::Font)
            .empty())
        << "nothing typed once the message is done";
    call->instance_destroy();
    h->tick();
}

}  // namespace
