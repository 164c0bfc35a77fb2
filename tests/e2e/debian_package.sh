#!/usr/bin/env bash
# The Debian package as a user of this machine meets it: apt installs it with its dependencies,
# the program in /usr/bin, where no user may write, with its menu entry, icons, metainfo and
# manual page. An ordinary user with a fresh home starts it, saves an item and finds the items in
# ~/.local/share/torvela/data, private to them; apt remove and apt purge leave them there.
# Installs into /usr, so it runs as root on a machine without the package, apart from the other
# tests; scripts/test.sh runs it after them and removes the package whatever happened.
#   debian_package.sh DEB
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/install_journey.sh"
deb=$(realpath "$1")

[ "$(id -u)" -eq 0 ] || fail "installs into /usr: run it as root"
if dpkg-query -W -f='${Status}' torvela 2>/dev/null | grep -q 'ok installed'; then
    fail "torvela is installed already; this journey would remove it"
fi

apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >>"$e2e_scratch/apt.log" 2>&1 ||
        fail "apt-get $*: $(tail -n 20 "$e2e_scratch/apt.log")"
}
apt_get install "$deb"

[ -f /usr/bin/torvela ] && [ ! -L /usr/bin/torvela ] || fail "/usr/bin/torvela is not the program"
[ "$(stat -c '%U %a' /usr/bin/torvela)" = "root 755" ] || fail "/usr/bin/torvela: $(stat -c '%U %a' /usr/bin/torvela)"
for file in /usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/$app_id.svg /usr/share/icons/hicolor/256x256/apps/$app_id.png \
    /usr/share/man/man1/torvela.1.gz /usr/share/doc/torvela/copyright; do
    dpkg -S "$file" >/dev/null 2>&1 || fail "the package does not hold $file"
done
validate_desktop_files /usr
grep -qx 'Exec="/usr/bin/torvela"' "/usr/share/applications/$app_id.desktop" ||
    fail "the menu entry does not start /usr/bin/torvela"
[ "$(zcat /usr/share/man/man1/torvela.1.gz | sed -n 's/^\.TH \([A-Z]*\) \([0-9]\).*/\1 \2/p')" = "TORVELA 1" ] ||
    fail "the manual page is not torvela(1)"
[ "$(torvela --version | head -n 1)" = "Torvela 1.0" ] || fail "torvela --version from PATH"

start_x
prepare_ordinary_user
home=$user_scratch/home
folder=$home/.local/share/torvela
# The user's session gives no XDG_DATA_HOME, as Debian's does not.
"${as_user[@]}" env -u XDG_DATA_HOME torvela >>"$e2e_scratch/torvela.log" 2>&1 &
e2e_pids+=($!)
adopt_main_window
[ "$(readlink "/proc/$program_pid/exe")" = /usr/bin/torvela ] || fail "started $(readlink "/proc/$program_pid/exe")"
poll 30 written "$folder/data/新規データ.txt" || fail "no first item in $folder/data"
expect_only_the_template "$folder/data"
# The folders it made, the user's own, as the XDG base directory rules want them.
for made in "$home/.local" "$home/.local/share" "$folder" "$folder/data"; do
    [ "$(stat -c %a "$made")" = 700 ] || fail "$made is $(stat -c %a "$made"), not private"
done
save_item_as "$folder/data" "Bank account" "https://bank.example/"
close_program
[ "$(ls -A /usr/bin | grep -c -e '^data$' -e '\.url$')" = 0 ] || fail "the program wrote into /usr/bin"
cp -a "$folder" "$e2e_scratch/kept"

# Removed, and once more installed and purged: the program goes, the items stay.
for removal in remove purge; do
    [ "$removal" = remove ] || apt_get install "$deb"
    apt_get "$removal" torvela
    [ ! -e /usr/bin/torvela ] || fail "apt-get $removal left /usr/bin/torvela"
    ! dpkg-query -W -f='${Status}' torvela 2>/dev/null | grep -q 'ok installed' ||
        fail "apt-get $removal left the package installed"
    diff -r "$e2e_scratch/kept" "$folder" >&2 || fail "apt-get $removal changed the user's items"
done
[ -f "$folder/data/Bank account.txt" ] || fail "the saved item is gone"
echo "debian package: ok"
