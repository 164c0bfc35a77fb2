#!/usr/bin/env bash
# Item files whose fields cannot carry them (a lone CR inside the URL line, the NEC and IBM rows'
# codes, five lines without a comment line), saved with nothing edited: each is written anew and
# keeps every byte, under its own title and under a new one.
source "$(dirname "$0")/xsession.sh"
fixtures="$(dirname "$0")/../store/fixtures/unedited"
start_main_window "$1" "$fixtures"

titles=("five-lines" "lone-cr-in-url" "nec-ibm-rows")
inode() { stat -c %i "$program/data/$1.txt"; }

for i in "${!titles[@]}"; do
    title=${titles[$i]}
    select_entry "$window" "$i"
    [ "$(box_text "$window" txtTitle)" = "$title" ] || fail "entry $i is not $title"
    before=$(inode "$title")
    click_button "$window" SaveItem
    poll 30 eval '[ "$(inode "$title")" != "$before" ]' || fail "'$title' was not saved"
    cmp "$fixtures/$title.txt" "$program/data/$title.txt" || fail "'$title' changed on saving"
done

# A new title renames the file; its bytes stay.
select_entry "$window" 1
type_into_box "$window" txtTitle "renamed"
click_button "$window" SaveItem
poll 30 written "$program/data/renamed.txt" || fail "the new title did not save"
[ ! -e "$program/data/lone-cr-in-url.txt" ] || fail "the old title's file stayed"
cmp "$fixtures/lone-cr-in-url.txt" "$program/data/renamed.txt" || fail "the renamed file changed"
[ "$(ls "$program/data" | sort | tr '\n' ' ')" = "five-lines.txt nec-ibm-rows.txt renamed.txt " ] ||
    fail "the data folder holds $(ls -A "$program/data")"
echo "unedited save: ok"
