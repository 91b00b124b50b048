// The story's objects inside the real program, frame by frame: speech line
// timings and skips, the end of a speech (flag, counter, save, room 2), the
// bare speech, the telephones by story counter with their ring and the call,
// a scientist's talk, letters, the word singers and the flowers, and the
// boats on a pier. One program per process: the tests share one harness and
// run in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Flower.h"
#include "Game.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Markers.h"
#include "ObjectFactory.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomNavigation.h"
#include "SoundIdsFlowers.h"
#include "SoundIdsNoise.h"
#include "SoundIdsRope.h"
#include "SoundIdsVoices.h"
#include "SoundList.h"
#include "StoryTexts.h"
#include "StoryWords.h"
#include "TileKindNumbers.h"
#include "TypedText.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/ProgressFile.h"
#include "harness/ScreenReader.h"
#include "obj_ENDSCIENTIST.h"
#include "obj_PIZZAA.h"
#include "obj_feedme.h"
#include "obj_ferry.h"
#include "obj_laflower.h"
#include "obj_letter.h"
#include "obj_pizzaBackground.h"
#include "obj_player.h"
#include "obj_sciencespeech.h"
#include "obj_sciencespeech1.h"
#include "obj_sciencespeech4.h"
#include "obj_scientist1.h"
#include "obj_scientist2.h"
#include "obj_scientistK.h"
#include "obj_scully.h"
#include "obj_shinyferry.h"
#include "obj_telephone.h"
#include "obj_telephoneagain.h"
#include "obj_telephonecall.h"
#include "obj_whatilike.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

using inworld::KIND_PROBE;
using inworld::Probe;

// Frames are read back only while one of these stands: the suite's other
// cases run without.
struct FramesOn {
    explicit FramesOn(harness::Harness& h) : h(h) { h.shell().setFrameCapture(true); }
    ~FramesOn() { h.shell().setFrameCapture(false); }
    harness::Harness& h;
};

// The suite enters the world without the launcher's INIT, so the window
// still clears white, and words drawn over the room stand on the sky and its
// tiles: the cases that read them put this black behind every entity (it
// draws first, after the tiles) for the time they read.
class Backdrop : public Entity {
public:
    explicit Backdrop(RoomScene* room) : Entity(room) {
        kind = KIND_PROBE + 1;
        depth = 1000;
    }
    void ev_draw() override { draw_rectangle_color(0, 0, 320, 480, 0xFF000000u); }
};

class StoryInWorld : public inworld::GameSuite {
protected:
    static void SetUpTestSuite() {
        startGame(withoutFrames());
        game->resume = 1;
        VANTUINSTANCE->worldActive = 1;
        VANTUINSTANCE->firstWorldEntry = 0;
        SCENE_IS_GAME = true;
    }
    void SetUp() override {
        ASSERT_FALSE(_GLOBAL_pause) << "a paused room holds no active objects";
        _GLOBAL_COMPUTING = false;
        _GLOBAL_PIZZASLEFT = 0;
        _GLOBAL_SCIENTIST1 = _GLOBAL_SCIENTIST2 = _GLOBAL_SCIENTIST3 = _GLOBAL_SCIENTIST4 = 0;
        _GLOBAL_ROOMS.clear();
        _GLOBAL_POSITIONS.clear();
    }

    // A fresh scene of `target` (a sentinel left in the old scene tells them apart).
    static void enterRoom(int target, int entry = 0) { inworld::changeRoom(*h, target, entry); }
    static int count(unsigned short kind) { return __quorlsroom->instance_number(kind); }
    static Entity* first(unsigned short kind) { return __quorlsroom->instance_nearest(0, 0, kind); }
    // The texts of letters that appear during `steps` steps, in order, as
    // the frame shows them at each letter's place (the first frame in which
    // every cell of it reads; "<unread>" when none does); with `seen`, also
    // the step counter their makers saw.
    // `beforeStep` runs before each step (a test's own hand on the speaker).
    static std::vector<std::string> lettersDuring(int steps, std::vector<int>* seen = nullptr,
                                                  const std::function<void(int)>& beforeStep = {}) {
        FramesOn frames(*h);
        RoomScene* const scene = __quorlsroom;
        Entity* backdrop = instance_create(0, 0, new Backdrop(scene));
        std::vector<std::string> texts;
        std::map<Entity*, size_t> unread;  // letters not yet read, by their index in texts
        std::set<Entity*> young;
        for (int i = 0; i < steps; ++i) {
            const int counter = _GLOBAL_steps;
            if (beforeStep) beforeStep(i);
            h->tick();
            const harness::Screen screen = harness::Screen::capture(*h);
            std::set<Entity*> now;
            for (Entity* e = __quorlsroom->head; e; e = e->next) {
                if (e->kind != KIND_LETTER || e->destroyed) continue;
                auto* l = static_cast<obj_letter*>(e);
                if (l->life >= 29) {
                    now.insert(e);
                    if (!young.count(e)) {
                        unread[e] = texts.size();
                        texts.push_back("<unread>");
                        if (seen) seen->push_back(counter);
                    }
                }
                auto waiting = unread.find(e);
                if (waiting == unread.end()) continue;
                // Drawn from (x - 5, y), the pen at whole pixels.
                const harness::TextRun run =
                    harness::readText(screen, static_cast<int>(l->x - 5), static_cast<int>(l->y),
                                      static_cast<int>(l->letterText.size()));
                if (!run.allMatched() || (run.ink() != 0 && run.ink() != 0xFFFFFFFFu)) continue;
                texts[waiting->second] = run.text;
                unread.erase(waiting);
            }
            young = now;
        }
        if (__quorlsroom == scene) backdrop->instance_destroy();  // else gone with its room
        return texts;
    }
    std::string progressFile() const { return h->gameFolder() + "/readme.ini"; }
};

