// The process entry of the standalone operating system (not part of the
// game library): the operating system's desktop and apps without the game
// world, in the game's folder, sharing its apps, data and saved files.
#include "Orvex-Functions.h"
#include "Orvex-Main-OSX.h"
#include "VANTUprogram.h"
#include "platform/LinuxPaths.h"

namespace {

Orvex::Program* standaloneProgram() {
    static VANTUprogram* program = new VANTUprogram();
    return program;
}

}  // namespace

int main() {
    Orvex::setApplicationPath(Orvex::platform::executablePath());
    OrvexAppDelegate delegate(&standaloneProgram);
    return delegate.run();
}
