#!/usr/bin/env bash
# scripts/run.sh as its user meets it, in a home and a build folder of its own: without a display,
# or with one where nothing answers, it says in one line what is missing and does nothing else.
# With one, it builds, installs into ~/.local stripped and starts the program from
# ~/.local/share/torvela, having copied the items and shortcut files that an earlier run kept in
# the build folder, once. A rebuild of the program and another run.sh keep the items;
# scripts/uninstall.sh then removes the install and the folders it made, keeps the items, and the
# build folder's old items stay untouched throughout.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/install_journey.sh"
root=$1

home=$e2e_scratch/home
build=$e2e_scratch/build
prefix=$home/.local
folder=$prefix/share/torvela
mkdir -p "$home"
# Arguments are env's: variables to unset (-u NAME), then to set.
run_sh() {
    env -u XDG_DATA_HOME "$@" HOME="$home" TORVELA_BUILD_DIR="$build" "$root/scripts/run.sh"
}

if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" TORVELA_BUILD_DIR="$build" \
    "$root/scripts/run.sh" >"$e2e_scratch/headless.log" 2>&1; then
    fail "run.sh without a display succeeded"
fi
headless=$(cat "$e2e_scratch/headless.log")
if [ "$(wc -l <"$e2e_scratch/headless.log")" != 1 ] || [[ "$headless" != *"graphical session"* ]] ||
    [[ "$headless" != *"xvfb-run -a scripts/run.sh"* ]]; then
    fail "run.sh without a display said: $headless"
fi
if [ -e "$build" ] || [ -e "$prefix" ]; then
    fail "run.sh without a display built or installed"
fi

# A display that is set but where nothing answers, as a variable left from an ssh login or a
# socket whose compositor has gone leaves it: the same, naming the variable. The display number
# is one no server here has; the socket outlives its listener.
runtime=$e2e_scratch/runtime
mkdir -m 0700 "$runtime"
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die "$!\n"' \
    "$runtime/wayland-gone"
for number in $(seq 600 699); do
    [ -e "/tmp/.X11-unix/X$number" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix || break
done
for session in "DISPLAY=:$number" "DISPLAY=localhost:$number.0" "WAYLAND_DISPLAY=wayland-gone"; do
    if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" TORVELA_BUILD_DIR="$build" \
        XDG_RUNTIME_DIR="$runtime" "$session" "$root/scripts/run.sh" >"$e2e_scratch/gone.log" 2>&1; then
        fail "run.sh with $session succeeded"
    fi
    said=$(cat "$e2e_scratch/gone.log")
    if [ "$(wc -l <"$e2e_scratch/gone.log")" != 1 ] ||
        [[ "$said" != *"cannot reach a graphical session"*"$session"* ]] ||
        [[ "$said" != *"xvfb-run -a scripts/run.sh"* ]]; then
        fail "run.sh with $session said: $said"
    fi
    if [ -e "$build" ] || [ -e "$prefix" ]; then
        fail "run.sh with $session built or installed"
    fi
done

# What an earlier run.sh left in the build folder: items, and a shortcut file beside them.
mkdir -p "$build/data"
# As an older version or a careless copy left them: readable by everyone.
chmod 0755 "$build/data"
cp "$windows_items"/* "$build/data/"
chmod 0644 "$build/data"/*
printf '[InternetShortcut]\r\nURL=https://old.example/\r\n' >"$build/Old.url"
chmod 0644 "$build/Old.url"
cp -a "$build/data" "$e2e_scratch/old-items"
cp -a "$build/Old.url" "$e2e_scratch/Old.url"

start_x
run_sh >"$e2e_scratch/run1.log" 2>&1 &
runner=$!
e2e_pids+=("$runner")
# The first run builds everything; the window comes after that.
poll 900 window_or_end "$runner" ||
    fail "run.sh did not get as far as a window: $(tail -n 20 "$e2e_scratch/run1.log")"
adopt_main_window
[ "$(readlink "/proc/$program_pid/exe")" = "$folder/torvela" ] ||
    fail "run.sh started $(readlink "/proc/$program_pid/exe")"
[ "$(grep -c '^Copied your items' "$e2e_scratch/run1.log")" = 1 ] ||
    fail "run.sh did not say that it copied the items: $(tail -n 5 "$e2e_scratch/run1.log")"
diff -r "$e2e_scratch/old-items" "$folder/data" >&2 || fail "the items were not copied whole"
[ "$(stat -c %a "$folder/data")" = 700 ] || fail "the copied data folder is not private"
[ "$(stat -c %a "$folder/data"/* | sort -u)" = 600 ] || fail "the copied items are not private"
cmp "$e2e_scratch/Old.url" "$folder/Old.url" || fail "the shortcut file was not copied"
[ "$(stat -c %a "$folder/Old.url")" = 600 ] || fail "the copied shortcut file is not private"
validate_desktop_files "$prefix"
if readelf -S "$folder/torvela" | grep -qE '\.(symtab|debug_info)'; then
    fail "the installed program is not stripped"
fi

click_button "$window" NewItem
poll 30 written "$folder/data/新規データ.txt" || fail "the new item was not written"
save_item_as "$folder/data" "Bank account" "https://bank.example/"
close_program
cp -a "$folder/data" "$e2e_scratch/items"

# A rebuild of the program alone; the next run.sh installs it over the old one. The build
# folder's items have changed meanwhile, and are not copied again over the user's.
rm "$build/torvela"
printf '"URL"\r\n' >"$build/data/Later.txt"
# With a Wayland socket that nothing answers at beside the live X display, Qt goes on to X11, and
# so does run.sh.
run_sh -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-gone XDG_RUNTIME_DIR="$runtime" \
    >"$e2e_scratch/run2.log" 2>&1 &
runner=$!
e2e_pids+=("$runner")
poll 300 window_or_end "$runner" ||
    fail "the second run.sh did not get as far as a window: $(tail -n 20 "$e2e_scratch/run2.log")"
adopt_main_window
grep -qF "Installing: $folder/torvela" "$e2e_scratch/run2.log" || fail "the rebuilt program was not installed"
if grep -q '^Copied' "$e2e_scratch/run2.log"; then
    fail "the second run.sh copied the items again"
fi
[ ! -e "$folder/data/Later.txt" ] || fail "the second run.sh copied the build folder's items"
diff -r "$e2e_scratch/items" "$folder/data" >&2 || fail "the rebuild and reinstall changed the items"
close_program

before=$e2e_scratch/before-uninstall
remember_user_files "$prefix" "$before"
env HOME="$home" "$root/scripts/uninstall.sh" >"$e2e_scratch/uninstall.log" 2>&1 ||
    fail "uninstall: $(cat "$e2e_scratch/uninstall.log")"
check_uninstalled "$prefix" "$before"
# ~/.local was new: of what the install made, only the folders that hold the items remain.
[ "$(folders_under "$prefix")" = "$(printf '%s\n' "" share share/torvela share/torvela/data)" ] ||
    fail "the uninstall left the folders: $(folders_under "$prefix")"
rm "$build/data/Later.txt"
diff -r "$e2e_scratch/old-items" "$build/data" >&2 || fail "the build folder's old items changed"
cmp "$e2e_scratch/Old.url" "$build/Old.url" || fail "the build folder's old shortcut file changed"
echo "run script: ok"