TEST(StoryCounter, EachSpeechMovesItOnFromFiveOrMore) {
    const struct {
        int before, after;
    } cases[] = {
        {5, 1}, {1000, 1}, {MARKER_STORY_END, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 4}, {0, 0}, {-1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(story_counter_after_speech(c.before), c.after) << c.before;
}

// The typed reveal of the speeches, the call and the consoles: the six
// leading spaces count as revealed, so the first text character shows in the
// second draw and each further one two draws later; unrevealed characters
// stand as spaces and a "#" stands from the start; the typing lands exactly
// on the line's length.
TEST(TypedReveal, ShowsACharacterEveryTwoDrawsWithoutMovingTheLayout) {
    const std::string line = "      ab#c      ";
    const struct {
        int draw;
        const char* shown;
        int revealed;  // characters handed on, the six spaces included
        float typed;
    } draws[] = {
        // clang-format off
        {1, "        #       ", 6, 6.5f},  {2, "      a #       ", 7, 7.0f},
        {3, "      a #       ", 7, 7.5f},  {4, "      ab#       ", 8, 8.0f},
        {8, "      ab#c      ", 9, 10.0f}, {20, "      ab#c      ", 15, 16.0f},
        {21, "      ab#c      ", 15, 16.0f},
        // clang-format on
    };
    float typed = 6.0f;
    int draw = 0;
    for (const auto& d : draws) {
        std::string shown;
        int revealed = 0;
        while (draw < d.draw) {
            ++draw;
            revealed = 0;
            shown = typed_reveal(line, typed, 0.5f, [&](char) { ++revealed; });
        }
        EXPECT_EQ(shown, d.shown) << "draw " << d.draw;
        EXPECT_EQ(revealed, d.revealed) << "draw " << d.draw;
        EXPECT_EQ(typed, d.typed) << "draw " << d.draw;
    }
}

TEST(StoryTexts, KeepTheFramesOfTheirSpeeches) {
    auto drawable = [](const std::string& t) {
        for (char c : t)
            if (!(c == ' ' || c == '=' || c == '?' || (c >= 'a' && c <= 'z'))) return false;
        return true;
    };
    const size_t counts[4] = {7, 7, 7, 12};
    const char* fixed[4] = {
        "did you know=", "i am surprised=", "lets keep going=", "safest travels"};
    for (int n = 1; n <= 4; ++n) {
        const std::vector<std::string>& t = speech_text(n).texts;
        ASSERT_EQ(t.size(), counts[n - 1]);
        EXPECT_NE(std::find(t.begin(), t.end(), fixed[n - 1]), t.end()) << n;
        for (size_t i = 0; i < t.size(); ++i) {
            const bool marked = !t[i].empty() && t[i].back() == '=';
            const size_t k = t[i].size() - (marked ? 1 : 0);
            EXPECT_TRUE(k >= 1 && k <= 28 && drawable(t[i])) << t[i];
            EXPECT_EQ(marked, n < 4 || i < 5) << t[i];
            EXPECT_EQ(t[i].find('='), marked ? k : std::string::npos) << t[i];
        }
        EXPECT_EQ(t, storywords::SPEECHES[n - 1]) << "speech " << n << " as the script has it";
    }
    const std::vector<std::string>& poem = poem_text().texts;
    ASSERT_EQ(poem.size(), 8u);
    EXPECT_EQ(poem, storywords::POEM);
    EXPECT_EQ(poem.back(), "?");
    for (const std::string& line : poem)
        EXPECT_TRUE(drawable(line) && line.find('=') == std::string::npos);

    ASSERT_EQ(call_texts().size(), 5u);
    EXPECT_EQ(call_texts(), storywords::CALL);
    EXPECT_NE(std::find(call_texts().begin(), call_texts().end(), "thanks bye"),
              call_texts().end());
    for (const std::string& t : call_texts()) {
        EXPECT_TRUE(t.size() >= 10 && t.size() <= 21) << t;
        EXPECT_TRUE(drawable(t) && t.find_first_of("=?") == std::string::npos) << t;
    }

    const std::vector<std::string>& words = sung_word_lines();
    ASSERT_EQ(words.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const size_t lead = i == 7 ? 6 : 7;
        EXPECT_EQ(words[i].find_first_not_of(' '), lead) << i;
        EXPECT_EQ(words[i].size() - 1 - words[i].find_last_not_of(' '), 7u) << i;
    }
    EXPECT_EQ(words[0], "       i       ");
    EXPECT_EQ(std::string(TITLE_LINE), "       quorls       ");
    const std::string year = year_block();
    ASSERT_EQ(year.size(), 1u + 7 + 15 + 6);
    EXPECT_EQ(year.substr(0, 8), "#       ");
    EXPECT_EQ(year.substr(8, 15).find_first_not_of("abcdefghijklmnopqrstuvwxyz"),
              std::string::npos);
    EXPECT_EQ(credit_block(1).substr(0, 16), "##       game by");
    EXPECT_EQ(credit_block(2).substr(0, 24), "###       special thanks");
    EXPECT_EQ(credit_block(3).substr(0, 27), "###       enhanced editions");
}

// Speech 4 holds lines with and without "=": each stays 2(k + 7) or
// 2(k + 6) steps; a skip leaves 14; ACTION skips only from the sixth step
// and only once per press.
TEST_F(StoryInWorld, SpeechLinesTypeOutInTheirTimesAndSkipByTheRules) {
    enterRoom(40);
    _GLOBAL_COMPUTING = true;
    auto* s = static_cast<obj_sciencespeech*>(
        instance_create(160, 400, new obj_sciencespeech4(__quorlsroom)));
    ASSERT_EQ(s->lineCount, 12);
    EXPECT_EQ(s->currentLine, "      so here we are=      ");
    const std::vector<std::string>& texts = storywords::SPEECHES[3];
    while (s->lineIndex == 0) h->tick();
    for (int line = 1; line < 7; ++line) {
        ASSERT_EQ(s->lineIndex, line);
        const bool marked = texts[line].back() == '=';
        const int k = static_cast<int>(texts[line].size()) - (marked ? 1 : 0);
        int steps = 0;
        while (s->lineIndex == line && steps < 200) {
            h->tick();
            ++steps;
        }
        EXPECT_EQ(steps, 2 * (k + (marked ? 7 : 6))) << texts[line];
    }
    // Line 7: held ACTION from its first step skips once; line 8 needs a new press.
    ASSERT_EQ(s->lineIndex, 7);
    h->pressKey(KEY_A);
    int steps = 0;
    while (s->lineIndex == 7 && steps < 200) {
        h->tick();
        ++steps;
    }
    EXPECT_EQ(steps, 1 + 14) << "the press skips in the step it goes down";
    steps = 0;
    while (s->lineIndex == 8 && steps < 200) {
        h->tick();
        ++steps;
    }
    h->releaseKey(KEY_A);
    EXPECT_EQ(steps, 2 * (static_cast<int>(texts[8].size()) + 6))
        << "holding the key skips no further line";
    EXPECT_EQ(room, 40);
}

// Every line of the four speeches and of the poem as the screen shows it:
// white on the black, centred on x = 160 at y = 300, typing from its left
// a character at a time without moving, and at last whole.
TEST_F(StoryInWorld, EveryLineOfTheSpeechesAndThePoemReadsAsItTypes) {
    using storywords::SPEECHES;
    const struct {
        unsigned short kind;
        const std::vector<std::string>& lines;
    } speeches[] = {
        {KIND_SCIENCESPEECH1, SPEECHES[0]},   {KIND_SCIENCESPEECH2, SPEECHES[1]},
        {KIND_SCIENCESPEECH3, SPEECHES[2]},   {KIND_SCIENCESPEECH4, SPEECHES[3]},
        {KIND_PIZZASPEECH, storywords::POEM},
    };
    FramesOn frames(*h);
    for (const auto& c : speeches) {
        enterRoom(40);
        _GLOBAL_COMPUTING = true;
        auto* s = static_cast<obj_sciencespeech*>(
            instance_create(160, 400, createObjectOfKind(c.kind, __quorlsroom)));
        std::vector<size_t> most(c.lines.size(), 0);  // cells shown of each line, at most
        size_t lastGlyphs = 0;
        for (int i = 0; i < 3000; ++i) {
            h->tick();
            if (s->destroyed) break;
            const size_t line = static_cast<size_t>(s->lineIndex);
            ASSERT_LT(line, c.lines.size());
            const storywords::Row row =
                storywords::centredRows(storywords::framed(c.lines[line]), 160, 300)[0];
            const harness::TextRun run = storywords::readRow(harness::Screen::capture(*h), row);
            size_t shown = 0;
            ASSERT_TRUE(storywords::typedPrefix(run.text, row.cells, &shown))
                << "kind " << c.kind << " line " << line << ": \"" << run.text << "\" for \""
                << row.cells << "\"";
            const size_t glyphs = std::count_if(run.text.begin(), run.text.end(), [](char ch) {
                return ch != ' ' && ch != harness::UNREAD;
            });
            ASSERT_GE(shown, most[line]) << "kind " << c.kind << " line " << line;
            ASSERT_LE(glyphs, most[line] == 0 ? 1 : lastGlyphs + 1) << "a character at a time";
            lastGlyphs = glyphs;
            if (shown > 0) {
                EXPECT_EQ(run.ink(), 0xFFFFFFFFu);
            }
            for (const harness::Cell& cell : run.cells) {
                if (cell.matched) {
                    EXPECT_EQ(cell.bg, 0xFF000000u) << "on the black";
                }
            }
            most[line] = shown;
        }
        ASSERT_TRUE(s->destroyed) << "kind " << c.kind << " never ended";
        for (size_t line = 0; line < c.lines.size(); ++line)
            EXPECT_EQ(most[line], storywords::framed(c.lines[line]).find_last_not_of(' ') + 1)
                << "kind " << c.kind << " line " << line << " never stood whole";
    }
    _GLOBAL_COMPUTING = false;
}

// A skip jumps to seven characters before the line's end, also from eight
// before it; the speech skips on a press, the call while a key is held.
TEST_F(StoryInWorld, ASkipFromEightCharactersBeforeTheEndStillJumps) {
    enterRoom(40);
    auto* s = static_cast<obj_sciencespeech*>(
        instance_create(160, 400, new obj_sciencespeech1(__quorlsroom)));
    h->tick(6);  // past the cooldown
    const float n = static_cast<float>(s->currentLine.size());
    s->typed = n - 8;
    h->pressKey(KEY_A);
    h->tick();
    h->releaseKey(KEY_A);
    EXPECT_EQ(s->typed, n - 7 + 0.5f) << "the speech";
    s->instance_destroy();
    h->tick();

    auto* call = static_cast<obj_telephonecall*>(
        instance_create(160, 400, new obj_telephonecall(__quorlsroom)));
    h->tick(6);
    const float m = static_cast<float>(call->currentLine.size());
    call->typed = m - 8;
    h->pressKey(KEY_LEFT);
    h->tick();
    h->releaseKey(KEY_LEFT);
    EXPECT_EQ(call->typed, m - 7 + 0.5f) << "the call";
    call->instance_destroy();
    _GLOBAL_COMPUTING = false;
    h->tick();
}

TEST_F(StoryInWorld, ActionInTheFirstFiveStepsSkipsNothing) {
    enterRoom(40);
    auto* s = static_cast<obj_sciencespeech*>(
        instance_create(160, 400, new obj_sciencespeech1(__quorlsroom)));
    const float n = static_cast<float>(s->currentLine.size());
    h->tick();                     // step 1
    for (int i = 0; i < 2; ++i) {  // presses in steps 2 and 4
        h->pressKey(KEY_A);
        h->tick();
        h->releaseKey(KEY_A);
        h->tick();
    }
    EXPECT_EQ(s->typed, 6.0f + 5 * 0.5f) << "presses in the cooldown skip nothing";
    h->pressKey(KEY_A);
    h->tick();  // step 6
    h->releaseKey(KEY_A);
    EXPECT_EQ(s->typed, n - 7 + 0.5f) << "the sixth step skips; its draw reveals on";
    h->tick();
    s->instance_destroy();
    h->tick();
}

// The end of a scientist's speech: flag, counter, save, room 2 at entry 0,
// its scientist released; the progress file already holds flag and counter.
TEST_F(StoryInWorld, TheEndOfASpeechStoresFlagAndCounterSavesAndGoesToRoom2) {
    enterRoom(20);
    auto* scientist = static_cast<obj_scientist1*>(first(KIND_SCIENTIST1));
    ASSERT_NE(scientist, nullptr);
    _GLOBAL_PIZZASLEFT = 5;
    scientist->activated = 1;
    _GLOBAL_COMPUTING = true;
    h->tick();
    auto* s = static_cast<obj_sciencespeech*>(first(KIND_SCIENCESPEECH1));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, 160.0f);
    EXPECT_EQ(s->y, 400.0f);
    EXPECT_EQ(scientist->depth, -11);
    EXPECT_EQ(scientist->hspeed, -0.5f) << "pulled left and up towards (160, 240)";
    EXPECT_EQ(scientist->vspeed, -0.5f);
    EXPECT_EQ(scientist->x, 199.5f);
    EXPECT_EQ(scientist->y, 443.5f);
    for (int i = 0; i < 2000 && game->nextRoom != 2; ++i) {
        if (i % 20 == 10)
            inworld::press(*h, KEY_A);
        else
            h->tick();
        ASSERT_TRUE(_GLOBAL_COMPUTING || game->nextRoom == 2) << "held still while it talks";
    }
    ASSERT_EQ(game->nextRoom, 2);
    EXPECT_EQ(game->entryPosition, 0);
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    EXPECT_EQ(scientist->activated, 0);
    EXPECT_EQ(_GLOBAL_SCIENTIST1, progressfile::scientistMarker(1));
    EXPECT_EQ(_GLOBAL_PIZZASLEFT, 1);
    const std::string saved = h->readFile("readme.ini");
    EXPECT_NE(saved.find(progressfile::line(0, progressfile::scientistMarker(1))),
              std::string::npos);
    EXPECT_NE(saved.find(progressfile::line(progressfile::STORY, 1)), std::string::npos);
    h->tick(2);
    EXPECT_EQ(room, 2);

    // Heard: on the next visit it is gone, and its singer stands there.
    enterRoom(20);
    EXPECT_EQ(count(KIND_SCIENTIST1), 0);
    EXPECT_EQ(count(KIND_FEEDME), 1);
}

// A talking scientist is pulled towards (160, 240) by half a pixel a step
// on each axis from 20 pixels away and by a tenth nearer in.
TEST_F(StoryInWorld, TheTalkingPullWeakensInsideTwentyPixels) {
    _GLOBAL_SCIENTIST4 = MARKER_SCIENTIST4;
    enterRoom(2);
    auto* scientist = static_cast<obj_ENDSCIENTIST*>(first(KIND_ENDSCIENTIST));
    ASSERT_NE(scientist, nullptr);
    const struct {
        float x, y;
        float hspeed, vspeed;
    } cases[] = {
        {160, 260, 0.5f, -0.5f},
        {160, 259, 0.1f, -0.1f},
        {180, 240, -0.5f, 0.5f},
        {179, 240, -0.1f, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        scientist->talking = 1;
        scientist->x = c.x;
        scientist->y = c.y;
        scientist->hspeed = scientist->vspeed = 0.0f;
        h->tick();
        EXPECT_FLOAT_EQ(scientist->hspeed, c.hspeed);
        EXPECT_FLOAT_EQ(scientist->vspeed, c.vspeed);
    }
}

TEST_F(StoryInWorld, ABareSpeechLeavesWithoutItsEnd) {
    enterRoom(40);
    _GLOBAL_PIZZASLEFT = 5;
    Entity* bare = instance_create(160, 400, createObjectOfKind(KIND_SCIENCESPEECH, __quorlsroom));
    std::remove(progressFile().c_str());
    h->tick();
    EXPECT_TRUE(bare->destroyed);
    h->tick(2);
    EXPECT_EQ(room, 40);
    EXPECT_EQ(_GLOBAL_PIZZASLEFT, 5);
    EXPECT_FALSE(h->readFile("readme.ini").size()) << "nothing saved";

    obj_sciencespeech full(__quorlsroom);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(full.speech_add("      x      "));
    EXPECT_FALSE(full.speech_add("      y      ")) << "a 17th line is refused";
    EXPECT_EQ(full.lineCount, 16);
}

// The scientists' speeches and the poem log "CLAM" as they are built; the
// bare speech and the final one log nothing.
TEST_F(StoryInWorld, TheSpeechesAndThePoemLogClamWhenBuilt) {
    const struct {
        unsigned short kind;
        int clams;
    } speeches[] = {
        {KIND_SCIENCESPEECH, 0},      {KIND_SCIENCESPEECH1, 1}, {KIND_SCIENCESPEECH2, 1},
        {KIND_SCIENCESPEECH3, 1},     {KIND_SCIENCESPEECH4, 1}, {KIND_PIZZASPEECH, 1},
        {KIND_FINALSCIENCESPEECH, 0},
    };
    for (const auto& c : speeches) {
        enterRoom(40);
        fflush(stdout);
        h->markOutput();
        Entity* speech = instance_create(160, 400, createObjectOfKind(c.kind, __quorlsroom));
        fflush(stdout);
        const std::string log = h->outputSinceMark();
        int clams = 0;
        for (size_t at = log.find("CLAM\n"); at != std::string::npos;
             at = log.find("CLAM\n", at + 1))
            ++clams;
        EXPECT_EQ(clams, c.clams) << "kind " << c.kind << " logged:\n" << log;
        speech->instance_destroy();
        h->tick();
    }
    _GLOBAL_COMPUTING = false;
}

TEST_F(StoryInWorld, TheTelephoneOfTheStoryCounterRings) {
    const struct {
        int counter;
        int first, again;
    } cases[] = {
        {0, 1, 0}, {-1, 1, 0}, {5, 1, 0}, {MARKER_STORY_END, 1, 0},
        {1, 0, 1}, {2, 0, 1},  {3, 0, 1}, {4, 0, 0},
    };
    for (const auto& c : cases) {
        _GLOBAL_PIZZASLEFT = c.counter;
        enterRoom(2);
        EXPECT_EQ(count(KIND_TELEPHONE), c.first) << c.counter;
        EXPECT_EQ(count(KIND_TELEPHONEAGAIN), c.again) << c.counter;
    }

    // The first telephone: silent for 44 steps, ringing from the 45th, its
    // letters in order from the third multiple of 12 of the phase.
    _GLOBAL_PIZZASLEFT = 0;
    enterRoom(2);
    auto* phone = static_cast<obj_telephone*>(first(KIND_TELEPHONE));
    ASSERT_NE(phone, nullptr);
    int steps = 45 - phone->phaseTimer;
    while (phone->phaseTimer > 1) {
        h->tick();
        ++steps;
        EXPECT_EQ(phone->ringing, 0);
    }
    EXPECT_EQ(steps, 44) << "silent for 44 steps";
    h->tick();
    EXPECT_EQ(phone->ringing, 1);
    EXPECT_EQ(phone->phaseTimer, 90);
    std::vector<std::string> letters = lettersDuring(90);
    ASSERT_GE(letters.size(), 5u);
    const std::vector<std::string> expected = {"\x1B", "\x1A", " ", "A", "K"};
    EXPECT_EQ(std::vector<std::string>(letters.begin(), letters.begin() + 5), expected);
    EXPECT_EQ(phone->ringing, 0);
    EXPECT_EQ(phone->letterIndex, -3);
    EXPECT_GT(ss_getfreq(_GLOBAL_ooh), _GLOBAL_oohFreq * 1.1 - 1)
        << "the ring sounds above its base";
}

// The telephone again rings in beats of 12 steps: its count rises from -2
// to 4 and goes back to -2, and the frame alternates every 6 steps in the
// five beats from 0 to 4 and holds in the other two.
TEST_F(StoryInWorld, TheTelephoneAgainAlternatesItsFrameForFiveBeatsOfSeven) {
    _GLOBAL_PIZZASLEFT = 2;
    enterRoom(2);
    auto* phone = static_cast<obj_telephoneagain*>(first(KIND_TELEPHONEAGAIN));
    ASSERT_NE(phone, nullptr);
    // Ringing, with the phase far from its end.
    phone->ringing = 1;
    phone->phaseTimer = 1000;
    while (_GLOBAL_steps % 12 != 11) h->tick();  // the next step is a beat
    // Set after the wait, which may itself pass a beat.
    phone->letterIndex = -2;
    phone->image_index = 0;
    std::vector<int> beats;
    std::map<int, int> flips;  // frame changes in the steps that began at each count
    for (int i = 0; i < 14 * 12; ++i) {
        const int before = phone->letterIndex;
        const int frame = static_cast<int>(phone->image_index);
        h->tick();
        if (phone->letterIndex != before) beats.push_back(phone->letterIndex);
        if (static_cast<int>(phone->image_index) != frame) ++flips[before];
    }
    const std::vector<int> expected = {-1, 0, 1, 2, 3, 4, -2, -1, 0, 1, 2, 3, 4, -2};
    EXPECT_EQ(beats, expected);
    const std::map<int, int> expectedFlips = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    EXPECT_EQ(flips, expectedFlips) << "two changes a beat, in two beats of each count from 0 to 4";
}

// The step that ends a ring puts the handset down at once, whatever frame
// the ring left it on.
TEST_F(StoryInWorld, TheStepThatEndsARingShowsTheRestFrame) {
    enterRoom(2);
    auto* phone = static_cast<obj_telephone*>(first(KIND_TELEPHONE));
    ASSERT_NE(phone, nullptr);
    phone->ringing = 1;
    phone->phaseTimer = 1;
    phone->letterIndex = 2;
    phone->image_index = 1;
    h->tick();
    EXPECT_EQ(phone->ringing, 0);
    EXPECT_EQ(phone->image_index, 0.0f);
    EXPECT_EQ(phone->letterIndex, -3);
}

TEST_F(StoryInWorld, AnsweringPlaysTheCallWhichSilencesThePhones) {
    _GLOBAL_PIZZASLEFT = 2;
    enterRoom(2);
    auto* phone = static_cast<obj_telephoneagain*>(first(KIND_TELEPHONEAGAIN));
    ASSERT_NE(phone, nullptr);
    auto* p = static_cast<obj_player*>(game->player);
    ASSERT_NE(p, nullptr);
    h->tick(10);
    h->pressKey(KEY_LEFT);
    for (int i = 0; i < 200 && !p->touching(KIND_TELEPHONEAGAIN); ++i) h->tick();
    h->releaseKey(KEY_LEFT);
    h->tick();
    ASSERT_TRUE(p->touching(KIND_TELEPHONEAGAIN));
    inworld::press(*h, KEY_A);
    EXPECT_TRUE(_GLOBAL_COMPUTING);
    EXPECT_EQ(phone->activated, 1);
    h->tick();
    auto* call = static_cast<obj_telephonecall*>(first(KIND_TELEPHONECALL));
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->lineCount, 5);
    EXPECT_EQ(call->currentLine, storywords::framed(storywords::CALL[0] + "="));
    // Any key held hurries every line after the cooldown. Each line stands
    // over the room, white, centred on x = 160 at y = 320.
    const float heldX = p->x;
    h->pressKey(KEY_LEFT);
    int steps = 0;
    std::vector<size_t> most(storywords::CALL.size(), 0);
    {
        FramesOn frames(*h);
        instance_create(0, 0, new Backdrop(__quorlsroom));
        while (!call->destroyed && steps < 1000) {
            h->tick();
            ++steps;
            if (call->destroyed) break;
            const size_t line = static_cast<size_t>(call->lineIndex);
            ASSERT_LT(line, most.size());
            const storywords::Row row = storywords::centredRows(
                storywords::framed(storywords::CALL[line] + "="), 160, 320)[0];
            const harness::TextRun run = storywords::readRow(harness::Screen::capture(*h), row);
            size_t shown = 0;
            if (!storywords::typedPrefix(run.text, row.cells, &shown)) {
                ADD_FAILURE() << "line " << line << ": \"" << run.text << "\" for \"" << row.cells
                              << "\"";
                break;  // the key still goes up below
            }
            if (shown > 0) {
                EXPECT_EQ(run.ink(), 0xFFFFFFFFu);
            }
            most[line] = std::max(most[line], shown);
        }
    }
    h->releaseKey(KEY_LEFT);
    for (size_t line = 0; line < most.size(); ++line)
        EXPECT_EQ(most[line], 6 + storywords::CALL[line].size() + 1)
            << "line " << line << " never stood whole";
    EXPECT_EQ(p->x, heldX) << "held still through the call";
    EXPECT_LT(steps, 5 * 16 + 10) << "every line skipped to its last seven characters";
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    EXPECT_EQ(phone->activated, 0);
    EXPECT_EQ(phone->letterIndex, -2);
    EXPECT_EQ(phone->ringing, 0);
    EXPECT_EQ(phone->phaseTimer, 90) << "90 steps of silence from here";
    EXPECT_EQ(room, 2) << "the call changes no room";
    EXPECT_EQ(_GLOBAL_PIZZASLEFT, 2);
}

TEST_F(StoryInWorld, ALetterMovesThirtyStepsAndGoesOnItsThirtyFirst) {
    enterRoom(40);
    obj_letter* l = letter_create(100, 100, "Q", {90});
    h->tick(30);
    EXPECT_FALSE(l->destroyed);
    EXPECT_EQ(l->life, 0);
    EXPECT_NEAR(l->y, 70.0f, 1e-3);
    EXPECT_NEAR(l->x, 100.0f, 1e-3);
    h->tick();
    EXPECT_TRUE(l->destroyed);
}

// Each single-letter emitter streams its capital upwards, one letter on
// every step whose counter is a multiple of 6 and on no other, at 80, 90
// or 100 degrees.
TEST_F(StoryInWorld, EachLetterEmitterStreamsItsLetterEverySixSteps) {
    const struct {
        unsigned short kind;
        const char* letter;
    } emitters[] = {
        {KIND_Q, "Q"}, {KIND_U, "U"}, {KIND_O, "O"}, {KIND_R, "R"},
        {KIND_L, "L"}, {KIND_S, "S"}, {KIND_K, "K"},
    };
    const double pi = 3.141592653589793;
    std::set<int> angles;
    for (const auto& c : emitters) {
        enterRoom(40);
        Entity* emitter = instance_create(100, 200, createObjectOfKind(c.kind, __quorlsroom));
        std::vector<int> seen;
        // Moved along between letters, so that none is drawn over the last.
        const std::vector<std::string> letters =
            lettersDuring(36, &seen, [&](int i) { emitter->x = 40.0f + 40 * (i / 6); });
        EXPECT_EQ(letters, std::vector<std::string>(6, c.letter)) << c.letter;
        for (int counter : seen) EXPECT_EQ(counter % 6, 0) << c.letter << " at " << counter;
        for (Entity* e = __quorlsroom->head; e; e = e->next) {
            if (e->kind != KIND_LETTER || e->destroyed) continue;
            auto* l = static_cast<obj_letter*>(e);
            int angle = 0;
            for (int a : {80, 90, 100})
                if (l->hspeed == static_cast<float>(std::cos(a * pi / 180)) &&
                    l->vspeed == static_cast<float>(-std::sin(a * pi / 180)))
                    angle = a;
            EXPECT_NE(angle, 0) << c.letter << " drifts at " << l->hspeed << ", " << l->vspeed;
            angles.insert(angle);
        }
        emitter->instance_destroy();
    }
    EXPECT_EQ(angles, (std::set<int>{80, 90, 100})) << "every angle of the three comes up";
}

// An idle scientist rests 44 steps, then sings P I Z Z A and a smile, one
// part every 8 steps, the first on the fifth tick of the phase.
TEST_F(StoryInWorld, AnIdleScientistSingsPizza) {
    enterRoom(24);
    auto* scientist = static_cast<obj_scientist2*>(first(KIND_SCIENTIST2));
    ASSERT_NE(scientist, nullptr);
    while (scientist->phaseTimer > 1) h->tick();
    const int firstSinging = _GLOBAL_steps;  // the counter the singing phase's first step sees
    std::vector<int> seen;
    std::vector<std::string> letters = lettersDuring(90, &seen);
    const std::vector<std::string> expected = {"P", "I", "Z", "Z", "A", "\x01"};
    EXPECT_EQ(letters, expected);
    int fifthTick = firstSinging;
    for (int ticks = 0; (ticks += fifthTick % 8 == 0) < 5;) ++fifthTick;
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], fifthTick) << "P on the phase's fifth tick";
    EXPECT_EQ(seen[5] - seen[0], 5 * 8);

    _GLOBAL_SCIENTIST2 = MARKER_SCIENTIST2;
    enterRoom(24);
    EXPECT_EQ(count(KIND_SCIENTIST2), 0) << "heard: gone before its first step";
    EXPECT_EQ(count(KIND_WHATILIKE), 1);
    // The words fly at angles drawn at random: a fixed draw keeps them apart
    // wherever the cases before left the generator.
    Randomizer::seed(1);
    letters = lettersDuring(89 + 90);
    const std::vector<std::string> phrase = {"U", "KNOW", "WUT", "I", "LUV", "\x01"};
    EXPECT_EQ(letters, phrase);
}

