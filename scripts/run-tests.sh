#!/bin/sh
# Installs what is needed, builds, and runs the whole test suite.
# Window tests need an X display: without one, the suite runs under xvfb-run.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
JOBS=$(nproc 2>/dev/null || echo 2)
cd build
if [ -n "${DISPLAY:-}" ] && [ -z "${QUORLS_FORCE_XVFB:-}" ]; then
  exec ctest --output-on-failure -j "$JOBS"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$JOBS"
