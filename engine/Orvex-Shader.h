// Orvex::Shader: a linked GLSL program and its table of uniform locations,
// with a class-wide record of the current program so that makeActive skips
// redundant switches. Built by Orvex::ShaderBuilder.
// Depends on Orvex-Renderer (OpenGL2()) and Orvex-GL.
// Any program switch made outside this class leaves currentProgram stale.
#pragma once

#include <map>
#include <string>

namespace Orvex {

class Shader {
public:
    Shader() {}

    void builderSetProgram(unsigned program) { this->program = program; }
    void builderAddUniform(const char* name);

    void makeActive();
    void setActive(bool on);
    bool isActive() const;
    unsigned getProgramID() const { return program; }
    int getUniformIDFromName(const char* name) const;

    void getUniform_f(int location, float* out);
    void getUniform_i(int location, int* out);
    void getUniform_f(const char* name, float* out);
    void getUniform_i(const char* name, int* out);

    static int currentProgram;

private:
    bool knownLocation(const char* name, int& location) const;

    unsigned program = 0;
    std::map<std::string, int> uniforms;
};

}  // namespace Orvex
