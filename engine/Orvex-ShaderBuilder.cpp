// Orvex::ShaderBuilder: compiles a vertex and a fragment shader from files,
// binds the queued attributes, links and registers the queued uniforms.
// Depends on Orvex-Shader, Orvex-Renderer (OpenGL2()), Orvex-GL.
// Every step logs; failures answer null and free what was created.
#include "Orvex-ShaderBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Orvex-GL.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"

namespace Orvex {

namespace {

// Tests readability by opening the file, so a missing file is reported when the path is given
// instead of at compile time.
bool fileOpens(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    fclose(f);
    return true;
}

// atof stops at the first character that cannot continue a number, so a version string starting
// "3.3.0" gives 3.3. Without a version string the answer is 0. Used only for the log line in
// generate.
double contextVersion() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version ? atof(version) : 0.0;
}

}  // namespace

// Reads no source yet: it remembers the path and, when the file opens, sets the flag that makes
// generate compile this stage.
bool ShaderBuilder::loadVertexShader(std::string path) {
    vertexShaderPath = path;
    printf("VERTEX SHADER PATH IS %s\n", path.c_str());
    if (!fileOpens(path)) {
        printf("Failed to load vertex shader: %s\n", path.c_str());
        return false;
    }
    vertexShaderFound = true;
    printf("VERTEX SHADER PATH IS %s\n", path.c_str());
    return true;
}

bool ShaderBuilder::loadFragmentShader(std::string path) {
    fragmentShaderPath = path;
    printf("FRAGMENT SHADER PATH IS %s\n", path.c_str());
    if (!fileOpens(path)) {
        printf("Failed to load fragment shader: %s\n", path.c_str());
        return false;
    }
    fragmentShaderFound = true;
    printf("FRAGMENT SHADER PATH IS %s\n", path.c_str());
    return true;
}

// The two vectors run in parallel: entry i of one belongs to entry i of the other. The name
// pointer must stay valid until generate has bound it.
void ShaderBuilder::addAttrib(unsigned index, const char* name) {
    attribNames.push_back(name);
    attribIndices.push_back(index);
}

void ShaderBuilder::addUniform(const char* name) { uniformNames.push_back(name); }

// The load results are not checked here. A stage whose file did not open is skipped by generate,
// and linking then decides the outcome. String literals satisfy the lifetime the name queues need.
Shader* ShaderBuilder::BuildSpriteShader(const std::string& vertexPath,
                                         const std::string& fragmentPath) {
    ShaderBuilder builder;
    builder.loadVertexShader(vertexPath);
    builder.loadFragmentShader(fragmentPath);
    builder.addAttrib(0, "position");
    builder.addAttrib(2, "color");
    builder.addAttrib(3, "texcoord0");
    builder.addUniform("supermatrix");
    return builder.generate();
}

