#!/usr/bin/env bash
# cmake --install into a home folder's ~/.local, a space in its path: the program folder
# share/torvela, a link in bin, a valid menu entry whose icon the theme finds at every size
# (crisp at 256 px) and valid metainfo, every file listed for the uninstaller. Then as a person:
# the menu entry starts the program, an item and a shortcut are saved, a reinstall keeps them,
# the link starts the same program on the same items, and scripts/uninstall.sh removes all the
# install put there, the folders it made too, and nothing of the user's. A staged install (DESTDIR) is whole too.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/install_journey.sh"
build=$1
theme_icon=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
pictures=$root/ui/pictures

home="$e2e_scratch/home of user"
prefix=$home/.local
folder=$prefix/share/torvela
mkdir -p "$home"
# As the desktop session of that user sees it, and not the one running the test.
as_home() { env -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME="$home" "$@"; }

# Folders other programs made before: the uninstall leaves them be, empty as they are.
mkdir -p "$prefix/share/applications" "$prefix/share/icons/hicolor/48x48/apps"
folders_before=$(folders_under "$prefix")

install_into() {
    cmake --install "$build" --prefix "$prefix" >"$e2e_scratch/install.log" 2>&1 ||
        fail "install: $(cat "$e2e_scratch/install.log")"
}
install_into

# Every installed file is one the uninstaller knows of, and CMake's own record agrees.
[ "$(files_under "$prefix")" = "$(listed_files "$prefix")" ] ||
    fail "installed and listed differ: $(diff <(files_under "$prefix") <(listed_files "$prefix"))"
[ "$(sed "s|^$prefix/||" "$build/install_manifest.txt" | LC_ALL=C sort)" = "$(listed_files "$prefix")" ] ||
    fail "install_manifest.txt and the list differ"
[ -x "$folder/torvela" ] || fail "no program in $folder"
[ "$(readlink -f "$prefix/bin/torvela")" = "$folder/torvela" ] || fail "bin/torvela leads elsewhere"
entry=$prefix/share/applications/$app_id.desktop
validate_desktop_files "$prefix"
[ "$(sed -n 's/^Exec=//p' "$entry")" = "\"$folder/torvela\"" ] || fail "Exec is not the quoted program"

# The icons: the hand-drawn pictures at 16 and 32 px, the drawing rendered above.
icons=$prefix/share/icons/hicolor
for size in 16 32 48 64 128 256; do
    icon=$icons/${size}x$size/apps/$app_id.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "the $size-px icon is not $size px"
done
compare -metric AE "$icons/16x16/apps/$app_id.png" "$pictures/globe.xpm" null: 2>/dev/null ||
    fail "the 16-px icon is not the 16-px globe picture"
compare -metric AE "$icons/32x32/apps/$app_id.png" "$pictures/globe@2x.xpm" null: 2>/dev/null ||
    fail "the 32-px icon is not the 32-px globe picture"
cmp "$icons/scalable/apps/$app_id.svg" "$root/desktop/$app_id.svg" || fail "the SVG is not the drawing"

# Crisp at 256 px: drawn in many colours (a picture blown up pixel by pixel has its handful),
# with edges about a pixel wide (blown up smoothly, an edge is as wide as the scale).
big=$icons/256x256/apps/$app_id.png
colours=$(identify -format %k "$big")
[ "$colours" -ge 200 ] || fail "the 256-px icon has only $colours colours"
count_where_alpha() { convert "$big" -alpha extract -threshold "$1" -format '%[fx:mean*w*h]' info:; }
visible=$(count_where_alpha 0)
opaque=$(count_where_alpha 99.9%)
partial=$((visible - opaque))
[ "$visible" -ge 20000 ] || fail "the 256-px icon shows only $visible pixels"
[ $((partial * 100)) -le $((visible * 5)) ] ||
    fail "the 256-px icon is blurred: $partial of its $visible pixels are partly transparent"
[ "$(convert "$big" -format '%[fx:p{0,0}.a]' info:)" = 0 ] || fail "the icon's corner is not transparent"

start_x
# The entry's Icon= is a theme name that the toolkit finds in this user's icons, and only there.
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$app_id" ] || fail "Icon= is not the theme name $app_id"
sizes=$(as_home "$theme_icon" "$app_id" 256 "$e2e_scratch/themed.png" | sort -n | paste -sd' ')
[ "$sizes" = "16x16 32x32 48x48 64x64 128x128 256x256" ] || fail "the theme finds the icon at: $sizes"
compare -metric AE -fuzz 2% "$e2e_scratch/themed.png" "$big" null: 2>/dev/null ||
    fail "the theme's 256-px icon is not the installed one"
