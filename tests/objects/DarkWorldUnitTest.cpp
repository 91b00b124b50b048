// The dark world's, the pizza map's and the upload's objects in a room built
// in the test (no window, no sprites, no room file), frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DarkWorld.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "PizzaSlots.h"
#include "Randomizer.h"
#include "obj_BLACKBLOCK.h"
#include "obj_PIZZAA.h"
#include "obj_VANTUatlas.h"
#include "obj_boatMarker.h"
#include "obj_dimensiondoor.h"
#include "obj_glitchwave.h"
#include "obj_houseGrid.h"
#include "obj_markerGrid.h"
#include "obj_pizzaMarker.h"
#include "obj_pizzablock.h"
#include "obj_uploadSelf.h"
#include "obj_uploadSelfBit.h"
#include "obj_uploadingBit.h"
#include "runtime/room_test_support.h"

using roomtest::RoomFixture;

namespace {

constexpr unsigned short LUMP = 4688, WATER = 4680;

void unmarkAllSlots() {
    for (int n = 1; n <= PIZZA_SLOTS_COUNT; ++n) *PROGRESS_SLOTS[4 + n] = 0;
}

int countOf(RoomFixture& f, unsigned short kind) { return f.scene->instance_number(kind); }

// Without sprites the bits have no box; give them the particle's 1 x 1 box.
obj_uploadSelfBit* uploadBitAt(float x, float y) {
    auto* bit =
        static_cast<obj_uploadSelfBit*>(instance_create(x, y, new obj_uploadSelfBit(__quorlsroom)));
    bit->hitbox = Orvex::Hitbox(0, 0, 1, 1);
    return bit;
}

class DarkWorldUnits : public ::testing::Test {
protected:
    void SetUp() override {
        unmarkAllSlots();
        _GLOBAL_DARKWORLD = false;
        _GLOBAL_COMPUTING = false;
        _GLOBAL_waterfalls = true;
        _GLOBAL_ARPOPITCH = 1.0f;
    }
    void TearDown() override {
        unmarkAllSlots();
        _GLOBAL_DARKWORLD = false;
        _GLOBAL_COMPUTING = false;
    }
};

TEST_F(DarkWorldUnits, MarkersLeaveTheMapWhenTheirSlotIsMarked) {
    RoomFixture f;
    markPizzaSlot(1);
    Entity* onPoint = instance_create(60, 150, new obj_pizzaMarker(f.scene));
    Entity* offPoint = instance_create(60, 151, new obj_pizzaMarker(f.scene));
    Entity* otherPoint = instance_create(70, 150, new obj_pizzaMarker(f.scene));
    EXPECT_EQ(onPoint->destroyed, 1);
    EXPECT_EQ(offPoint->destroyed, 0);
    EXPECT_EQ(otherPoint->destroyed, 0);
    EXPECT_EQ(offPoint->visible, 0);

    for (int n = 1; n <= 43; ++n) markPizzaSlot(n);
    EXPECT_EQ(instance_create(20, 190, new obj_boatMarker(f.scene))->destroyed, 1)
        << "43 of 44 found";
    markPizzaSlot(44);
    Entity* boat = instance_create(20, 190, new obj_boatMarker(f.scene));
    EXPECT_EQ(boat->destroyed, 0);
    EXPECT_EQ(boat->visible, 0);
}

// The boat's marker waits for every slot, the first one too.
TEST_F(DarkWorldUnits, TheBoatMarkerWaitsForTheFirstSlotToo) {
    RoomFixture f;
    for (int n = 2; n <= PIZZA_SLOTS_COUNT; ++n) markPizzaSlot(n);
    EXPECT_EQ(instance_create(20, 190, new obj_boatMarker(f.scene))->destroyed, 1)
        << "all found but the first";
}

TEST_F(DarkWorldUnits, ARevealedMarkerFadesInAndThrowsBitsOnItsNinthStep) {
    RoomFixture f;
    auto* marker =
        static_cast<obj_pizzaMarker*>(instance_create(100, 100, new obj_pizzaMarker(f.scene)));
    auto* grid =
        static_cast<obj_markerGrid*>(instance_create(200, 200, new obj_markerGrid(f.scene)));
    f.scene->update();
    EXPECT_EQ(marker->revealed, 0);
    obj_uploadSelfBit* bit = uploadBitAt(101, 101);
    bit->speed = 0.0f;
    bit->life = 1000;
    obj_uploadSelfBit* nearGrid = uploadBitAt(209, 191);
    nearGrid->speed = 0.0f;
    nearGrid->life = 1000;
    // Each step adds 0.1 until the step that reaches 0.9 restarts from a
    // random opacity and throws the bits.
    int step = 0;
    bool flickered = false;
    float previous = marker->alpha;
    while (!flickered && step < 20) {
        f.scene->update();
        ++step;
        if (step == 1) {
            EXPECT_EQ(marker->revealed, 1);
            EXPECT_EQ(marker->visible, 1);
            EXPECT_FLOAT_EQ(marker->alpha, 0.1f);
            EXPECT_EQ(grid->revealed, 1) << "a bit within 10 pixels reveals a grid";
        }
        flickered = marker->alpha != static_cast<float>(static_cast<double>(previous) + 0.1);
        previous = marker->alpha;
    }
    EXPECT_EQ(step, 9);
    f.scene->update();
    EXPECT_FLOAT_EQ(grid->alpha, 1.0f) << "ten steps of fading";
}

// A bit reveals a grid up to 10 pixels from it on each side, not 11, and
// a hidden marker up to 2, not 3.
TEST_F(DarkWorldUnits, AGridAndAMarkerAreRevealedByABitWithinTheirReach) {
    for (const bool isGrid : {true, false}) {
        const float reach = isGrid ? 10 : 2;
        const struct {
            float dx, dy;
            bool reveals;
        } cases[] = {
            {-reach, 0, true}, {-reach - 1, 0, false}, {reach, 0, true}, {reach + 1, 0, false},
            {0, -reach, true}, {0, -reach - 1, false}, {0, reach, true}, {0, reach + 1, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(isGrid ? "grid" : "marker") + ", bit at (" +
                         std::to_string(c.dx) + ", " + std::to_string(c.dy) + ")");
            RoomFixture f;
            const float at = isGrid ? 200 : 100;
            Entity* e = isGrid ? instance_create(at, at, new obj_markerGrid(f.scene))
                               : instance_create(at, at, new obj_pizzaMarker(f.scene));
            obj_uploadSelfBit* bit = uploadBitAt(at + c.dx, at + c.dy);
            bit->speed = 0.0f;
            bit->life = 1000;
            f.scene->update();
            const int revealed = isGrid ? static_cast<obj_markerGrid*>(e)->revealed
                                        : static_cast<obj_pizzaMarker*>(e)->revealed;
            EXPECT_EQ(revealed, c.reveals ? 1 : 0);
        }
    }
}

// The burst walks a copy of the atlases: with two, the second atlas's burst
// puts the first one's bits aside, and nothing breaks.
TEST_F(DarkWorldUnits, TheBurstOfTwoAtlasesLeavesTheSecondOnesBits) {
    RoomFixture f;
    auto* first =
        static_cast<obj_VANTUatlas*>(instance_create(100, 100, new obj_VANTUatlas(f.scene)));
    auto* second =
        static_cast<obj_VANTUatlas*>(instance_create(200, 300, new obj_VANTUatlas(f.scene)));
    auto* upload =
        static_cast<obj_uploadSelf*>(instance_create(150, 400, new obj_uploadSelf(f.scene)));
    EXPECT_EQ(first->armed, 1);
    EXPECT_EQ(second->armed, 1);
    // Without sprites the animation pass leaves the frame alone: wrap it here.
    f.scene->update();
    EXPECT_EQ(upload->destroyed, 0);
    upload->lastFrame = 63;
    upload->image_index = 0.0f;
    f.scene->update();
    EXPECT_EQ(upload->destroyed, 1);
    EXPECT_EQ(countOf(f, KIND_UPLOADSELFBIT), 256);
    EXPECT_EQ(first->shown, 0);
    EXPECT_EQ(second->shown, 0);
    EXPECT_EQ(first->armed, 1);
    int aside = 0;
    for (Entity* e : f.scene->deactivatedEntities) aside += e->kind == KIND_UPLOADSELFBIT;
    EXPECT_EQ(aside, 256);
    for (Entity* e = f.scene->head; e; e = e->next)
        if (e->kind == KIND_UPLOADSELFBIT) {
            EXPECT_NEAR(e->x, 200, 31) << "bits of the second atlas";
        }
    for (int i = 0; i < 130; ++i) f.scene->update();
    EXPECT_EQ(countOf(f, KIND_UPLOADSELFBIT), 0);
}

// Its last step finds the bit off the screen at x = -5: the wave goes to the
// absolute value of the cell corner, 10.
TEST_F(DarkWorldUnits, AnUploadBitOffTheLeftEdgeLeavesItsWaveAtTheMirroredCell) {
    RoomFixture f;
    obj_uploadSelfBit* bit = uploadBitAt(-5, 100);
    bit->direction = 180.0f;
    f.scene->update();
    EXPECT_EQ(bit->destroyed, 1);
    Entity* wave = nullptr;
    for (Entity* e = f.scene->head; e; e = e->next)
        if (e->kind == KIND_GLITCHWAVE) wave = e;
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->x + 5, 10.0f);  // the wave centres its box on the point
    EXPECT_FLOAT_EQ(wave->y + 5, 100.0f);
}