// A new feed-me singer rests 44 steps and starts singing in its 45th.
TEST_F(StoryInWorld, FeedMeStartsSingingInItsFortyFifthStep) {
    _GLOBAL_SCIENTIST1 = MARKER_SCIENTIST1;
    enterRoom(40);
    auto* singer =
        static_cast<obj_feedme*>(instance_create(100, 100, new obj_feedme(__quorlsroom)));
    ASSERT_FALSE(singer->destroyed);
    int steps = 0;
    while (!singer->singing && steps < 100) {
        h->tick();
        ++steps;
    }
    EXPECT_EQ(steps, 45);
    singer->instance_destroy();
    h->tick();
}

TEST_F(StoryInWorld, FeedMeVoicesOnlyTwoFsAtCounterFour) {
    _GLOBAL_SCIENTIST1 = MARKER_SCIENTIST1;
    for (int counter : {4, 0}) {
        _GLOBAL_PIZZASLEFT = counter;
        enterRoom(20);
        auto* singer = static_cast<obj_feedme*>(first(KIND_FEEDME));
        ASSERT_NE(singer, nullptr);
        std::vector<std::string> letters = lettersDuring(44 + 90 + 180);
        int fs = 0;
        for (const std::string& t : letters) fs += t == "F";
        EXPECT_EQ(fs, 4) << "FEED ME twice a phase, two phases";
        EXPECT_EQ(singer->feedCount, counter == 4 ? 2 : 0);
    }
}

