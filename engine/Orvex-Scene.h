// Orvex::Scene: one screen of the program (loading scene, room scene). The
// program begins it when it becomes current, updates and renders it every
// frame, ends and deletes it when it is replaced.
#pragma once

namespace Orvex {

class Program;

class Scene {
public:
    Scene() {}
    explicit Scene(Program* owner) : program(owner) {}
    virtual ~Scene() {}

    Program* getProgram() { return program; }

    virtual void begin();
    virtual void update() {}
    virtual void render() {}
    virtual void end();
    virtual void onClose();

protected:
    Program* program = nullptr;
};

}  // namespace Orvex
