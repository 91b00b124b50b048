// Orvex::Shader: uniform table and program switching with a class-wide
// record of the current program. Depends on Orvex-Renderer (OpenGL2()), Orvex-GL.
#include "Orvex-Shader.h"

#include <cstdio>

#include "Orvex-GL.h"
#include "Orvex-Renderer.h"

namespace Orvex {

int Shader::currentProgram = 99999;

void Shader::builderAddUniform(const char* name) {
    const int location = glGetUniformLocation(program, name);
    printf("builderAddUniform -> %i\n", location);
    uniforms.emplace(name, location);  // a name already present keeps its first location
}

void Shader::makeActive() {
    if (!OpenGL2() || currentProgram == int(program)) return;
    currentProgram = int(program);
    glUseProgram(program);
}

void Shader::setActive(bool on) {
    currentProgram = on ? int(program) : 0;
    if (GL::hasShaders())  // a context without shaders has no program to switch
        glUseProgram(on ? program : 0);
}

bool Shader::isActive() const { return currentProgram == int(program); }

int Shader::getUniformIDFromName(const char* name) const {
    auto it = uniforms.find(name);
    return it == uniforms.end() ? -1 : it->second;
}

bool Shader::knownLocation(const char* name, int& location) const {
    location = getUniformIDFromName(name);
    if (location < 0) {
        printf("Uniform with name %s not found\n", name);
        return false;
    }
    return true;
}

void Shader::getUniform_f(int location, float* out) {
    if (GL::hasShaders()) glGetUniformfv(program, location, out);
}

void Shader::getUniform_i(int location, int* out) {
    if (GL::hasShaders()) glGetUniformiv(program, location, out);
}

void Shader::getUniform_f(const char* name, float* out) {
    int location = -1;
    if (knownLocation(name, location)) getUniform_f(location, out);
}

void Shader::getUniform_i(const char* name, int* out) {
    int location = -1;
    if (knownLocation(name, location)) getUniform_i(location, out);
}

}  // namespace Orvex
