#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in the plain
# build, then once more built with the address and undefined-behaviour
# sanitizers (scripts/test-sanitizers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$(nproc)")
scripts/test-sanitizers.sh
