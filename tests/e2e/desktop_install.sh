#!/usr/bin/env bash
# cmake --install into a fresh prefix gives a program folder and a desktop entry with the globe
# icon; the entry's command starts the program, which creates its data folder beside itself.
source "$(dirname "$0")/xsession.sh"
build=$1

prefix="$e2e_scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$e2e_scratch/install.log" || fail "install: $(cat "$e2e_scratch/install.log")"
entry="$prefix/share/applications/torvela.desktop"
[ -x "$prefix/lib/torvela/torvela" ] || fail "no program in the program folder"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"

icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$(identify -format '%wx%h' "$icon")" = "32x32" ] || fail "the entry's icon is not the 32-pixel globe"
cmp "$icon" "$(dirname "$0")/../../ui/pictures/globe@2x.xpm" || fail "the entry's icon is not the globe"

# Start it as a launcher does: the Exec line, unquoted, with nothing else.
command=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[ "$command" = "$prefix/lib/torvela/torvela" ] || fail "Exec is '$command'"
start_x
(cd / && exec "$command") >"$e2e_scratch/torvela.log" 2>&1 &
e2e_pids+=($!)
wait_for_window "Torvela 1.0" >/dev/null
[ -f "$prefix/lib/torvela/data/新規データ.txt" ] || fail "no data folder beside the installed program"
echo "desktop install: ok"
