#!/usr/bin/env bash
# Items that are symbolic links to files kept elsewhere, as in a synced folder: listed, saved
# through the link (which stays a link), deleted without touching the file; and an item that
# another program turned into a link while it was shown is saved into that file.
source "$(dirname "$0")/xsession.sh"

synced=$e2e_scratch/synced
items=$e2e_scratch/items
mkdir -p "$synced" "$items"
printf '"https://bank.example/"\r\n"ID"\r\n"b"\r\n"PASSWORD"\r\n"p"\r\n"bank"\r\n' >"$synced/bank.txt"
printf '"https://memo.example/"\r\n"ID"\r\n"m"\r\n"PASSWORD"\r\n"p"\r\n"memo"\r\n' >"$items/memo.txt"
start_main_window "$1" "$items"
ln -s "$synced/bank.txt" "$program/data/bank.txt"
# Listed afresh by the refill that a save makes: memo saved unchanged.
click_button "$window" SaveItem

stored_url() { head -n 1 "$1" | tr -d '\r'; }

poll 30 eval '[ "$(box_text "$window" txtTitle)" = "bank" ]' || fail "the linked bank is not listed first"
type_into_box "$window" txtURL "https://saved.example/"
click_button "$window" SaveItem
poll 30 eval '[ "$(stored_url "$synced/bank.txt")" = "\"https://saved.example/\"" ]' ||
    fail "the save did not reach the linked file"
[ -L "$program/data/bank.txt" ] || fail "the link was replaced"
[ "$(ls -A "$synced")" = "bank.txt" ] || fail "the synced folder holds more: $(ls -A "$synced")"

# memo is shown; another program moves it into the synced folder and leaves a link.
click_first_entry "$window"
xdotool key Down
[ "$(box_text "$window" txtTitle)" = "memo" ] || fail "memo is not shown"
mv "$program/data/memo.txt" "$synced/memo.txt"
ln -s "$synced/memo.txt" "$program/data/memo.txt"
type_into_box "$window" txtURL "https://moved.example/"
click_button "$window" SaveItem
poll 30 eval '[ "$(stored_url "$synced/memo.txt")" = "\"https://moved.example/\"" ]' ||
    fail "the save did not go through the new link"
[ -L "$program/data/memo.txt" ] || fail "the new link was replaced by a copy"

# The refill shows bank first; its delete removes the link alone.
poll 30 eval '[ "$(box_text "$window" txtTitle)" = "bank" ]' || fail "bank is not shown first"
question=$(click_button_for_window "$window" DeleteItem "確認")
xdotool windowactivate --sync "$question" key y
poll 30 eval '[ ! -L "$program/data/bank.txt" ]' || fail "the link was not deleted"
[ "$(stored_url "$synced/bank.txt")" = '"https://saved.example/"' ] || fail "the linked file was touched"
echo "linked items: ok"
