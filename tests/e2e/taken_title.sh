#!/usr/bin/env bash
# Saving under the title of another item: the failure is shown, no file changes, and the edits
# stay in the boxes so the title can be corrected and saved again.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1" "$windows_items"

[ "$(box_text "$window" txtTitle)" = "alpha" ] || fail "alpha is not shown first"
type_into_box "$window" txtURL "https://changed.example/"
type_into_box "$window" txtTitle "Beta"
message=$(click_button_for_window "$window" SaveItem "ファイルを開けません。")
xdotool windowactivate --sync "$message" key Return
poll 30 eval '! window_titled "ファイルを開けません。"' || fail "the message stayed"

diff -r "$windows_items" "$program/data" || fail "files changed"
[ "$(box_text "$window" txtTitle)" = "Beta" ] || fail "the title edit was lost"
[ "$(box_text "$window" txtURL)" = "https://changed.example/" ] || fail "the URL edit was lost"

# Corrected, the same edits save under the new title.
type_into_box "$window" txtTitle "alpha2"
click_button "$window" SaveItem
poll 30 written "$program/data/alpha2.txt" || fail "the corrected title did not save"
[ ! -e "$program/data/alpha.txt" ] || fail "alpha was not renamed"
head -c 26 "$program/data/alpha2.txt" | cmp - <(printf '"https://changed.example/"') ||
    fail "the edited URL was not saved"
echo "taken title: ok"
