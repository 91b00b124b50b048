// The budgeted pattern functions against the stock library on any subject
// and pattern: the same results and errors for find, match, gmatch and
// gsub. Inputs on which ours runs out of steps are not given to the stock
// matcher, which would backtrack for as long as ours was stopped.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/FuzzReach.h"
#include "os/PatternCompare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static patterncompare::Comparer compare(200000);
    fuzzreach::input("a pattern that matched");
    if (size < 1 || size > 200) return 0;
    const size_t split = 1 + data[0] % (size);  // pattern first, then the subject
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string pattern = text.substr(0, split - 1 < text.size() ? split - 1 : text.size());
    const std::string subject = text.substr(pattern.size());
    for (const char* function : {"find", "match", "gmatch", "gsub"}) {
        const std::string extra = std::string(function) == "gsub" ? ", '<%0>'" : "";
        const std::string ours = compare.runOurs(function, subject, pattern, extra);
        if (compare.budget.used > compare.budget.limit) continue;
        const std::string stock = compare.runStock(function, subject, pattern, extra);
        // A match means the whole pattern was read and run (a malformed
        // one can still answer nil or a count of 0 before its fault).
        if (std::string(function) == "find" && ours.rfind("ok: ", 0) == 0 && ours != "ok: nil")
            fuzzreach::reached();
        if (ours != stock) {
            std::fprintf(stderr, "%s differs:\n  ours:  %s\n  stock: %s\n", function, ours.c_str(),
                         stock.c_str());
            __builtin_trap();
        }
    }
    return 0;
}