TEST_F(StoryInWorld, FlowersSingEveryFourthBeatAtOneOfThreePitches) {
    enterRoom(21);
    auto* flower = static_cast<obj_laflower*>(first(KIND_LAFLOWER));
    ASSERT_NE(flower, nullptr);
    while (_GLOBAL_steps % 12 != 0) h->tick();  // the next step sees a multiple of 12
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_LAFLOWER || e->kind == KIND_YEAHFLOWER)
            static_cast<Flower*>(e)->beat = -10;  // the others keep quiet
    flower->beat = 4;
    const float frame = flower->image_index;
    std::vector<std::string> letters = lettersDuring(1);
    EXPECT_EQ(letters, std::vector<std::string>{"LA"}) << "beat 4 sings on the next multiple of 12";
    EXPECT_EQ(flower->beat, 1);
    EXPECT_EQ(std::fmod(flower->image_index, 2.0f), std::fmod(frame + 1, 2.0f));
    const double f = ss_getfreq(_GLOBAL_la);
    const double bases[3] = {std::floor(_GLOBAL_laFreq * 0.9), std::floor(_GLOBAL_laFreq * 0.7),
                             std::floor(_GLOBAL_laFreq * 1.1)};
    EXPECT_TRUE(std::fabs(f - bases[0]) < 1 || std::fabs(f - bases[1]) < 1 ||
                std::fabs(f - bases[2]) < 1)
        << f;
    letters = lettersDuring(12 * 4);
    EXPECT_EQ(letters, std::vector<std::string>{"LA"}) << "every fourth beat";
}

