#!/usr/bin/env bash
# Builds everything and runs every test: unit, offscreen Qt and end-to-end under Xvfb; then the
# whole suite again under ASan and UBSan, each fuzz target for a bounded time, and every
# benchmark once on small data. Extra arguments go to ctest and skip the fuzzing and the
# benchmarks, e.g. scripts/test.sh -R MainController.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh test
cmake -S . -B build -DTORVELA_BUILD_TESTS=ON -DTORVELA_WERROR=ON
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"

scripts/sanitize.sh "$@"
if [ $# -eq 0 ]; then
    scripts/fuzz.sh
    scripts/bench.sh --smoke
fi
