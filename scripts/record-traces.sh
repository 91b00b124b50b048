#!/bin/sh
# Records every scenario's trace anew into tests/traces/data (after a change
# of behaviour that the traces should take; say in the commit which and why).
# Builds the scenarios first. Arguments go to ctest (e.g. -R trace_boat to
# record only the scenarios whose names match).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j 4 --target world_traces
cd build
QUORLS_RECORD_TRACES=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest -L traces -E "traces_checks|trace_diff_script" -j 4 "$@"