// The humming scientist's pitch lies within half its base below or above
// it, whichever side each one draws.
TEST_F(StoryInWorld, TheHummingScientistsPitchStaysWithinHalfItsBase) {
    enterRoom(40);
    int below = 0, above = 0;
    for (int i = 0; i < 200; ++i) {
        auto* k = static_cast<obj_scientistK*>(
            instance_create(100, 100, new obj_scientistK(__quorlsroom)));
        ASSERT_LE(std::fabs(k->pitchOffset), _GLOBAL_hhhFreq * 0.5) << "scientist " << i;
        (k->pitchOffset < 0 ? below : above) += 1;
        k->instance_destroy();
    }
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
    h->tick();
    ss_stopsound(_GLOBAL_hhh);
}

// The sign sets the playing noise voice to its own fading volume.
TEST_F(StoryInWorld, TheSignSetsThePlayingNoiseVoicesVolume) {
    enterRoom(40);
    ss_setvol(_GLOBAL_hhh, 5000);
    ss_loopsound(_GLOBAL_hhh);
    auto* sign = static_cast<obj_PIZZAA*>(instance_create(100, 100, new obj_PIZZAA(__quorlsroom)));
    h->tick();
    EXPECT_NEAR(ss_getvol(_GLOBAL_hhh), 9000.0 - 9, 1.0);
    ss_stopsound(_GLOBAL_hhh);
    sign->instance_destroy();
    h->tick();
}

