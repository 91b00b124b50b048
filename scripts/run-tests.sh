#!/bin/sh
# Installs what is needed, builds, and runs the whole test suite.
# Window tests need an X display: without one, the suite runs under xvfb-run.
# -noreset: Xvfb otherwise resets whenever its last client leaves, and a
# window that opens during the reset is refused.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
JOBS=$(nproc 2>/dev/null || echo 2)
cd build
# The cases run in a shuffled order, so that a case leaning on another's
# leftovers fails here. GTEST_RANDOM_SEED=<seed> repeats the printed order.
GTEST_SHUFFLE=1
GTEST_RANDOM_SEED=${GTEST_RANDOM_SEED:-$(($(od -An -N4 -tu4 /dev/urandom) % 99999 + 1))}
export GTEST_SHUFFLE GTEST_RANDOM_SEED
echo "cases shuffled with GTEST_RANDOM_SEED=$GTEST_RANDOM_SEED"
if [ -n "${DISPLAY:-}" ] && [ -z "${QUORLS_FORCE_XVFB:-}" ]; then
  exec ctest --output-on-failure -j "$JOBS"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j "$JOBS"
