// The script-app loader on any file: the sandboxed state, its chunk, then
// open, run and close once, as the shell runs an app (without a window:
// drawing goes into a batch nothing renders). Every call keeps its budget
// and the state its memory cap; nothing may crash or leak.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTU_ScriptMemory.h"
#include "fuzz/FuzzReach.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static VANTU* shell = VANTUINSTANCE = new VANTU();
    fuzzreach::input("a script that loads");
    static const std::string path = "/tmp/quorls-fuzz-app-" + std::to_string(getpid()) + ".vantu";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    VANTUAPP* app = new VANTUAPP(path.c_str());
    if (shell->dialogState == 0) fuzzreach::reached();
    shell->currentApp = app;
    app->open();
    app->run();
    app->close();
    closeCappedScriptState(shell->scriptState);
    shell->scriptState = nullptr;
    shell->currentApp = nullptr;
    shell->dialogState = 0;
    delete app;
    std::remove(path.c_str());
    return 0;
}
