#!/usr/bin/env bash
# Configures and builds into ./build (program, tests and benchmarks), or into
# $BUILD_DIR with the extra cmake options given as arguments; only the target
# $BUILD_TARGET when that is set.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
# ccache, when present, lets several checkouts share one compile cache.
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
