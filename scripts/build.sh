#!/bin/sh
# Configures and builds in ./build: the whole project (game, tools, data,
# tests, fuzzers, benchmarks), or only the targets named on the command line
# (scripts/run-game.sh asks for game-programs).
set -eu
cd "$(dirname "$0")/.."
JOBS=$(nproc 2>/dev/null || echo 2)
# Configured once; after that the build itself configures again when a
# CMakeLists.txt changes. QUORLS_WERROR=ON (CI sets it) makes a warning of
# the project's own code fail the build; it is kept in the cache.
# A new tree is built with Ninja where it is installed: a build with nothing
# to do takes make a process or three a target.
SETTINGS=""
if [ ! -f build/CMakeCache.txt ]; then
  if command -v ninja >/dev/null 2>&1; then SETTINGS="-G Ninja"; fi
  SETTINGS="$SETTINGS -DQUORLS_FUZZ_JOBS=$JOBS"
fi
if [ ! -f build/CMakeCache.txt ] || [ -n "${QUORLS_WERROR:-}" ]; then
  # shellcheck disable=SC2086
  cmake -S . -B build $SETTINGS -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QUORLS_WERROR:+-DQUORLS_WERROR=$QUORLS_WERROR}
fi
if [ "$#" -eq 0 ]; then
  cmake --build build -j "$JOBS"
else
  for target in "$@"; do
    cmake --build build -j "$JOBS" --target "$target"
  done
fi
