#!/usr/bin/env bash
# Qt's title bar on Wayland shows a maximize button for the fixed window too. weston holds a
# maximized window to the size it offers: a click makes the window that size, with everything in
# it where it was, and a second click brings back the fixed size; the program lives on.
source "$(dirname "$0")/wsession.sh"
start_weston "$2"
program=$e2e_scratch/program
start_program "$1" "$program"
wait_for_main_window "$program_pid"
read -r normal_x normal_y <<<"$client_x $client_y"
shot=$e2e_scratch/shot
# The fixed size, and a point of the list's first entry, selected, right of its title.
pixels_of frmMain
fixed_width=$px_width fixed_height=$px_height
pixels_of lstMain
entry_x=$((px_left + 142)) entry_y=$((px_top + 7))

click_title_button 2
poll 30 eval 'find_main_window "$program_pid" && [ "$client_width" -gt "$fixed_width" ] &&
    [ "$client_height" -gt "$fixed_height" ]' ||
    fail "the window was not maximized"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
# The list's selected entry at its place, and bare surface beyond the layout.
poll 30 eval 'shoot_client "$shot-maximized.png" &&
    [ "$(pixel "$shot-maximized.png" "$entry_x" "$entry_y")" = 308CC6 ]' ||
    fail "the controls moved in the maximized window ($shot-maximized.png)"
[ "$(pixel "$shot-maximized.png" $((client_width - 10)) $((client_height - 10)))" = EFEFEF ] ||
    fail "the surface beyond the layout is not bare"

click_title_button 2
poll 30 eval 'find_main_window "$program_pid" &&
    [ "$client_width x $client_height" = "$fixed_width x $fixed_height" ]' ||
    fail "the fixed size did not come back"
[ "$client_x $client_y" = "$normal_x $normal_y" ] || fail "the window came back elsewhere"
poll 30 eval 'shoot_client "$shot-normal.png" &&
    [ "$(pixel "$shot-normal.png" "$entry_x" "$entry_y")" = 308CC6 ]' ||
    fail "the window is not painted after it came back ($shot-normal.png)"

click_title_button 1
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after its window closed"
wait "$program_pid" || fail "the program exited with status $?"
echo "wayland maximize: ok"
