#!/usr/bin/env bash
# Under a file-size limit smaller than the item, a save fails as on a full disk: the message is
# shown, the window stays, the file keeps its content and the boxes their edits. The limit's
# signal would otherwise end the program.
source "$(dirname "$0")/xsession.sh"
start_x
program=$e2e_scratch/program
copy_program "$1" "$program"
cp -r "$windows_items" "$program/data"
before=$e2e_scratch/before
cp -r "$program/data" "$before"
run_program "$program" prlimit --fsize=64 --
window=$(wait_for_window "Torvela 1.0")
xdotool windowactivate --sync "$window"

[ "$(box_text "$window" txtTitle)" = "alpha" ] || fail "alpha is not shown first"
type_into_box "$window" txtURL "https://a-longer-url-than-the-limit-allows.example/"
message=$(click_button_for_window "$window" SaveItem "ファイルを書き込めません。")
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
xdotool windowactivate --sync "$message" key Return
poll 30 eval '! window_titled "ファイルを書き込めません。"' || fail "the message stayed"
diff -r "$before" "$program/data" || fail "files changed"
[ "$(box_text "$window" txtURL)" = "https://a-longer-url-than-the-limit-allows.example/" ] ||
    fail "the edit was lost"
echo "size limit: ok"
