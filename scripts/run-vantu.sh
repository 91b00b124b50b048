#!/bin/sh
# Installs what is needed, builds what the game needs (no tests) and starts
# the operating system on its own.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh game-programs
exec build/dist/quorls/vantu
