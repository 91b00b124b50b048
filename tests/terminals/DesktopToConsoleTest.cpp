// From the desktop into a console and out again, the way a player goes:
// the launcher's INIT, Backspace, "set bomb t", EXIT; once the console has
// closed, the shared-cartridge file holds the bombs switch TRUE.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/OsTestSupport.h"
#include "scQuorlsRoom.h"

namespace {

void typeLine(harness::Harness& h, const std::string& line) {
    for (char c : line) {
        h.tapKey(c == ' ' ? 32 : std::toupper((unsigned char)c));
        h.tick();
    }
    h.tapKey(KEY_ENTER);
    h.tick();
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DesktopToConsole, InitBackspaceSetBombExitSavesTheSwitch) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.writeFile("VANTU/QUORLS.VANTU", "");
    h.launch();
    h.tick(10);  // loading scene, then the desktop's input lock
    ASSERT_EQ(VANTUINSTANCE->worldActive, 0);
    ASSERT_TRUE(ostest::tapDesktopEntry(h, "QUORLS.VANTU"));
    h.tick(2);
    ostest::tapCell(h, 10, 4);  // INIT
    for (int i = 0; i < 60 && room != 2; ++i) h.tick();
    ASSERT_EQ(room, 2);
    ASSERT_EQ(VANTUINSTANCE->worldActive, 1);
    EXPECT_FALSE(_GLOBAL_bombs);

    h.tapKey(KEY_BACKSPACE);
    h.tick(6);
    ASSERT_TRUE(__quorlsroom->instance_exists(56));
    typeLine(h, "set bomb t");
    EXPECT_TRUE(_GLOBAL_bombs);
    typeLine(h, "exit");
    h.markOutput();
    h.tick(60);
    EXPECT_NE(h.outputSinceMark().find("RESTART THE BLOODY ROOM!\n"), std::string::npos);
    h.tick();
    EXPECT_FALSE(__quorlsroom->instance_exists(56));
    EXPECT_NE(readAll(h.root() + "/dat/o_o.ini").find("Switch0 = TRUE\r\n"), std::string::npos);
}

}  // namespace
