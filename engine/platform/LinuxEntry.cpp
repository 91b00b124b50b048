// The process entry of the game's executable (not part of the orvex
// library): the application is this executable file; the shell runs the
// program the game supplies. The program takes no command line.
#include <string>

#include "Orvex-Functions.h"
#include "Orvex-Main-OSX.h"
#include "platform/LinuxPaths.h"

int main() {
    Orvex::setApplicationPath(Orvex::platform::executablePath());
    OrvexAppDelegate delegate(&ORVEXFRAMEWORK_GETPROGRAM);
    return delegate.run();
}