mkdir "$e2e_scratch/nobody"
if env -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME="$e2e_scratch/nobody" "$theme_icon" "$app_id" \
    >/dev/null 2>&1; then
    fail "the theme finds the icon without the install"
fi

# Started from the menu entry: the desktop finds it by its id and runs its Exec line.
as_home gtk-launch "$app_id" >"$e2e_scratch/launch.log" 2>&1 || fail "gtk-launch: $(cat "$e2e_scratch/launch.log")"
adopt_main_window
[ "$(readlink "/proc/$program_pid/exe")" = "$folder/torvela" ] || fail "the entry started another program"
wm_class=$(xprop -id "$window" WM_CLASS | sed 's/.*= "\(.*\)", "\(.*\)"/\2/')
[ "$wm_class" = "$(sed -n 's/^StartupWMClass=//p' "$entry")" ] ||
    fail "the window's class '$wm_class' is not the entry's StartupWMClass"
poll 30 written "$folder/data/新規データ.txt" || fail "no data folder beside the installed program"
save_item_as "$folder/data" "Bank account" "https://bank.example/"
click_button "$window" WriteShortcut
poll 30 written "$folder/Bank account.url" || fail "no shortcut file in the program folder"
close_program
cp -a "$folder/data" "$e2e_scratch/items"

# A reinstall over the program replaces it and leaves the items be.
touch "$build/torvela"
install_into
grep -qF "Installing: $folder/torvela" "$e2e_scratch/install.log" || fail "the reinstall kept the old program"
diff -r "$e2e_scratch/items" "$folder/data" >&2 || fail "the reinstall changed the items"

# Started from the link, as from a shell: the same items.
"$prefix/bin/torvela" >"$e2e_scratch/torvela.log" 2>&1 &
e2e_pids+=($!)
adopt_main_window
[ "$(box_text "$window" txtTitle)" = "Bank account" ] || fail "the saved item is not shown after a reinstall"
[ "$(box_text "$window" txtURL)" = "https://bank.example/" ] || fail "the item's URL changed"
close_program
diff -r "$e2e_scratch/items" "$folder/data" >&2 || fail "starting from the link changed the items"

before=$e2e_scratch/before-uninstall
remember_user_files "$prefix" "$before"
[ -e "$before/kept/data" ] || fail "no items to keep"
[ -e "$before/kept/Bank account.url" ] || fail "no shortcut file to keep"
"$root/scripts/uninstall.sh" "$prefix" >"$e2e_scratch/uninstall.log" 2>&1 ||
    fail "uninstall: $(cat "$e2e_scratch/uninstall.log")"
check_uninstalled "$prefix" "$before"
grep -qF "$folder/data" "$e2e_scratch/uninstall.log" || fail "the uninstall does not say where the items stay"
if files_under "$prefix" | grep -v '^share/torvela/'; then
    fail "the uninstall left the files above"
fi
# Of the folders, those that were there before and those that hold the items remain.
[ "$(folders_under "$prefix")" = "$(printf '%s\n' "$folders_before" share/torvela share/torvela/data |
    LC_ALL=C sort)" ] || fail "the uninstall left the folders: $(folders_under "$prefix")"
if "$root/scripts/uninstall.sh" "$prefix" >"$e2e_scratch/uninstall.log" 2>&1; then
    fail "a second uninstall found something to remove"
fi
diff -r "$before/kept" "$folder" >&2 || fail "a second uninstall changed the user's files"

# A staged install, as a package is built: every file under DESTDIR, the entry naming the final
# place, and the tree as AppStream checks it.
stage=$e2e_scratch/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$e2e_scratch/stage.log" 2>&1 ||
    fail "staged install: $(cat "$e2e_scratch/stage.log")"
[ "$(files_under "$stage/usr")" = "$(listed_files "$stage/usr")" ] || fail "the staged install differs from its list"
[ "$(readlink -f "$stage/usr/bin/torvela")" = "$stage/usr/share/torvela/torvela" ] ||
    fail "the staged link leads out of the staged tree"
grep -qx 'Exec="/usr/share/torvela/torvela"' "$stage/usr/share/applications/$app_id.desktop" ||
    fail "the staged entry does not name /usr/share/torvela/torvela"
appstreamcli validate-tree --no-net --strict "$stage" >"$e2e_scratch/tree.log" 2>&1 ||
    fail "the staged tree is not valid: $(cat "$e2e_scratch/tree.log")"
echo "desktop install: ok"