// Runs the whole build: compile the found stages, attach, bind attributes, link, then look up
// uniforms. Needs a current GL context. The caller owns the returned Shader.
Shader* ShaderBuilder::generate() {
    if (!OpenGL2()) {
        printf("Shaders require OpenGL 2.0 or higher to run. Currently running %f\n",
               contextVersion());
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    puts("MUNCHIES");

    unsigned vertexShader = 0;
    unsigned fragmentShader = 0;
    if (vertexShaderFound) {
        printf("RIGHT BEFORE compileShader(), VERTEX SHADER PATH IS %s\n",
               vertexShaderPath.c_str());
        if (!compileShader(&vertexShader, GL_VERTEX_SHADER, vertexShaderPath.c_str())) {
            puts("Vertex shader failed to compile.");
            glDeleteProgram(program);
            return nullptr;
        }
    }
    if (fragmentShaderFound) {
        printf("RIGHT BEFORE compileShader(), FRAGMENT SHADER PATH IS %s\n",
               fragmentShaderPath.c_str());
        if (!compileShader(&fragmentShader, GL_FRAGMENT_SHADER, fragmentShaderPath.c_str())) {
            puts("Fragment shader failed to compile.");
            // The failed fragment stage was already deleted by compileShader, so only the vertex
            // shader and the program are left to free.
            if (vertexShader) glDeleteShader(vertexShader);
            glDeleteProgram(program);
            return nullptr;
        }
    }
    // A stage that was not found has no shader object to attach.
    if (vertexShader) glAttachShader(program, vertexShader);
    if (fragmentShader) glAttachShader(program, fragmentShader);

    // Attribute locations take effect at the next link, so this has to come before linkProgram.
    for (size_t i = 0; i < attribNames.size(); ++i)
        glBindAttribLocation(program, attribIndices[i], attribNames[i]);
    // The attribute queues are emptied but the uniform queue is kept, so another generate on this
    // builder needs its addAttrib calls again.
    attribNames.clear();
    attribIndices.clear();

    if (!linkProgram(program)) {
        puts("Shaders failed to link.");
        if (vertexShader) glDeleteShader(vertexShader);
        if (fragmentShader) glDeleteShader(fragmentShader);
        glDeleteProgram(program);
        return nullptr;
    }
    // The linked program no longer needs its shader objects. A deleted shader lives on while it is
    // attached, so it is detached first and freed at once.
    for (unsigned shader : {vertexShader, fragmentShader}) {
        if (shader) {
            glDetachShader(program, shader);
            glDeleteShader(shader);
        }
    }
    Shader* result = new Shader();
    result->builderSetProgram(program);
    // Uniform locations exist only after a successful link, hence the lookup at the very end.
    for (const char* name : uniformNames) result->builderAddUniform(name);
    puts("Shaders are A-OK!");
    return result;
}

// Reads the file, compiles it and prints the driver's log, also when compilation succeeds with
// warnings. On true, the caller owns the shader object in *shader.
bool ShaderBuilder::compileShader(unsigned* shader, unsigned type, const char* path) {
    if (type == GL_FRAGMENT_SHADER)
        printf("FRAGMENT SHADER PATH INSIDE compileShader() IS %s\n", path);
    else if (type == GL_VERTEX_SHADER)
        printf("VERTEX SHADER PATH INSIDE compileShader() IS %s\n", path);

    FILE* f = fopen(path, "rb");
    if (!f) {
        printf("Failed to open file for reading. %s\n", path);
        return false;
    }
    fseek(f, 0, SEEK_END);
    const long length = ftell(f);
    fseek(f, 0, SEEK_SET);
    // ftell answers -1 on failure, which is treated as an empty file. The extra byte keeps the
    // buffer non-empty, so data() is usable even for length 0.
    std::vector<char> source(size_t(length > 0 ? length : 0) + 1, 0);
    const size_t got = length > 0 ? fread(source.data(), 1, size_t(length), f) : 0;
    fclose(f);

    *shader = glCreateShader(type);
    const GLchar* text = source.data();
    // The byte count actually read is passed on, so GL does not depend on a terminating zero.
    const GLint textLength = GLint(got);
    glShaderSource(*shader, 1, &text, &textLength);
    glCompileShader(*shader);

    GLint logLength = 0;
    glGetShaderiv(*shader, GL_INFO_LOG_LENGTH, &logLength);
    if (logLength > 0) {
        std::vector<char> log(size_t(logLength) + 1, 0);
        glGetShaderInfoLog(*shader, logLength, nullptr, log.data());
        printf("Shader compile log:\n%s", log.data());
    }
    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (!status) {
        // Handing back 0 keeps the caller from deleting the same shader again.
        glDeleteShader(*shader);
        *shader = 0;
        return false;
    }
    return true;
}

// Prints the link log whatever the outcome and answers the link status. The program is not deleted
// here; generate does that on failure.
bool ShaderBuilder::linkProgram(unsigned program) {
    glLinkProgram(program);
    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    if (logLength > 0) {
        std::vector<char> log(size_t(logLength) + 1, 0);
        glGetProgramInfoLog(program, logLength, nullptr, log.data());
        printf("Program link log:\n%s", log.data());
    }
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status != 0;
}

}  // namespace Orvex
