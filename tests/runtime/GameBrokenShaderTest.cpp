// The game installed with a batch shader that does not compile: the log
// names the shader it could not build (its line runs on into the next one),
// each shader's program and the renderer's kind, and the game goes on with an
// empty shader in the batch's place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameGlobals.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "QUORLSSSprogram.h"
#include "harness/BrokenShaderResources.h"
#include "harness/Harness.h"

namespace fs = std::filesystem;

TEST(GameBrokenShader, TheMissingShaderIsLoggedAndTheGameGoesOn) {
    const std::string resources =
        harness::resourcesWithBrokenBatchShader("game-shader", QUORLS_RESOURCES_DIR);
    ASSERT_NE(resources, "");
    {
        harness::Options options;
        options.resourcesDir = resources;
        harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM, options);
        h.launch();
        const std::string out = h.output();
        EXPECT_NE(out.find("circleShader is nullprogram is 0\n"), std::string::npos)
            << out.substr(0, 2000);
        ASSERT_NE(megaShader, nullptr);
        EXPECT_NE(megaShader->getProgramID(), 0u);
        const std::string megaLine =
            "program is " + std::to_string(megaShader->getProgramID()) + "\n";
        EXPECT_NE(out.find(megaLine), std::string::npos) << out.substr(0, 2000);
        const std::string rendererLine = std::string("Creating OpenGL ") +
                                         (Orvex::OpenGL2() ? "2" : "1") + " renderer.\n";
        EXPECT_NE(out.find(rendererLine), std::string::npos) << out.substr(0, 2000);
        EXPECT_EQ(out.find("megashader is null"), std::string::npos);
        ASSERT_NE(circleShader, nullptr);
        EXPECT_EQ(circleShader->getProgramID(), 0u);
        h.tick(7);
    }
    fs::remove_all(resources);
}
