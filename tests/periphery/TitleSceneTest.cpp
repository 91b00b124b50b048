// The title scene without a window: the two-byte options file in a
// Documents folder of the test's own, and the slide transitions with their
// end tolerance.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "GameGlobals.h"
#include "harness/MakeTempFolder.h"
#include "scTitle.h"

namespace {

namespace fs = std::filesystem;

// HOME points at a folder of the test's own while it runs; the documents
// variable would override it, so it is set aside too.
class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override {
        saved("HOME", savedHome);
        saved("XDG_DOCUMENTS_DIR", savedXdg);
        home = harness::makeTempFolder("quorls-options");
        ASSERT_FALSE(home.empty()) << "cannot make a temporary folder";
        fs::create_directories(home / "Documents");
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
    }
    void TearDown() override {
        restore("HOME", savedHome);
        restore("XDG_DOCUMENTS_DIR", savedXdg);
        fs::remove_all(home);
    }
    fs::path file() const { return home / "Documents" / "beta_options.bin"; }
    void write(const std::string& bytes) {
        std::ofstream out(file(), std::ios::binary);
        out << bytes;
    }
    std::string read() const {
        std::ifstream in(file(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path home;
    std::optional<std::string> savedHome, savedXdg;

private:
    static void saved(const char* name, std::optional<std::string>& into) {
        const char* value = std::getenv(name);
        if (value) into = value;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
};

TEST_F(OptionsFile, EachByteGivesItsSettingOrZero) {
    struct Case {
        std::optional<std::string> bytes;  // none: no file
        int newTerminal, controlMode;
    };
    const Case cases[] = {
        // clang-format off
        {std::string("BC"), 1, 2},
        {std::string("AZ"), 0, 0},
        {std::string("C"), 2, 0},
        {std::string(""), 0, 0},
        {std::string("CA\x01"), 2, 0},  // bytes past the second are not read
        {std::string("@D"), 0, 0},       // just outside 'A' to 'C' on both sides
        {std::nullopt, 7, 9},            // unchanged
        // clang-format on
    };
    for (const Case& c : cases) {
        fs::remove(file());
        if (c.bytes) write(*c.bytes);
        __BETA_NEWTERMINAL = 7;
        __BETA_CONTROLMODE = 9;
        __BETA_READSETTINGS();
        std::string label = c.bytes ? "\"" + *c.bytes + "\"" : "no file";
        EXPECT_EQ(__BETA_NEWTERMINAL, c.newTerminal) << label;
        EXPECT_EQ(__BETA_CONTROLMODE, c.controlMode) << label;
    }
}

TEST_F(OptionsFile, WritingReplacesTheFileWithTwoLetters) {
    write("ABCDEF");
    __BETA_NEWTERMINAL = 2;
    __BETA_CONTROLMODE = 2;
    __BETA_WRITESETTINGS();
    EXPECT_EQ(read(), "CC");

    __BETA_NEWTERMINAL = 0;
    __BETA_CONTROLMODE = 1;
    __BETA_WRITESETTINGS();
    __BETA_NEWTERMINAL = __BETA_CONTROLMODE = 5;
    __BETA_READSETTINGS();
    EXPECT_EQ(__BETA_NEWTERMINAL, 0);
    EXPECT_EQ(__BETA_CONTROLMODE, 1);

    // No Documents folder: nothing is written and nothing fails.
    fs::remove_all(home / "Documents");
    __BETA_WRITESETTINGS();
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(OptionsFile, BeginReadsTheSettingsAndShowsScreenOne) {
    write("BA");
    __betaSCREEN = 0;
    SCENE_IS_GAME = true;
    scTitle title(nullptr, false);
    title.begin();
    EXPECT_EQ(__BETA_NEWTERMINAL, 1);
    EXPECT_EQ(__BETA_CONTROLMODE, 0);
    EXPECT_EQ(__betaSCREEN, 1);
    EXPECT_FALSE(SCENE_IS_GAME);
    EXPECT_TRUE(title.fadingIn);
    EXPECT_EQ(title.pendingScreen, -1);
}

// A transition with no pending screen ends on the first update that finds
// the offset less than 2 pixels off in x and less than 1 in y.
TEST(TitleTransitions, EndWithinTheTolerance) {
    struct Case {
        float dx, dy;
        bool ends;
    };
    const Case cases[] = {
        {1.9f, 0.9f, true}, {-1.9f, -0.9f, true}, {0, 0, true},   {2, 0, false},
        {-2, 0, false},     {0, 1, false},        {0, -1, false},
    };
    for (const Case& c : cases) {
        scTitle title;
        title.transitionRunning = true;
        title.pendingScreen = -1;
        title.targetSlideX = 0;
        title.targetSlideY = 0;
        title.slideX = c.dx;
        title.slideY = c.dy;
        title.update();
        EXPECT_EQ(!title.transitionRunning, c.ends) << c.dx << ", " << c.dy;
    }
}

// switchScreens slides out, shows the pending screen, slides back in to
// (0, 0) and ends; the fade goes down and comes back up.
TEST(TitleTransitions, SwitchingScreensSlidesOutAndBackIn) {
    scTitle title;
    title.begin();
    for (int i = 0; i < 10; ++i) title.update();
    EXPECT_FLOAT_EQ(title.fadeAlpha, 1);
    EXPECT_FALSE(title.beginning);

    title.switchScreens(2);
    EXPECT_TRUE(title.transitionRunning);
    EXPECT_FALSE(title.fadingIn);
    const int away = std::abs(title.targetSlideX) + std::abs(title.targetSlideY);
    EXPECT_TRUE(away == 320 || away == 480) << away;  // off one edge of the display
    int frames = 0;
    while (__betaSCREEN != 2 && frames < 200) {
        title.update();
        ++frames;
    }
    ASSERT_EQ(__betaSCREEN, 2);
    EXPECT_TRUE(title.fadingIn);
    EXPECT_EQ(title.targetSlideX, 0);
    EXPECT_EQ(title.targetSlideY, 0);
    EXPECT_NEAR(title.fadeAlpha, 0.1f, 1e-5f);  // faded out, and the first step back in
    while (title.transitionRunning && frames < 400) {
        title.update();
        ++frames;
    }
    EXPECT_FALSE(title.transitionRunning);
    EXPECT_LT(std::abs(title.slideX), 2);
    EXPECT_LT(std::abs(title.slideY), 1);
    EXPECT_FLOAT_EQ(title.fadeAlpha, 1);
    EXPECT_EQ(__betaSCREEN, 2);
}

TEST(TitleTweens, StepTowardsTheTarget) {
    int v = 0;
    EXPECT_EQ(tweenINT(&v, 10, 0.25f), 3);  // ceil(2.5)
    EXPECT_EQ(tweenINT(&v, 10, 0.25f), 5);  // ceil(1.75)
    v = 10;
    EXPECT_EQ(tweenINT(&v, 0, 0.01f), 9);  // never a zero step
    EXPECT_EQ(tweenINT(&v, 9, 0.5f), 9);
    float f = 0;
    EXPECT_FLOAT_EQ(tweenFLOAT(&f, 10, 0.5f), 5);
    f = 9.8f;
    EXPECT_FLOAT_EQ(tweenFLOAT(&f, 10, 0.5f), 10);  // within the factor: onto the target
}

}  // namespace
