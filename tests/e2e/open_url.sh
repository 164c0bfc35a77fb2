#!/usr/bin/env bash
# Opening URLs: OpenUrl opens the URL box as edited, a double click opens the stored URL, and
# the new item's word "URL" opens nothing. The default browser is a stand-in that records what it
# was asked to open.
source "$(dirname "$0")/xsession.sh"

stand_in_browser

opened_is() {
    [ "$(cat "$opened")" = "$1" ]
}

start_x

# A first start: the template's URL box holds URL and its file "URL". Neither reaches the
# browser; the check that follows the next start finds the recorder holding its URL alone.
start_program "$1" "$e2e_scratch/fresh"
window=$(wait_for_window "Torvela 1.0")
xdotool windowactivate --sync "$window"
click_button "$window" OpenUrl
click_first_entry "$window" --repeat 2 --delay 80 1
# The program ends only after it has handled the clicks before the close.
wmctrl -i -c "$window"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the first start did not end"

program="$e2e_scratch/program"
mkdir -p "$program"
cp -r "$windows_items" "$program/data"
start_program "$1" "$program"
window=$(wait_for_window "Torvela 1.0")
xdotool windowactivate --sync "$window"

# The first entry, alpha, stores www.alpha.example: completed the way a shell would.
type_into_box "$window" txtURL "https://edited.example/path?q=1"
click_button "$window" OpenUrl
poll 30 opened_is "https://edited.example/path?q=1" ||
    fail "the browser was asked to open '$(cat "$opened")'"

# The list's first row, double-clicked: the stored URL, not the edit.
: >"$opened"
click_first_entry "$window" --repeat 2 --delay 80 1
poll 30 opened_is "http://www.alpha.example" || fail "the double click opened '$(cat "$opened")'"
[ "$(box_text "$window" txtURL)" = "https://edited.example/path?q=1" ] ||
    fail "the double click changed the URL box"
echo "open url: ok"
