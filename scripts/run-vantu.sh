#!/bin/sh
# Installs what is needed, builds, and starts the operating system on its own.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/dist/quorls/vantu
