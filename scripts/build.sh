#!/bin/sh
# Configures and builds in ./build: the whole project (game, tools, data,
# tests, fuzzers, benchmarks), or only the targets named on the command line
# (scripts/run-game.sh asks for game-programs).
set -eu
cd "$(dirname "$0")/.."
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "$#" -eq 0 ]; then
  cmake --build build -j "$JOBS"
else
  for target in "$@"; do
    cmake --build build -j "$JOBS" --target "$target"
  done
fi