// An uploading bit rises at 90 degrees plus the offset its first draw picks
// from 3, 2, 1, 0, -1, -2, -3, four pixels a step, and ends in its fifth step.
TEST_F(DarkWorldUnits, AnUploadingBitRisesAtTheHeadingItsDrawPicksForFiveSteps) {
    RoomFixture f;
    const int offsets[7] = {3, 2, 1, 0, -1, -2, -3};
    bool picked[7] = {};
    for (unsigned seed = 1; seed <= 60; ++seed) {
        Randomizer::R = seed;
        const unsigned index = Randomizer::randomi(7);
        picked[index] = true;
        Randomizer::R = seed;
        auto* bit = static_cast<obj_uploadingBit*>(
            instance_create(100, 200, new obj_uploadingBit(f.scene)));
        const double heading = (90 + offsets[index]) * 3.141592653589793 / 180;
        for (int step = 1; step <= 5; ++step) {
            f.scene->update();
            EXPECT_NEAR(bit->x, 100 + step * 4 * std::cos(heading), 1e-3)
                << "seed " << seed << " step " << step;
            EXPECT_NEAR(bit->y, 200 - step * 4 * std::sin(heading), 1e-3)
                << "seed " << seed << " step " << step;
            EXPECT_EQ(bit->destroyed, step == 5 ? 1 : 0) << "seed " << seed << " step " << step;
        }
        f.scene->update();
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(picked[i]) << "offset " << offsets[i] << " drawn by some seed";
}

// A bit on the screen's edge line still flies; a twentieth of a pixel
// beyond it, the bit is gone in its next step.
TEST_F(DarkWorldUnits, AnUploadingBitEndsJustBeyondTheScreensEdges) {
    RoomFixture f;
    const struct {
        float x, y;
        bool gone;
    } cases[] = {
        {0.05f, 100, false}, {-0.05f, 100, true}, {320, 100, false}, {320.05f, 100, true},
        {100, 0.05f, false}, {100, -0.05f, true}, {100, 480, false}, {100, 480.05f, true},
    };
    for (const auto& c : cases) {
        auto* bit = static_cast<obj_uploadingBit*>(
            instance_create(c.x, c.y, new obj_uploadingBit(f.scene)));
        bit->speed = 0.0f;
        bit->glitch = 0;
        f.scene->update();
        EXPECT_EQ(bit->destroyed, c.gone ? 1 : 0) << "at " << c.x << ", " << c.y;
        if (!bit->destroyed) bit->instance_destroy();
        f.scene->update();
    }
}

TEST_F(DarkWorldUnits, AtMostFourBitsLeftRevealTheWholeMapButTheHouseGrid) {
    RoomFixture f;
    for (int n = 1; n <= PIZZA_SLOTS_COUNT; ++n) markPizzaSlot(n);
    auto* marker =
        static_cast<obj_pizzaMarker*>(instance_create(61, 151, new obj_pizzaMarker(f.scene)));
    auto* boat =
        static_cast<PizzaMapMarker*>(instance_create(20, 190, new obj_boatMarker(f.scene)));
    auto* grid = static_cast<PizzaMapGrid*>(instance_create(140, 110, new obj_markerGrid(f.scene)));
    auto* house = static_cast<PizzaMapGrid*>(instance_create(60, 150, new obj_houseGrid(f.scene)));
    for (int i = 0; i < 6; ++i) uploadBitAt(100, 400 + i)->life = i < 1 ? 1 : 100;
    f.scene->update();
    EXPECT_EQ(marker->revealed, 0) << "six bits, one gone: five left";
    EXPECT_EQ(countOf(f, KIND_UPLOADSELFBIT), 5);
    for (Entity* e = f.scene->head; e; e = e->next)
        if (e->kind == KIND_UPLOADSELFBIT) static_cast<obj_uploadSelfBit*>(e)->life = 1;
    f.scene->update();
    EXPECT_EQ(marker->revealed, 1);
    EXPECT_EQ(marker->visible, 1);
    EXPECT_EQ(boat->revealed, 1);
    EXPECT_EQ(grid->revealed, 1);
    EXPECT_EQ(house->revealed, 0);
}

TEST_F(DarkWorldUnits, ABlackoutOutsideTheDarkWorldEndsInItsSecondStep) {
    RoomFixture f;
    f.scene->setTile(3, 4, LUMP);
    f.scene->setTile(5, 4, WATER);
    f.scene->setTile(31, 47, 4700);
    f.scene->changedTiles.clear();
    _GLOBAL_COMPUTING = true;
    testing::internal::CaptureStdout();
    Entity* blackout = instance_create(100, 100, new obj_BLACKBLOCK(f.scene));
    EXPECT_EQ(countOf(f, KIND_PIZZABLOCK), 2) << "the lump and the mulder frame, not the water";
    EXPECT_EQ(countOf(f, KIND_PIZZASCREEN), 1);
    EXPECT_EQ(f.scene->getTile(3, 4), LUMP) << "outside the dark world the tiles stay";
    f.scene->update();
    EXPECT_EQ(countOf(f, KIND_PIZZABLOCK), 0);
    EXPECT_EQ(blackout->destroyed, 0);
    f.scene->update();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(blackout->destroyed, 1);
    EXPECT_NE(out.find("NO PIZZABLOCKS!"), std::string::npos);
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    EXPECT_EQ(countOf(f, KIND_PIZZASCREEN), 2)
        << "the first screen's 11 steps are not over; the end adds one";
}

// In the dark world the blocks turn their cells into blocks; they go in
// rings from the blackout while the arpeggio pitch climbs, and the tiles
// they set stay after the blackout.
TEST_F(DarkWorldUnits, BlocksGoInRingsWhileThePitchClimbs) {
    RoomFixture f;
    f.scene->setTile(10, 10, LUMP);  // at the blackout: countdown 0
    f.scene->setTile(14, 10, LUMP);  // 40 pixels away: countdown 10
    f.scene->setTile(0, 47, 4661);   // far away: countdown 95
    f.scene->changedTiles.clear();
    _GLOBAL_DARKWORLD = true;
    _GLOBAL_COMPUTING = true;
    testing::internal::CaptureStdout();
    instance_create(100, 100, new obj_BLACKBLOCK(f.scene));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("PIZZABLOCK: Original tile is 4688\n"), std::string::npos);
    EXPECT_NE(out.find("PIZZABLOCK: Original tile is 4661\n"), std::string::npos);
    EXPECT_EQ(f.scene->getTile(10, 10), 4682);
    EXPECT_EQ(f.scene->getTile(0, 47), 4682);
    obj_pizzablock* near = nullptr;
    obj_pizzablock* ring = nullptr;
    for (Entity* e = f.scene->head; e; e = e->next) {
        if (e->kind != KIND_PIZZABLOCK) continue;
        if (e->x == 100) near = static_cast<obj_pizzablock*>(e);
        if (e->x == 140) ring = static_cast<obj_pizzablock*>(e);
    }
    ASSERT_TRUE(near && ring);
    EXPECT_EQ(near->countdown, 0);
    EXPECT_EQ(ring->countdown, 10);

    float expected = 1.0f;
    int steps = 0;
    testing::internal::CaptureStdout();
    while (_GLOBAL_DARKWORLD && steps < 400) {
        const bool blocksLeft = countOf(f, KIND_PIZZABLOCK) > 0;
        f.scene->update();
        ++steps;
        if (blocksLeft) {
            expected = static_cast<float>(static_cast<double>(expected) + 0.1);
            if (expected >= 2.5f) expected = 1.5f;
            ASSERT_EQ(_GLOBAL_ARPOPITCH, expected) << "step " << steps;
        }
        if (steps == 6) {
            EXPECT_EQ(near->destroyed, 1) << "flashes at once, gone 5 steps later";
        }
        if (steps == 11) {
            EXPECT_EQ(ring->destroyed, 0) << "waits for the screen's 11 steps";
        }
    }
    out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(_GLOBAL_DARKWORLD);
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    EXPECT_EQ(_GLOBAL_ARPOPITCH, 1.0f);
    EXPECT_GT(steps, 95);
    EXPECT_NE(out.find("NO PIZZABLOCKS!"), std::string::npos);
    EXPECT_EQ(f.scene->getTile(14, 10), 4682)
        << "the blackout leaves its tiles for the room's life";
    EXPECT_EQ(f.scene->getTile(0, 47), 4682);
}

}  // namespace

