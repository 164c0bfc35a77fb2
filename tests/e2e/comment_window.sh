#!/usr/bin/env bash
# The comment window and the version information: opened from the buttons, resized, closed and
# opened again at their first size. TORVELA_SCREENSHOT_DIR, when set, receives pictures.
source "$(dirname "$0")/xsession.sh"
shots=${TORVELA_SCREENSHOT_DIR:-}

start_main_window "$1"

# A long comment of several lines, one of them far wider than the box.
click_in "$window" txtText 600 600
xdotool key --clearmodifiers ctrl+a
for line in "first line" "second line, which runs on far beyond the right edge of the comment box" "" "last"; do
    xdotool type --delay 10 -- "$line"
    xdotool key Return
done

click_button "$window" ShowComment
comment=$(wait_for_window "新規データのコメント")
[ "$(window_size "$comment")" = "313 209" ] || fail "comment window size $(window_size "$comment")"
[ -z "$shots" ] || shoot "$comment" "$shots/comment-created.png"

xdotool windowsize --sync "$comment" 520 300
poll 30 eval '[ "$(window_size "$comment")" = "520 300" ]' || fail "the comment window was not resized"
[ -z "$shots" ] || shoot "$comment" "$shots/comment-resized.png"

# The same window shows the version information, at its current size.
click_button "$window" ShowVersion
poll 30 window_titled "バージョン情報" || fail "no version information"
[ "$(window_titled "バージョン情報")" = "$comment" ] || fail "a second comment window was opened"
[ "$(window_size "$comment")" = "520 300" ] || fail "the window lost its size"
[ -z "$shots" ] || shoot "$comment" "$shots/version.png"

# Closed by the user, it comes back at its first size.
wmctrl -i -c "$comment"
poll 30 eval '! window_titled "バージョン情報"' || fail "the comment window did not close"
click_button "$window" ShowComment
reopened=$(wait_for_window "新規データのコメント")
[ "$(window_size "$reopened")" = "313 209" ] || fail "reopened at $(window_size "$reopened")"

# The main window is still usable beside it, and closing it ends the program, once the comment
# typed above is given up.
click_button "$window" ShowVersion
poll 30 window_titled "バージョン情報" || fail "the main window stopped answering"
wmctrl -i -c "$window"
question=$(wait_for_window "確認")
xdotool windowactivate --sync "$question" key n
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end with its main window"
echo "comment window: ok"
