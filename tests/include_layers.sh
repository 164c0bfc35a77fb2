#!/usr/bin/env bash
# Fails when a source file includes what its layer must not, naming each such line:
#   - store/ includes nothing of the project outside store/;
#   - the folders free of Qt (store/, platform/, ui/, fuzz/ and the tests of the first three, the
#     fakes and the test support, each but for its qt/ folders) include no Qt header and nothing
#     of any qt/ folder;
#   - platform/, its Qt side too, includes nothing of ui/.
#
#   include_layers.sh SOURCE_ROOT
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: include_layers.sh SOURCE_ROOT" >&2; exit 2; }
cd "$1"

qt_free=(store platform ui fuzz tests/store tests/platform tests/ui tests/fakes tests/support)
# The project's own top-level folders, as an include names them.
project='^(app|bench|desktop|fuzz|generated|platform|store|tests|ui)/'

violations=0
violation() {
    echo "$1:$2: #include $3: $4" >&2
    violations=$((violations + 1))
}

# Prints "FILE LINE TARGET" for every include of the C and C++ files under the folders given.
includes() {
    find "$@" \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
        xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
        sed -E 's/^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*/\1 \2 /' |
        sed -E 's/^([^ ]* [0-9]+ [<"][^>"]*[>"]).*/\1/'
}

while read -r file line target; do
    path=${target:1:-1}
    if [[ "$path" =~ $project && "$path" != store/* ]]; then
        violation "$file" "$line" "$target" "store/ includes nothing of the project outside itself"
    fi
done < <(includes store)

while read -r file line target; do
    [[ "/$file" != */qt/* ]] || continue
    path=${target:1:-1}
    if [[ "$target" == \<* && ("$path" == Q* || "$path" =~ ^q[a-z0-9_]*\.h$) ]]; then
        violation "$file" "$line" "$target" "a folder free of Qt includes no Qt header"
    elif [[ "/$path" == */qt/* ]]; then
        violation "$file" "$line" "$target" "a folder free of Qt includes nothing of a qt/ folder"
    fi
done < <(includes "${qt_free[@]}")

while read -r file line target; do
    path=${target:1:-1}
    if [[ "$path" == ui/* ]]; then
        violation "$file" "$line" "$target" "platform/ includes nothing of ui/"
    fi
done < <(includes platform)

if [ "$violations" -gt 0 ]; then
    echo "include_layers: $violations includes cross a layer" >&2
    exit 1
fi
checked=$(includes store platform ui fuzz tests | wc -l)
# An empty listing would pass every rule: make sure the check saw the sources.
[ "$checked" -gt 100 ] || { echo "include_layers: read only $checked includes" >&2; exit 1; }
echo "include_layers: $checked includes, none crosses a layer"
