#!/usr/bin/env bash
# Checks that every C and C++ file is laid out as .clang-format says, builds everything and runs
# every test: unit, offscreen Qt and end-to-end under Xvfb; then the Debian package (built,
# checked by lintian, installed for a journey as root and removed); then all but the end-to-end tests
# built by clang, the whole suite again under ASan and UBSan, each fuzz target for a bounded time,
# and every benchmark once on small data. Extra arguments go to ctest and skip the package, the
# fuzzing and the benchmarks, e.g. scripts/test.sh -R MainController.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh test
# clang-format -i FILE lays out a file that fails here.
find app bench fuzz platform store tests ui \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) \
    -print0 | xargs -0 clang-format --dry-run -Werror

cmake -S . -B build -DTORVELA_BUILD_TESTS=ON -DTORVELA_WERROR=ON
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
[ $# -gt 0 ] || scripts/test-package.sh build

# clang warns of what gcc lets pass. The journeys drive the same window through the same calls,
# so the gcc build's run of them stands for both.
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DTORVELA_BUILD_TESTS=ON -DTORVELA_WERROR=ON
cmake --build build-clang -j "$(nproc)"
ctest --test-dir build-clang --output-on-failure -j "$(nproc)" -LE e2e "$@"

scripts/sanitize.sh "$@"
if [ $# -eq 0 ]; then
    scripts/fuzz.sh
    scripts/bench.sh --smoke
fi
