// Orvex::ShaderBuilder: gathers a vertex and a fragment source path, the
// attribute bindings and the uniforms to look up, then compiles, binds,
// links and hands back a new Orvex::Shader (or null, with a log line).
// Depends on Orvex-Shader, Orvex-Renderer (OpenGL2()), Orvex-GL.
// Attribute and uniform names are the caller's strings, not copies.
#pragma once

#include <string>
#include <vector>

namespace Orvex {

class Shader;

class ShaderBuilder {
public:
    ShaderBuilder() {}

    bool loadVertexShader(std::string path);
    bool loadFragmentShader(std::string path);
    void addAttrib(unsigned index, const char* name);
    void addUniform(const char* name);

    // A shader with the layout every sprite and batch shader shares:
    // attributes 0 "position", 2 "color", 3 "texcoord0" and the uniform
    // "supermatrix". Null (with the builder's log lines) on failure.
    static Shader* BuildSpriteShader(const std::string& vertexPath,
                                     const std::string& fragmentPath);
    Shader* generate();

    bool compileShader(unsigned* shader, unsigned type, const char* path);
    bool linkProgram(unsigned program);

private:
    std::vector<const char*> attribNames;
    std::vector<unsigned> attribIndices;
    std::vector<const char*> uniformNames;
    std::string vertexShaderPath;
    std::string fragmentShaderPath;
    bool vertexShaderFound = false;
    bool fragmentShaderFound = false;
};

}  // namespace Orvex
