#!/usr/bin/env bash
# Fails when a test name in ctest's listing would not read the same in every build. A case
# without a name generator shows as a bare index, or, named from its value, as raw bytes and
# heap pointers; a named case keeps "# GetParam() = ..." unless gtest_discover_tests is told
# NO_PRETTY_VALUES.
#
#   test_names.sh CTEST BUILD_FOLDER
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: test_names.sh CTEST BUILD_FOLDER" >&2; exit 2; }
ctest=$1
build=$(realpath "$2")

# ctest -N writes Testing/Temporary/LastTest.log, which the run this check is part of is
# writing: list from a folder of our own that only points at the build.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvela-test-names-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
printf 'subdirs("%s")\n' "$build" >"$scratch/CTestTestfile.cmake"
listing=$("$ctest" --test-dir "$scratch" -N)

names=$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$listing")
total=$(sed -n 's/^Total Tests: *//p' <<<"$listing")
count=$(grep -c . <<<"$names" || true)
if [ -z "$total" ] || [ "$count" -ne "$total" ] || [ "$count" -eq 0 ]; then
    echo "test_names: read $count names, ctest says ${total:-nothing}:" >&2
    echo "$listing" >&2
    exit 1
fi
if ! grep -q '/' <<<"$names"; then
    echo "test_names: no parameterised test listed, so nothing was checked" >&2
    exit 1
fi

status=0
report() {
    local why=$1 found=$2
    [ -n "$found" ] || return 0
    echo "test_names: $why:" >&2
    echo "$found" >&2
    status=1
}
# gtest names a case with letters, digits and "_" alone; anything else came from its value.
report "characters no name generator makes (a printed value, \"#\", a space, a byte)" \
    "$(grep -v '^[A-Za-z0-9_./]*$' <<<"$names" || true)"
report "a case named by its index: give the INSTANTIATE_TEST_SUITE_P a name generator" \
    "$(grep '/[0-9][0-9]*$' <<<"$names" || true)"
report "what looks like an address" "$(grep -E '0x[0-9A-Fa-f]{4,}' <<<"$names" || true)"
report "names listed twice" "$(sort <<<"$names" | uniq -d)"

if [ "$status" -eq 0 ]; then
    echo "test_names: $count names, $(grep -c '/' <<<"$names") of them parameterised, all readable"
fi
exit "$status"
