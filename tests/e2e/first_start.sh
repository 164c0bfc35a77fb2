#!/usr/bin/env bash
# First start beside no data folder: the template file is written byte for byte and the main
# window shows it; closing the window ends the program.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1"

expected="$e2e_scratch/expected.txt"
printf '"URL"\r\n"ID"\r\n"ID"\r\n"PASSWORD"\r\n"PASSWORD"\r\n"\x83\x52\x83\x81\x83\x93\x83\x67"\r\n' \
    >"$expected"
[ "$(stat -c %s "$expected")" = 55 ] || fail "the expected template is not 55 bytes"
cmp "$expected" "$program/data/新規データ.txt" || fail "the template file differs"
[ "$(ls -A "$program/data")" = "新規データ.txt" ] || fail "data holds more than the template: $(ls -A "$program/data")"
[ "$(xdotool getwindowname "$window")" = "Torvela 1.0" ] || fail "window title"

if [ -n "${TORVELA_SCREENSHOT:-}" ]; then
    import -window root "$TORVELA_SCREENSHOT"
fi

# Closing the window (as its close button does) ends the program.
wmctrl -i -c "$window"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after its window closed"
wait "$program_pid" || fail "the program exited with status $?"
echo "first start: ok"
