#!/bin/sh
# A compiler launcher that writes each compile's start and end, with the
# time, to the file QUORLS_COMPILER_LOG names, so that
# scripts/compilers-at-once.py can tell how many compilers ran at once. Set
# for a build folder of its own (the fuzz tree takes it on):
#     cmake -S . -B build-jobs -G Ninja \
#       -DCMAKE_CXX_COMPILER_LAUNCHER=$PWD/scripts/compiler-log.sh \
#       -DCMAKE_C_COMPILER_LAUNCHER=$PWD/scripts/compiler-log.sh
#     QUORLS_COMPILER_LOG=$PWD/compiles.log cmake --build build-jobs -j 3
#     python3 scripts/compilers-at-once.py compiles.log
log=${QUORLS_COMPILER_LOG:-/dev/null}
echo "start $$ $(date +%s.%N)" >> "$log"
status=0
"$@" || status=$?
echo "end $$ $(date +%s.%N)" >> "$log"
exit $status
