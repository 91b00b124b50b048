// The suite's main (tests/harness/TestMain.cpp) fails a process that ends
// while its cases run: an exit the game makes in the middle of a case ends
// the process with the exit's own code, which would otherwise pass. A case
// whose process is meant to end inside it (the game's own exits, compared
// at the exit) says so once it has checked what the process ends on; a
// death test's child needs nothing, since only the process the main began
// in is watched.
#pragma once

namespace harness {

// The process may end now without failing its entry, if no check has failed
// so far; its exit code still gives the verdict. It leaves a report of its
// own in place of gtest's, which the entry accepts only for a case run
// alone (tests/harness/check_entry.py).
void processMayEndHere();

}  // namespace harness
