// Building shaders from files, the uniform table and the current-program
// record, on a real GL 2 context.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "GLTestContext.h"
#include "TestImages.h"

using namespace rendering_test;

namespace {

// Builds shaders from the shipped files and from small broken sources, and checks the results
// against both the log and GL itself. A ShaderBuilder is given file paths, attributes and uniform
// names, and generate() turns them into a Shader or null. Shader::currentProgram is a record
// shared by all shaders that lets makeActive skip a switch, so several tests first set it to a
// number that belongs to no program. Log text is checked by capturing stdout around the call that
// prints it.
std::string dataShader(const std::string& file) {
    return std::string(QUORLS_SOURCE_DIR) + "/data/shaders/" + file;
}

std::string writeText(const std::string& name, const std::string& text) {
    const std::string path = scratchDir() + "/" + name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a builder opens the path.
    std::ofstream(path) << text;
    return path;
}

// Asks GL for the program in use, so a test can tell it apart from what Shader::currentProgram
// records.
GLint currentGLProgram() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program;
}

class ShaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        GLTestContext::get();
        ASSERT_TRUE(Orvex::OpenGL2());
    }
};

TEST_F(ShaderTest, BothShipShadersBuildWithTheirMatrixUniform) {
    for (const char* name : {"Shader", "XTremeBatch"}) {
        testing::internal::CaptureStdout();
        std::unique_ptr<Orvex::Shader> shader(GLTestContext::buildShader(name));
        fflush(stdout);
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_NE(shader, nullptr) << log;
        EXPECT_NE(log.find("MUNCHIES\n"), std::string::npos);
        EXPECT_NE(log.find("Shaders are A-OK!\n"), std::string::npos);
        EXPECT_GE(shader->getUniformIDFromName("supermatrix"), 0) << name;
        // The attribute slots are fixed numbers that vertex data is fed to, so a shader that
        // linked with other slots would draw from the wrong arrays.
        EXPECT_EQ(glGetAttribLocation(shader->getProgramID(), "position"), 0);
        EXPECT_EQ(glGetAttribLocation(shader->getProgramID(), "color"), 2);
        EXPECT_EQ(glGetAttribLocation(shader->getProgramID(), "texcoord0"), 3);
    }
}

TEST_F(ShaderTest, MakeActiveSkipsTheProgramAlreadyRecorded) {
    std::unique_ptr<Orvex::Shader> shader(GLTestContext::buildShader("Shader"));
    ASSERT_NE(shader, nullptr);
    // With a record that matches no program, the first makeActive is sure to issue a real switch.
    Orvex::Shader::currentProgram = 99999;
    shader->makeActive();
    EXPECT_EQ(currentGLProgram(), GLint(shader->getProgramID()));
    EXPECT_TRUE(shader->isActive());

    glUseProgram(0);  // behind the record's back
    // makeActive compares with the record only. The record still names this shader, so GL stays on
    // program 0; code that calls glUseProgram directly leaves the two out of step.
    shader->makeActive();
    EXPECT_EQ(currentGLProgram(), 0) << "a second makeActive must issue nothing";

    // Deactivating writes 0 to the record, which is what lets the next makeActive switch again.
    shader->setActive(false);
    EXPECT_EQ(Orvex::Shader::currentProgram, 0);
    EXPECT_FALSE(shader->isActive());
    shader->makeActive();
    EXPECT_EQ(currentGLProgram(), GLint(shader->getProgramID()));

    // An empty shader (program 0) still switches on the first makeActive.
    Orvex::Shader empty;
    Orvex::Shader::currentProgram = 99999;
    // On OpenGL 2 this writes 0 over the old record, while on OpenGL 1 the same call leaves the
    // record alone.
    empty.makeActive();
    EXPECT_EQ(Orvex::Shader::currentProgram, 0);
    EXPECT_EQ(currentGLProgram(), 0);
}

