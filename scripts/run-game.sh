#!/bin/sh
# Installs what is needed, builds, and starts the game.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/dist/quorls/quorls
