#!/usr/bin/env bash
# Builds the program, installs it for this user and starts it from there. The program folder is
# ~/.local/share/torvela and the items are in its data folder, where no clean of the checkout
# reaches; scripts/uninstall.sh removes the install and keeps them.
# TORVELA_BUILD_DIR picks the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TORVELA_BUILD_DIR:-build}
prefix=$HOME/.local
folder=$prefix/share/torvela

scripts/check-session.sh

scripts/install-packages.sh run
# A build folder made by scripts/test.sh keeps its tests.
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DTORVELA_BUILD_TESTS=OFF
cmake --build "$build" --target torvela torvela_icons -j "$(nproc)"
cmake --install "$build" --prefix "$prefix" --strip

# Before it was installed, the program ran in the build folder and kept its items there, and
# its shortcut files beside them. On the first install they are copied, the items whole or not
# at all, and the build folder is left as it is.
if [ ! -e "$folder/data" ] && [ ! -L "$folder/data" ]; then
    old=$build/data
    if [ -d "$old" ]; then
        copy=$(mktemp -d "$folder/.data-copy-XXXXXX")
        cp -a "$old/." "$copy"
        # Passwords in plain text: the copy is private to the user, whatever the old build folder
        # allowed (cp -a gave the folder its mode).
        chmod 0700 "$copy"
        find "$copy" -type f -exec chmod 0600 {} +
        mv -T "$copy" "$folder/data"
        shortcuts=("$build"/*.url)
        [ -e "${shortcuts[0]}" ] || shortcuts=()
        also=""
        if [ ${#shortcuts[@]} -gt 0 ]; then
            for shortcut in "${shortcuts[@]}"; do
                target=$folder/$(basename "$shortcut")
                if [ ! -e "$target" ] && [ ! -L "$target" ]; then
                    cp -a "$shortcut" "$target"
                    chmod 0600 "$target"
                fi
            done
            also=" and ${#shortcuts[@]} shortcut file(s) to $folder"
        fi
        echo "Copied your items from $(realpath "$old") to $folder/data$also;" \
            "the old ones are unchanged."
    fi
    # What the README once gave: an install with items and a menu entry of its own.
    if [ -d "$prefix/lib/torvela/data" ]; then
        echo "An earlier install in $prefix/lib/torvela keeps items of its own in its data" \
            "folder; they were not copied." >&2
    fi
fi

exec "$folder/torvela" "$@"
