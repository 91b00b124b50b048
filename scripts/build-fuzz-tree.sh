#!/bin/sh
# Builds the fuzz tree (the folder it runs in, build/fuzz) for the main
# build's Ninja, with as many jobs as that Ninja was given: `cmake --build
# build -j N` (and scripts/build.sh, which passes its own count so) runs at
# most N compilers, the fuzz tree's included. Ninja hands its sub-builds no
# job slots, so the count is read from the Ninja process that runs this,
# found up the chain of parent processes; the main build runs nothing else
# meanwhile (the fuzzers wait for every other target, top CMakeLists.txt).
# A Ninja given no -j, or none found, leaves FALLBACK_JOBS (QUORLS_FUZZ_JOBS).
#     build-fuzz-tree.sh CMAKE FALLBACK_JOBS
set -eu
cmake=$1
jobs=$2
pid=$PPID
while [ "$pid" -gt 1 ] 2>/dev/null && [ -r "/proc/$pid/cmdline" ]; do
  name=$(tr '\0' '\n' < "/proc/$pid/cmdline" | head -n 1)
  case "${name##*/}" in
    ninja|ninja-build)
      found=$(tr '\0' '\n' < "/proc/$pid/cmdline" | awk '
        wanted { print; exit }
        $0 == "-j" { wanted = 1; next }
        /^-j[0-9]+$/ { print substr($0, 3); exit }')
      if [ -n "$found" ] && [ "$found" -gt 0 ] 2>/dev/null; then jobs=$found; fi
      break
      ;;
  esac
  # The parent's pid: the field after the command's name, which is in brackets.
  pid=$(sed 's/.*) [A-Za-z] \([0-9]*\).*/\1/' "/proc/$pid/stat")
done
echo "Fuzz tree: $jobs jobs"
exec "$cmake" --build . --target quorls_fuzzers -j "$jobs"
