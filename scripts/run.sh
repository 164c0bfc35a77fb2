#!/usr/bin/env bash
# Builds the program and starts it. Its data folder is build/data.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh run
cmake -S . -B build -DTORVELA_BUILD_TESTS=OFF
cmake --build build --target torvela -j "$(nproc)"
exec build/torvela "$@"