namespace {

// The door's hum factor takes its draws in order: the factor's index
// first, then the fraction added to it. Seeds where the other order gives
// another factor tell them apart.
TEST_F(DarkWorldUnits, TheDoorsHumDrawsItsFactorBeforeItsFraction) {
    RoomFixture f;
    auto* door =
        static_cast<obj_dimensiondoor*>(instance_create(100, 100, new obj_dimensiondoor(f.scene)));
    const float factors[3] = {1.0f, 0.9f, 1.1f};
    int told = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The step's own draws before the hum: the arpeggio's jitter (none
        // for the colours while they stay above 0).
        door->hue = door->saturation = door->brightness = 200;
        Randomizer::R = seed;
        darkworld::signedJitter(0.5);
        const unsigned index = Randomizer::randomi(3);
        const double fraction = randomf(0.1);
        const float expected = static_cast<float>(factors[index] + fraction);
        Randomizer::R = seed;
        darkworld::signedJitter(0.5);
        const double fractionFirst = randomf(0.1);
        const float otherOrder =
            static_cast<float>(factors[Randomizer::randomi(3)] + fractionFirst);
        told += otherOrder != expected;

        Randomizer::R = seed;
        door->ev_step();
        EXPECT_EQ(door->humFactor, expected) << "seed " << seed;
    }
    EXPECT_GT(told, 10) << "the seeds tell the two orders apart";
}

}  // namespace

namespace {

// On every fourth step the sign may drop out while the player is more than
// 10 pixels off: at the square root of 101 it does now and then, at exactly
// 10 it never does.
TEST_F(DarkWorldUnits, TheSignDropsOutOnlyWhileThePlayerIsMoreThanTenPixelsOff) {
    const struct {
        float dx, dy;
        bool dropsOut;
    } cases[] = {{10, 0, false}, {10, 1, true}, {0, -10, false}, {-1, -10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("player at (" + std::to_string(c.dx) + ", " + std::to_string(c.dy) +
                     ") from the sign");
        RoomFixture f;
        Entity* sign = instance_create(100, 100, new obj_PIZZAA(f.scene));
        instance_create(100 + c.dx, 100 + c.dy, new Entity(f.scene, KIND_PLAYER));
        Randomizer::R = 20240101;
        int hidden = 0;
        for (int step = 1; step <= 40; ++step) {
            _GLOBAL_steps = 4 * step;
            f.scene->update();
            hidden += sign->visible == 0;
        }
        EXPECT_EQ(hidden > 0, c.dropsOut) << hidden << " of 40 steps hidden";
    }
    _GLOBAL_steps = 0;
}

}  // namespace
