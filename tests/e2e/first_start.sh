#!/usr/bin/env bash
# First start beside no data folder: the template file is written byte for byte and the main
# window shows it; closing the window ends the program.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1"

expect_only_the_template "$program/data"
[ "$(xdotool getwindowname "$window")" = "Torvela 1.0" ] || fail "window title"

if [ -n "${TORVELA_SCREENSHOT:-}" ]; then
    import -window root "$TORVELA_SCREENSHOT"
fi

# Closing the window (as its close button does) ends the program.
wmctrl -i -c "$window"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after its window closed"
wait "$program_pid" || fail "the program exited with status $?"
echo "first start: ok"
