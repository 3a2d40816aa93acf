#!/usr/bin/env bash
# Builds the test programs with the address and undefined-behaviour
# sanitizers into ./build-asan and runs every test there: a use after free,
# an overflow or undefined behaviour stops its test program, which fails.
# No program, no benchmarks, no fuzz drivers. scripts/test.sh runs it after the plain
# build's tests; run it alone as
#
#   scripts/test-sanitizers.sh          (JOBS=n limits the build to n jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Every finding stops the program: -fno-sanitize-recover makes undefined
# behaviour as fatal as the address sanitizer's findings are.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# No test runs the program itself, so only the test programs are built.
BUILD_DIR=build-asan BUILD_TARGET=quorel_tests scripts/build.sh -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DQUOREL_BENCH=OFF -DQUOREL_FUZZ=OFF

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leaks count too, but for those of the system's TLS library (scripts/lsan.supp).
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
cd build-asan
ctest --output-on-failure --parallel "$(nproc)"
