#!/usr/bin/env bash
# include_layers.sh on copies of the sources: it passes the copy as it is, and fails each copy
# with one include planted across a layer, naming the file and the line.
#
#   include_layers_planted.sh SOURCE_ROOT
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: include_layers_planted.sh SOURCE_ROOT" >&2; exit 2; }
root=$(realpath "$1")
check=$root/tests/include_layers.sh

scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvela-include-layers-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A copy of every C and C++ file the check reads, in the folder $1.
copy_sources() {
    mkdir -p "$1"
    (cd "$root" && find store platform ui fuzz tests \
        \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -exec cp --parents -t "$1" {} +)
}

copy_sources "$scratch/clean"
"$check" "$scratch/clean" >/dev/null 2>"$scratch/clean.log" ||
    fail "the unchanged sources fail: $(cat "$scratch/clean.log")"

# Each case: the file (created when new), the include planted at its end.
cases=(
    'store/ItemStore.cpp|"ui/TitleOrder.h"'
    'store/Item.h|"platform/DesktopServices.h"'
    'store/FileNames.h|"tests/support/TempFolder.h"'
    'ui/main/MainController.cpp|<QString>'
    'ui/TitleOrder.h|<QtCore/QObject>'
    'ui/comment/CommentContent.cpp|<qglobal.h>'
    'ui/main/MainHover.h|"ui/qt/Twips.h"'
    'ui/list/NewIdea.h|<QObject>'
    'platform/OpenTarget.cpp|<QUrl>'
    'platform/DesktopServices.h|"platform/qt/QtClipboard.h"'
    'platform/qt/QtClipboard.cpp|"ui/TextBox.h"'
    'tests/fakes/FakeListBox.h|"ui/qt/QtListBox.h"'
    'tests/ui/main/MainHoverTest.cpp|<QTest>'
    'tests/store/ItemStoreTest.cpp|<QTemporaryDir>'
    'fuzz/FuzzSupport.cpp|<QByteArray>'
)
for index in "${!cases[@]}"; do
    IFS='|' read -r file target <<<"${cases[$index]}"
    copy=$scratch/case-$index
    cp -r "$scratch/clean" "$copy"
    mkdir -p "$(dirname "$copy/$file")"
    echo "#include $target" >>"$copy/$file"
    line=$(wc -l <"$copy/$file")
    if "$check" "$copy" >/dev/null 2>"$copy.log"; then
        fail "$file including $target passes"
    fi
    grep -qF "$file:$line: #include $target:" "$copy.log" ||
        fail "$file including $target is not named at line $line: $(cat "$copy.log")"
    [ "$(grep -c ': #include ' "$copy.log")" = 1 ] ||
        fail "$file including $target names more than that line: $(cat "$copy.log")"
done

# The Qt sides may include Qt, and store/ its own headers.
allowed=$scratch/allowed
cp -r "$scratch/clean" "$allowed"
echo '#include <QString>' >>"$allowed/ui/qt/Twips.h"
echo '#include "ui/qt/Twips.h"' >>"$allowed/ui/qt/main/MainWindow.h"
echo '#include <QUrl>' >>"$allowed/platform/qt/QtClipboard.h"
echo '#include "store/Item.h"' >>"$allowed/store/ItemStore.h"
"$check" "$allowed" >/dev/null 2>"$allowed.log" ||
    fail "includes the layers allow fail: $(cat "$allowed.log")"
echo "include_layers_planted: ${#cases[@]} planted includes each caught"
