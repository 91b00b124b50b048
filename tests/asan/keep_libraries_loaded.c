// Preloaded into the tests of the AddressSanitizer suite: dlclose leaves
// every library loaded. The graphics driver is loaded and unloaded by the
// GL library; once unloaded, LeakSanitizer can no longer say which library
// the driver's own unfreed blocks came from, so they could be neither told
// from ours nor suppressed by name.
#include <dlfcn.h>

int dlclose(void* handle) {
    (void)handle;
    return 0;
}
