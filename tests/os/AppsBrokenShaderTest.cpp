// The standalone operating system installed with a batch shader that does
// not compile: the log names the shader it could not build, and the
// program goes on to its desktop with an empty one in its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "Orvex-Shader.h"
#include "VANTU.h"
#include "VANTUprogram.h"
#include "harness/BrokenShaderResources.h"
#include "harness/Harness.h"
#include "harness/OsTestSupport.h"

namespace fs = std::filesystem;

TEST(OsAppsBrokenShader, TheMissingShaderIsLoggedAndTheDesktopComesUp) {
    const std::string resources =
        harness::resourcesWithBrokenBatchShader("os-apps-shader", QUORLS_RESOURCES_DIR);
    ASSERT_NE(resources, "");
    {
        harness::Options options;
        options.resourcesDir = resources;
        harness::Harness h(new VANTUprogram(), options);
        h.launch();
        const std::string out = h.output();
        EXPECT_NE(out.find("circleShader is null\n"), std::string::npos) << out.substr(0, 2000);
        EXPECT_EQ(out.find("megashader is null"), std::string::npos);
        ASSERT_NE(circleShader, nullptr);
        EXPECT_EQ(circleShader->getProgramID(), 0u);
        h.tick(7);
        ASSERT_NE(VANTUINSTANCE, nullptr);
        const std::vector<std::string> apps = {"ART.VANTU", "JUKEBOX.VANTU", "SHARING.VANTU"};
        EXPECT_EQ(ostest::desktopNames(), apps);
        EXPECT_EQ(VANTUINSTANCE->inputLock, 0);
    }
    fs::remove_all(resources);
}
