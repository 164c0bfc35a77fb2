#!/usr/bin/env bash
# Removes Torvela from a prefix, ~/.local (where scripts/run.sh installs it) unless given one:
# the program, its link, the menu entry, the icons and the metainfo; exactly the files the
# install listed in the program folder's installed-files.txt.
# The items stay: the data folder, the shortcut files (*.url) beside it and so the program
# folder itself, when it holds any of them.
#   scripts/uninstall.sh [PREFIX]
set -euo pipefail

prefix=${1:-$HOME/.local}
folder=$prefix/share/torvela
list=$folder/installed-files.txt
if [ ! -f "$list" ]; then
    echo "uninstall: Torvela is not installed in $prefix (there is no $list)" >&2
    exit 1
fi

# The list is read from the disk: take nothing from it that could lie outside the install or
# inside the items.
mapfile -t files <"$list"
for file in "${files[@]}"; do
    case "$file" in
        "" | /* | *..* | share/torvela/data | share/torvela/data/* | *.url)
            echo "uninstall: $list names '$file'; removing nothing" >&2
            exit 1
            ;;
    esac
done

# The list goes last, so that an uninstall cut short can be run again.
for file in "${files[@]}"; do
    [ "$prefix/$file" = "$list" ] && continue
    if [ -f "$prefix/$file" ] || [ -L "$prefix/$file" ]; then
        rm -f -- "$prefix/$file"
    fi
done
rm -f -- "$list"

if rmdir -- "$folder" 2>/dev/null; then
    echo "Removed Torvela from $prefix."
    exit 0
fi
kept="the files left in $folder"
[ ! -d "$folder/data" ] || kept="your items in $folder/data"
shortcuts=$(find "$folder" -maxdepth 1 -name '*.url' | wc -l)
[ "$shortcuts" -eq 0 ] || kept="$kept and $shortcuts shortcut file(s) (*.url) in $folder"
echo "Removed Torvela from $prefix; kept $kept."
