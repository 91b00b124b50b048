// File places: the folder-cutting rule on bundle-shaped paths, and the
// Linux places derived from the executable path; the log line's stamp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include "Orvex-Functions.h"
#include "platform/LinuxLog.h"

// The last name of the path and the three folders above it are cut, then n more names, and the
// file name is put behind what remains. With n = 1 the fourth cut leaves /Apps/ and the fifth
// leaves /. With n = 2 nothing is left, so the bare file name comes back. The row with 0xFFFFFFFF
// guards the count: a 32-bit n + 4 would wrap to 3 and give /Apps/Demo.app/readme.ini.
TEST(FilePlaces, CutRuleOnBundlePaths) {
    struct Row {
        const char* exe;
        unsigned n;
        const char* expected;
    };
    const Row rows[] = {
        {"/Apps/Demo.app/Contents/MacOS/Demo", 0, "/Apps/readme.ini"},
        {"/Apps/Demo.app/Contents/MacOS/Demo", 1, "/readme.ini"},
        {"/Apps/Demo.app/Contents/MacOS/Demo", 2, "readme.ini"},
        {"/Apps/Demo.app/Contents/MacOS/Demo", 0xFFFFFFFFu, "readme.ini"},
        {"", 0, "readme.ini"},
        {"Demo", 0, "readme.ini"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Orvex::cutExecutablePath(row.exe, "readme.ini", row.n), row.expected)
            << row.exe << " n=" << row.n;
    }
}

// On Linux only the program's own name is cut before the n extra folders: n = 0 stays beside the
// executable and n = 2 gives /games/x. With n = 4 the path has run out of names and the result
// becomes relative. Bundle resources live in a Resources folder next to the executable.
TEST(FilePlaces, LinuxPlacesFollowTheExecutable) {
    Orvex::setApplicationPath("/games/root/quorls/quorls");
    EXPECT_EQ(Orvex::getApplicationPath(), "/games/root/quorls/quorls");
    EXPECT_EQ(Orvex::GoUpFoldersResource("readme.ini", 0), "/games/root/quorls/readme.ini");
    EXPECT_EQ(Orvex::GoUpFoldersResource("dat/o_o.ini", 1), "/games/root/dat/o_o.ini");
    EXPECT_EQ(Orvex::GoUpFoldersResource("VANTU/", 0), "/games/root/quorls/VANTU/");
    EXPECT_EQ(Orvex::GoUpFoldersResource("x", 2), "/games/x");
    EXPECT_EQ(Orvex::GoUpFoldersResource("x", 4), "x");
    EXPECT_EQ(Orvex::BundleResource(std::string("ROOMS/a.quorlsroom")),
              "/games/root/quorls/Resources/ROOMS/a.quorlsroom");
    EXPECT_STREQ(Orvex::BundleResource("GRAPHICS/Shader.vsh"),
                 "/games/root/quorls/Resources/GRAPHICS/Shader.vsh");
}

// Callers may keep the returned pointer, so a single buffer reused by each call would fail here. A
// null name gives the resource folder itself, with its closing slash.
TEST(FilePlaces, CharacterResultsSurviveLaterCalls) {
    Orvex::setApplicationPath("/g/quorls/quorls");
    const char* first = Orvex::BundleResource("one");
    for (int i = 0; i < 100; ++i) Orvex::BundleResource("other");
    EXPECT_STREQ(first, "/g/quorls/Resources/one");
    EXPECT_STREQ(Orvex::BundleResource(static_cast<const char*>(nullptr)), "/g/quorls/Resources/");
}

// XDG_DOCUMENTS_DIR wins over HOME, and only without it is Documents below HOME used. The old
// values are copied into strings because setenv and unsetenv may invalidate what getenv returned.
TEST(FilePlaces, DocumentsFolder) {
    const char* oldXdg = std::getenv("XDG_DOCUMENTS_DIR");
    std::string savedXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    setenv("XDG_DOCUMENTS_DIR", "/tmp/docs", 1);
    EXPECT_EQ(Orvex::DocumentResource(std::string("beta_options.bin")),
              "/tmp/docs/beta_options.bin");
    // Without this the XDG folder would still win and the HOME fallback would not be reached. It
    // also covers the case where the variable was not set at the start, so the restore below needs
    // no else branch for it.
    unsetenv("XDG_DOCUMENTS_DIR");
    setenv("HOME", "/home/player", 1);
    EXPECT_STREQ(Orvex::DocumentResource("f"), "/home/player/Documents/f");
    if (oldXdg) setenv("XDG_DOCUMENTS_DIR", savedXdg.c_str(), 1);
    // The tests after this one (and the programs they start) see the real HOME.
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
    EXPECT_EQ(std::getenv("HOME") ? std::string(std::getenv("HOME")) : "", savedHome);
}

// The rotation arguments are the point, the centre and the angle in degrees: (10, 0) turned by 90
// about the origin lands on (0, 10), and (2, 1) turned by 180 about (1, 1) lands on (0, 1). The
// tolerance absorbs floating-point rounding of the sine and cosine.
TEST(FilePlaces, FopenAndRotation) {
    EXPECT_EQ(Orvex::fopen_safe4ios("/nonexistent/folder/file", "r"), nullptr);
    EXPECT_EQ(Orvex::fopen_safe4ios(nullptr, "r"), nullptr);
    Orvex::Point<float> p = Orvex::rotatePointDEG(10, 0, 0, 0, 90);
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 10.0f, 1e-5f);
    p = Orvex::rotatePointDEG(2, 1, 1, 1, 180);
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
}

// A log line on standard error: the local time to the millisecond, the
// program and its process, then the message.
TEST(LogLines, CarryTheLocalTimeTheProgramAndItsProcess) {
    auto localNow = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        return std::string(text);
    };
    // Times taken on both sides of the call bracket the stamp, so a second that ticks over in
    // between does not break the test. Comparing them as text works because the fields have fixed
    // widths and run from year to second.
    const std::string before = localNow();
    testing::internal::CaptureStderr();
    Orvex::NSLog("set size to %i, %s", 320, "480");
    const std::string line = testing::internal::GetCapturedStderr();
    const std::string after = localNow();

    // The fixed positions read below need this length: 19 characters of date and time, a dot and
    // three digits fill indexes 0 to 22, and the program name follows the space at index 23.
    ASSERT_GT(line.size(), 24u) << line;
    const std::string stamp = line.substr(0, 19);
    EXPECT_LE(before, stamp) << line;
    EXPECT_LE(stamp, after) << line;
    EXPECT_EQ(line[19], '.');
    EXPECT_TRUE(std::isdigit(line[20]) && std::isdigit(line[21]) && std::isdigit(line[22]));
    EXPECT_EQ(line.substr(23), std::string(" ") + program_invocation_short_name + "[" +
                                   std::to_string(getpid()) + "] set size to 320, 480\n");
}
