#!/usr/bin/env bash
# A data folder written on a Japanese Windows system: browsed with the arrow keys, each item shown
# as stored, and each saved again unchanged stays byte for byte what Windows wrote.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1" "$windows_items"

titles=("alpha" "Beta" "Mail" "申請フォーム" "銀行" "ｶﾀｶﾅ 半角")
[ "$(ls "$program/data" | wc -l)" = "${#titles[@]}" ] || fail "fixture count"

inode() { stat -c %i "$program/data/$1.txt"; }

for i in "${!titles[@]}"; do
    title=${titles[$i]}
    select_entry "$window" "$i"
    shown=$(box_text "$window" txtTitle)
    [ "$shown" = "$title" ] || fail "entry $i shows '$shown', not '$title'"
    before=$(inode "$title")
    click_button "$window" SaveItem
    poll 30 eval '[ "$(inode "$title")" != "$before" ]' || fail "'$title' was not saved"
    cmp "$windows_items/$title.txt" "$program/data/$title.txt" || fail "'$title' changed on saving"
done

# What the boxes show of one item, read off the screen.
click_first_entry "$window"
xdotool key Down Down Down
[ "$(box_text "$window" txtURL)" = "https://intra.example.co.jp/申請/表" ] || fail "URL of 申請フォーム"
[ "$(box_text "$window" txtCustom1)" = "A-0042" ] || fail "custom field 1 of 申請フォーム"
[ "$(box_text "$window" txtText)" = "$(printf '社内ポータル。\n締切は毎月２５日')" ] ||
    fail "comment of 申請フォーム: '$(box_text "$window" txtText)'"
[ "$(ls "$program/data" | wc -l)" = "${#titles[@]}" ] || fail "files were added or lost"
echo "windows items: ok"
