#!/usr/bin/env bash
# Removes Torvela from a prefix, ~/.local (where scripts/run.sh installs it) unless given one:
# the program, its link, the menu entry, the icons and the metainfo; exactly the files the
# install listed in the program folder's installed-files.txt.
# Then each folder the install made (installed-folders.txt) that is empty now, and no other.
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

folder_list=$folder/installed-folders.txt
folders=()
# An install before the folders were recorded made none that this knows of.
[ ! -f "$folder_list" ] || mapfile -t folders <"$folder_list"

# The lists are read from the disk: take nothing from them that could lie outside the install or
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
for made in "${folders[@]}"; do
    case "$made" in
        "" | /* | *..* | share/torvela/data | share/torvela/data/*)
            echo "uninstall: $folder_list names '$made'; removing nothing" >&2
            exit 1
            ;;
    esac
done

# The lists go last, so that an uninstall cut short can be run again.
for file in "${files[@]}"; do
    [ "$prefix/$file" = "$list" ] || [ "$prefix/$file" = "$folder_list" ] && continue
    if [ -f "$prefix/$file" ] || [ -L "$prefix/$file" ]; then
        rm -f -- "$prefix/$file"
    fi
done
rm -f -- "$folder_list" "$list"

# The program folder unless it keeps the items, then the folders made, deepest first, each only
# when empty.
rmdir -- "$folder" 2>/dev/null || true
if [ ${#folders[@]} -gt 0 ]; then
    while IFS= read -r made; do
        [ "$made" != . ] || made=""
        rmdir -- "$prefix${made:+/$made}" 2>/dev/null || true
    done < <(printf '%s\n' "${folders[@]}" | LC_ALL=C sort -r)
fi

if [ ! -d "$folder" ]; then
    echo "Removed Torvela from $prefix."
    exit 0
fi
kept="the files left in $folder"
[ ! -d "$folder/data" ] || kept="your items in $folder/data"
shortcuts=$(find "$folder" -maxdepth 1 -name '*.url' | wc -l)
[ "$shortcuts" -eq 0 ] || kept="$kept and $shortcuts shortcut file(s) (*.url) in $folder"
echo "Removed Torvela from $prefix; kept $kept."
