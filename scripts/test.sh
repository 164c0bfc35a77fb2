#!/usr/bin/env bash
# Builds everything and runs every test: unit, offscreen Qt and end-to-end under Xvfb.
# Extra arguments go to ctest, e.g. scripts/test.sh -R MainController.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh test
cmake -S . -B build -DTORVELA_BUILD_TESTS=ON -DTORVELA_WERROR=ON
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
