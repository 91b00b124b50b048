#!/bin/sh
# Installs what is needed, builds what the game needs (its two programs, their
# data and the tools that make it; no tests) and starts the game.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh game-programs
exec build/dist/quorls/quorls
