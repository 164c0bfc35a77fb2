#!/usr/bin/env bash
# Right and middle clicks on another entry of the list, as xdotool sends them, leave the shown
# item and its unsaved edit as they were; a left click on the same spot then shows that entry.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1" "$windows_items"

# A point on the third or fourth entry, in twips from the list's corner: six entries of one line
# fill the top of the list.
entry_x=780
entry_y=630

type_into_box "$window" txtURL "edited, not saved"
for button in 3 2; do
    click_in "$window" lstMain "$entry_x" "$entry_y" "$button"
done
[ "$(box_text "$window" txtTitle)" = alpha ] || fail "a right or middle click showed another entry"
[ "$(box_text "$window" txtURL)" = "edited, not saved" ] || fail "the edit of the URL box was lost"

click_in "$window" lstMain "$entry_x" "$entry_y"
[ "$(box_text "$window" txtTitle)" != alpha ] || fail "a left click showed no other entry"
echo "list other buttons: ok"