TEST_F(StoryInWorld, TheHummingScientistTheFigureTheSignAndTheWall) {
    enterRoom(44);
    auto* k = static_cast<obj_scientistK*>(first(KIND_SCIENTISTK));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(ss_islooping(_GLOBAL_hhh), 1);
    EXPECT_NEAR(ss_getfreq(_GLOBAL_hhh), _GLOBAL_hhhFreq + std::floor(k->pitchOffset), 1.0);
    EXPECT_LE(std::fabs(k->pitchOffset), _GLOBAL_hhhFreq * 0.5);
    auto* figure = static_cast<obj_scully*>(first(KIND_SCULLY));
    ASSERT_NE(figure, nullptr);
    const int frame = static_cast<int>(figure->image_index);
    while (figure->frameTimer != 10) h->tick();
    h->tick(9);
    EXPECT_EQ(static_cast<int>(figure->image_index), (frame + 1) % 3);
    h->tick();
    EXPECT_EQ(static_cast<int>(figure->image_index), (frame + 2) % 3) << "a frame every 10 steps";

    // The sign fades the noise voice by 9 a step and never drops out beside the player.
    enterRoom(40);
    auto* p = static_cast<obj_player*>(game->player);
    ASSERT_NE(p, nullptr);
    auto* sign = static_cast<obj_PIZZAA*>(
        instance_create(p->x + 200, p->y - 300, new obj_PIZZAA(__quorlsroom)));
    EXPECT_EQ(sign->hhhVolume, 9000.0f);
    bool hidden = false;
    for (int i = 0; i < 80; ++i) {
        h->tick();
        hidden = hidden || !sign->visible;
    }
    EXPECT_TRUE(hidden) << "away from the player it drops out now and then";
    EXPECT_EQ(sign->hhhVolume, 9000.0f - 80 * 9);
    sign->x = p->x;
    sign->y = p->y;
    for (int i = 0; i < 80; ++i) {
        h->tick();
        ASSERT_TRUE(sign->visible);
    }

    // The wall of pizza tiles: nothing for 15 steps, then a change.
    auto* wall = static_cast<obj_pizzaBackground*>(
        instance_create(0, 0, new obj_pizzaBackground(__quorlsroom)));
    h->markOutput();
    h->tick(15);
    EXPECT_EQ(wall->graphic, 11);
    h->tick();
    EXPECT_TRUE(wall->graphic >= 1 && wall->graphic <= 11);
    EXPECT_LE(wall->changeTimer, 4);
    fflush(stdout);
    EXPECT_NE(h->outputSinceMark().find("graphic = " + std::to_string(wall->graphic) + "\n"),
              std::string::npos);
}

