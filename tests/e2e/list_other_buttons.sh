#!/usr/bin/env bash
# Right and middle clicks on another entry of the list, as xdotool sends them, leave the shown
# item and its unsaved edit as they were; a left click on the same spot then shows that entry.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1" "$windows_items"

# A point on the third or fourth entry: six entries of one line fill the top of the list.
entry_x=60
entry_y=50

type_into_box "$window" 3000 480 "edited, not saved"
for button in 3 2; do
    xdotool mousemove --window "$window" "$entry_x" "$entry_y" click "$button"
done
[ "$(box_text "$window" 3000 120)" = alpha ] || fail "a right or middle click showed another entry"
[ "$(box_text "$window" 3000 480)" = "edited, not saved" ] || fail "the edit of the URL box was lost"

xdotool mousemove --window "$window" "$entry_x" "$entry_y" click 1
[ "$(box_text "$window" 3000 120)" != alpha ] || fail "a left click showed no other entry"
echo "list other buttons: ok"
