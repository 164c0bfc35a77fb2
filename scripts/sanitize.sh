#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize and
# runs every test there. Any sanitizer report fails the run, even from a process whose exit
# status no test looks at. Extra arguments go to ctest, e.g. scripts/sanitize.sh -R ItemStore.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-packages.sh test

reports=$(mktemp -d "${TMPDIR:-/tmp}/torvela-sanitize-XXXXXX")
trap 'rm -rf "$reports"' EXIT

# ASan and LeakSanitizer reports also go to files, so that one from a process whose exit status
# no test looks at (the program in an end-to-end test is killed at the end) still fails the run.
# UBSan ignores log_path beside ASan; it ends the process, which the tests then notice.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"

status=0
cmake -S . -B build-sanitize -DTORVELA_SANITIZE=ON -DTORVELA_BUILD_TESTS=ON
# The build runs the test programs too, to list their tests.
cmake --build build-sanitize -j "$(nproc)" || status=$?
if [ "$status" -eq 0 ]; then
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" "$@" || status=$?
fi

if compgen -G "$reports/*" >/dev/null; then
    for report in "$reports"/*; do
        echo "==== sanitizer report $(basename "$report")" >&2
        cat "$report" >&2
    done
    echo "sanitize: FAILED, sanitizer reports above" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "sanitize: FAILED (build or tests, status $status)" >&2
    exit "$status"
fi
echo "sanitize: all tests passed under ASan and UBSan"