// Once every pizza is found the shiny boat of room 18 carries the player
// into the PIZZA sign, which ends the hunt.
TEST_F(StoryInWorld, TheShinyBoatCarriesThePlayerIntoThePizzaSign) {
    int* slots[PIZZA_SLOT_COUNT];
    for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n) {
        slots[n - 1] = PROGRESS_SLOTS[4 + n];
        *slots[n - 1] = pizzaMarker(n);
    }
    enterRoom(18);
    ASSERT_EQ(count(KIND_SHINYFERRY), 1);
    ASSERT_EQ(count(KIND_PIZZAA), 1);
    int steps = 0;
    while (count(KIND_PIZZAEND) == 0 && steps < 1000) {
        h->tick();
        ++steps;
    }
    EXPECT_EQ(count(KIND_PIZZAEND), 1) << "the seated player reaches the sign";
    EXPECT_GT(steps, 100);
    for (int* slot : slots) *slot = 0;
}

// The boat of room 18 shines only once every slot of the hunt holds its
// pizza: any one slot short, the first or the last included, and it stays away.
TEST(ShinyBoat, WaitsForEverySlotOfTheHunt) {
    for (int missing = 0; missing <= PIZZA_SLOT_COUNT; ++missing) {
        for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n)
            *PROGRESS_SLOTS[4 + n] = n == missing ? 0 : pizzaMarker(n);
        EXPECT_EQ(every_pizza_found(), missing == 0) << "slot " << missing << " empty";
    }
    for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n) *PROGRESS_SLOTS[4 + n] = 0;
}

// A talk beat and a mute set the four voices only: every other sound keeps
// its volume, and one that plays goes on playing.
TEST_F(StoryInWorld, TheVoicesLeaveEveryOtherSoundAlone) {
    enterRoom(40);
    while (_GLOBAL_steps % 4 != 0) h->tick();  // a beat's step
    const std::set<int> voices = {int(_GLOBAL_talk1), int(_GLOBAL_talk2), int(_GLOBAL_talk3),
                                  int(_GLOBAL_talk4)};
    ss_loopsound(_GLOBAL_rope1);
    std::vector<double> before;
    for (size_t id = 0; id < soundListRows().size(); ++id) before.push_back(ss_getvol(double(id)));
    for (char c : {'a', '='}) {
        speech_voice_for(c, false);
        for (size_t id = 0; id < soundListRows().size(); ++id) {
            if (voices.count(int(id))) continue;
            EXPECT_EQ(ss_getvol(double(id)), before[id]) << "'" << c << "', sound " << id;
        }
        EXPECT_EQ(ss_islooping(_GLOBAL_rope1), 1) << c;
    }
    ss_stopsound(_GLOBAL_rope1);
}