TEST_F(ShaderTest, UniformTableKeepsTheFirstLocationAndAnswersMinusOneForUnknownNames) {
    Orvex::ShaderBuilder builder;
    builder.loadVertexShader(dataShader("Shader.vsh"));
    builder.loadFragmentShader(dataShader("Shader.fsh"));
    // GL applies attribute bindings when a program is linked, so they have to be registered before
    // generate().
    builder.addAttrib(0, "position");
    builder.addUniform("supermatrix");
    builder.addUniform("supermatrix");
    builder.addUniform("notInTheProgram");
    std::unique_ptr<Orvex::Shader> shader(builder.generate());
    ASSERT_NE(shader, nullptr);
    const int location = glGetUniformLocation(shader->getProgramID(), "supermatrix");
    // A separate copy of the name, at another address, so the lookup has to compare the text and
    // not the pointer.
    const std::string sameText = "supermatrix";
    EXPECT_EQ(shader->getUniformIDFromName(sameText.c_str()), location);
    EXPECT_EQ(shader->getUniformIDFromName("notInTheProgram"), -1);
    EXPECT_EQ(shader->getUniformIDFromName("neverRegistered"), -1);

    // Only the first element is 42 and the rest are 0; an unknown name must leave the caller's
    // array as it was.
    float value[16] = {42};
    testing::internal::CaptureStdout();
    shader->getUniform_f("notInTheProgram", value);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Uniform with name notInTheProgram not found\n");
    EXPECT_EQ(value[0], 42);
}

TEST_F(ShaderTest, AMissingFragmentShaderBuildsTheVertexStageAlone) {
    Orvex::ShaderBuilder builder;
    EXPECT_TRUE(builder.loadVertexShader(dataShader("Shader.vsh")));
    testing::internal::CaptureStdout();
    // The failed load is reported at once and returns false, but the builder stays usable with the
    // vertex stage it already has.
    EXPECT_FALSE(builder.loadFragmentShader("/nonexistent/Shader.fsh"));
    fflush(stdout);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "Failed to load fragment shader: /nonexistent/Shader.fsh\n"),
              std::string::npos);
    builder.addUniform("supermatrix");
    testing::internal::CaptureStdout();
    std::unique_ptr<Orvex::Shader> shader(builder.generate());
    fflush(stdout);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_NE(shader, nullptr) << log;
    EXPECT_EQ(log.find("FRAGMENT SHADER PATH INSIDE"), std::string::npos);
    // Starts at -1 so that a query that wrote nothing could not pass for a count of 0.
    GLint attached = -1;
    glGetProgramiv(shader->getProgramID(), GL_ATTACHED_SHADERS, &attached);
    EXPECT_EQ(attached, 0);  // detached and deleted after the link
}

TEST_F(ShaderTest, CompileErrorsAnswerNullWithTheirLines) {
    // Each case breaks one stage; a null source means that stage uses the shipped file, so the
    // expected line can come only from the broken one.
    struct Case {
        const char* vertex;
        const char* fragment;
        const char* expectedLine;
    } cases[] = {
        {"void main() { this is not glsl }", nullptr, "Vertex shader failed to compile.\n"},
        {nullptr, "void main() { gl_FragColor = nope; }", "Fragment shader failed to compile.\n"},
    };
    for (const Case& c : cases) {
        Orvex::ShaderBuilder builder;
        builder.loadVertexShader(c.vertex ? writeText("bad.vsh", c.vertex)
                                          : dataShader("Shader.vsh"));
        builder.loadFragmentShader(c.fragment ? writeText("bad.fsh", c.fragment)
                                              : dataShader("Shader.fsh"));
        testing::internal::CaptureStdout();
        Orvex::Shader* shader = builder.generate();
        fflush(stdout);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(shader, nullptr);
        EXPECT_NE(log.find("Shader compile log:\n"), std::string::npos) << log;
        EXPECT_NE(log.find(c.expectedLine), std::string::npos) << log;
    }
}

TEST_F(ShaderTest, ASourceRemovedAfterRecordingFailsAtCompileTime) {
    const std::string path = writeText("gone.vsh", "void main() { gl_Position = vec4(0.0); }");
    Orvex::ShaderBuilder builder;
    ASSERT_TRUE(builder.loadVertexShader(path));
    // Loading succeeded while the file existed, yet generate() fails without it: the builder keeps
    // the path and reads the source only when it compiles.
    std::remove(path.c_str());
    testing::internal::CaptureStdout();
    EXPECT_EQ(builder.generate(), nullptr);
    fflush(stdout);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Failed to open file for reading. " + path + "\n"), std::string::npos)
        << log;
}

}  // namespace
