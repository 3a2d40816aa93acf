#!/usr/bin/env bash
# Configures and builds into ./build (program, tests and benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
# ccache, when present, lets several checkouts share one compile cache.
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build --parallel "${JOBS:-$(nproc)}"