// The what-I-like singer rests 89 steps and sings from its 90th, its first
// part (U) on the third tick of the phase.
TEST_F(StoryInWorld, WhatILikeSingsFromItsNinetiethStepFirstOnTheThirdTick) {
    _GLOBAL_SCIENTIST2 = MARKER_SCIENTIST2;
    enterRoom(40);
    auto* singer =
        static_cast<obj_whatilike*>(instance_create(100, 100, new obj_whatilike(__quorlsroom)));
    ASSERT_FALSE(singer->destroyed);
    int steps = 0;
    while (singer->phaseTimer > 1 && steps < 200) {
        h->tick();
        ++steps;
        EXPECT_EQ(singer->singing, 0);
    }
    EXPECT_EQ(steps + 1, 90) << "the next step begins the singing";
    const int firstSinging = _GLOBAL_steps;  // the counter the singing phase's first step sees
    std::vector<int> seen;
    const std::vector<std::string> letters = lettersDuring(90, &seen);
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(letters[0], "U");
    int thirdTick = firstSinging;
    for (int ticks = 0; (ticks += thirdTick % 8 == 0) < 3;) ++thirdTick;
    EXPECT_EQ(seen[0], thirdTick);
    singer->instance_destroy();
    h->tick();
}

// Boats on a pier of room 20: row 45 a floor from column 2 to 29, the rows
// above it clear. The player is made after the boat, so the boat's step sees
// it where the test put it.
void layPier() {
    for (short c = 2; c <= 29; ++c) {
        for (short r = 38; r <= 44; ++r) __quorlsroom->setTile(c, r, TILE_EMPTY);
        __quorlsroom->setTile(c, 45, TILE_LUMP);
    }
}
obj_player* freshPlayer(float x, float y) {
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_PLAYER) e->instance_destroy();
    auto* p = static_cast<obj_player*>(instance_create(x, y, new obj_player(__quorlsroom)));
    game->player = p;
    return p;
}

// A resting boat at (100, 440) takes aboard a player whose box (rows y - 5
// to y + 4) meets its deck's rows, y + 7 to y + 9.
TEST_F(StoryInWorld, ABoatTakesAboardOnlyAPlayerItsDeckRowsMeet) {
    const struct {
        float y;
        bool boards;
    } cases[] = {{442, false}, {443, true}, {454, true}, {455, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("a player at y = " + std::to_string(c.y));
        enterRoom(20, 9);
        layPier();
        __quorlsroom->setTile(14, 44, TILE_LUMP);  // keeps it from sailing far
        auto* boat =
            static_cast<obj_ferry*>(instance_create(100, 440, new obj_ferry(__quorlsroom)));
        obj_player* p = freshPlayer(102, c.y);
        h->tick();
        EXPECT_EQ(boat->occupied, c.boards ? 1 : 0);
        EXPECT_EQ(p->travel, c.boards ? 1 : 0);
    }
}

// A boat the player has not boarded leaves alone one that jumps from
// something else across its deck: no seat on it, no tools from it.
TEST_F(StoryInWorld, ABoatLeavesAJumperItHasNotTakenAboard) {
    enterRoom(20, 9);
    layPier();
    auto* boat = static_cast<obj_ferry*>(instance_create(100, 440, new obj_ferry(__quorlsroom)));
    obj_player* p = freshPlayer(102, 445);
    p->travel = 1;  // riding something else
    p->jump = 1;
    h->tick();
    EXPECT_EQ(p->x, 102.0f);
    EXPECT_EQ(boat->occupied, 0);
    EXPECT_EQ(count(KIND_HOOKSHOT) + count(KIND_MAGIC) + count(KIND_MINE), 0);
}

// A boat stopped at a wall whose rider has been carried off stays stopped
// when the wall goes, as a mine's blast may clear it.
TEST_F(StoryInWorld, AnEmptiedBoatStaysAtItsWallWhenTheWallGoes) {
    enterRoom(20, 9);
    layPier();
    __quorlsroom->setTile(25, 44, TILE_LUMP);
    auto* boat = static_cast<obj_ferry*>(instance_create(40, 440, new obj_ferry(__quorlsroom)));
    obj_player* p = freshPlayer(45, 445);  // on the deck
    h->tick(120);
    ASSERT_EQ(p->travel, 1);
    const float stopped = boat->x;
    h->tick(2);
    ASSERT_EQ(boat->x, stopped) << "at the wall";
    p->travel = 0;  // carried off, as a ghost does
    p->x = 280;
    h->tick();
    __quorlsroom->setTile(25, 44, TILE_EMPTY);
    h->tick(10);
    EXPECT_EQ(boat->x, stopped);
}

// A new telephone rests 44 steps and starts ringing in its 45th.
TEST_F(StoryInWorld, ANewTelephoneStartsRingingInItsFortyFifthStep) {
    enterRoom(2);
    auto* phone =
        static_cast<obj_telephone*>(instance_create(100, 100, new obj_telephone(__quorlsroom)));
    ASSERT_FALSE(phone->destroyed);
    int steps = 0;
    while (!phone->ringing && steps < 100) {
        h->tick();
        ++steps;
    }
    EXPECT_EQ(steps, 45);
    phone->instance_destroy();
    h->tick();
}

// Walking into room 18 across its left edge, the player is made after the
// room's objects and steps after the PIZZA sign: from the touch on, the sign
// shows in every step, whatever its own flicker chose.
TEST_F(StoryInWorld, ThePizzaSignShowsWhileAnArrivalTouchesIt) {
    int* slots[PIZZA_SLOT_COUNT];
    for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n) {
        slots[n - 1] = PROGRESS_SLOTS[4 + n];
        *slots[n - 1] = pizzaMarker(n);
    }
    enterRoom(17, 9);
    _GLOBAL_MODEOFTRAVEL = "WALKING";
    game->player->x = 321;  // just past the right edge
    game->player->y = 300;
    for (int i = 0; i < 10 && room != 18; ++i) h->tick();
    ASSERT_EQ(room, 18);
    Entity* sign = first(KIND_PIZZAA);
    ASSERT_NE(sign, nullptr);
    for (int i = 0; i < 1000 && count(KIND_PIZZAEND) == 0; ++i) h->tick();
    ASSERT_EQ(count(KIND_PIZZAEND), 1);
    int hidden = 0;
    for (int i = 0; i < 40; ++i) {
        h->tick();
        hidden += sign->visible == 0;
    }
    EXPECT_EQ(hidden, 0);
    for (int* slot : slots) *slot = 0;
}

}  // namespace
