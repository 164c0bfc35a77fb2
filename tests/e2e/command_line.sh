#!/usr/bin/env bash
# The program in a terminal without a display: --version and --help answer on standard output and
# a wrong option with the usage on standard error, all without touching a folder; without a
# display that lets it in (none set, one where nothing listens, a stale Wayland socket, an X server
# that refuses it for want of a cookie) it says so in one line and exits 1, never Qt's abort.
# Qt's -display is the display checked, and opens the window where it says.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/install_journey.sh"

program=$e2e_scratch/program
copy_program "$1" "$program"
home=$e2e_scratch/home
mkdir "$home"
runtime=$e2e_scratch/runtime
mkdir -m 0700 "$runtime"
# The variables a terminal may have, none of them leading to a display.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XAUTHORITY
    HOME="$home" XDG_RUNTIME_DIR="$runtime")

# Runs the program with the arguments after "--", the environment's changes before it; sets status,
# out and err.
run() {
    local settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    status=0
    "${headless[@]}" "${settings[@]}" "$program/torvela" "$@" >"$e2e_scratch/out" 2>"$e2e_scratch/err" ||
        status=$?
    out=$(cat "$e2e_scratch/out")
    err=$(cat "$e2e_scratch/err")
}

# Nothing beside the program, nothing in the home folder.
untouched() {
    [ "$(ls -A "$program")" = torvela ] || fail "$1 left $(ls -A "$program") beside the program"
    [ -z "$(ls -A "$home")" ] || fail "$1 wrote into the home folder: $(ls -A "$home")"
}

run -- --version
[ "$status" = 0 ] || fail "--version exited $status: $err"
[ "$(head -n 1 <<<"$out")" = "Torvela 1.0" ] || fail "--version's first line: $(head -n 1 <<<"$out")"
[ -z "$err" ] || fail "--version wrote to standard error: $err"
untouched --version

run -- --help
[ "$status" = 0 ] || fail "--help exited $status: $err"
[[ "$out" == "Usage: torvela [OPTION]..."* ]] || fail "--help printed: $out"
grep -qxF "  $program" <<<"$out" || fail "--help does not name the program folder: $out"
[ -z "$err" ] || fail "--help wrote to standard error: $err"
untouched --help

for wrong in --bogus -x stray-file; do
    run -- "$wrong"
    [ "$status" = 2 ] || fail "$wrong exited $status"
    [ -z "$out" ] || fail "$wrong wrote to standard output: $out"
    [[ "$(head -n 1 <<<"$err")" == "torvela: "*"$wrong"* ]] || fail "$wrong: $(head -n 1 <<<"$err")"
    [ "$(sed -n 2p <<<"$err")" = "Usage: torvela [OPTION]..." ] || fail "$wrong's usage: $err"
    untouched "$wrong"
done

# A display number that no server here has, and a Wayland socket whose compositor has gone.
for number in $(seq 600 699); do
    [ -e "/tmp/.X11-unix/X$number" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix || break
done
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die "$!\n"' \
    "$runtime/wayland-gone"

# An X server that lets in only who has its cookie.
cookies=$e2e_scratch/cookies
cookie=$(mcookie)
touch "$cookies"
xauth -q -f "$cookies" add :0 . "$cookie"
fifo=$e2e_scratch/displayfd
mkfifo "$fifo"
Xvfb -displayfd 3 -auth "$cookies" -nolisten tcp 3>"$fifo" >"$e2e_scratch/xvfb.log" 2>&1 &
e2e_pids+=($!)
read -r -t 30 guarded <"$fifo" || fail "Xvfb did not start: $(cat "$e2e_scratch/xvfb.log")"
# The server takes every cookie of the file; the program looks for its display's own.
xauth -q -f "$cookies" add ":$guarded" . "$cookie"

for setting in "" "DISPLAY=:$number" "DISPLAY=localhost:$number.0" "WAYLAND_DISPLAY=wayland-gone" \
    "DISPLAY=:$guarded"; do
    run ${setting:+"$setting"} --
    [ "$status" = 1 ] || fail "with '$setting' the program exited $status: $err"
    [ "$(wc -l <"$e2e_scratch/err")" = 1 ] || fail "with '$setting' it said more than a line: $err"
    [[ "$err" == "torvela: cannot open a window: "* ]] || fail "with '$setting' it said: $err"
    if [ -n "$setting" ]; then
        [[ "$err" == *"$setting"* ]] || fail "the line does not name $setting: $err"
    else
        [[ "$err" == *"neither DISPLAY nor WAYLAND_DISPLAY is set"* ]] || fail "unset: $err"
    fi
    untouched "'$setting'"
done

# With the cookie the same server lets it in: -display names it, and DISPLAY one that does not
# answer.
export DISPLAY=":$guarded" XAUTHORITY=$cookies
openbox --sm-disable >"$e2e_scratch/openbox.log" 2>&1 &
e2e_pids+=($!)
poll 30 wmctrl -m || fail "the window manager did not start: $(cat "$e2e_scratch/openbox.log")"
"${headless[@]}" XAUTHORITY="$cookies" DISPLAY=":$number" "$program/torvela" -display ":$guarded" \
    >"$e2e_scratch/torvela.log" 2>&1 &
program_pid=$!
e2e_pids+=("$program_pid")
window=$(wait_for_window "Torvela 1.0")
poll 30 written "$program/data/新規データ.txt" || fail "the program started on -display wrote no item"
close_program
wait "$program_pid" || fail "the program on -display exited with status $?"
echo "command line: ok"
