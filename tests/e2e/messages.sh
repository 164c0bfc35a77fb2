#!/usr/bin/env bash
# What the window says when it cannot do as asked: the system's reason in Japanese, a refused
# save that names its own cause, and every write the disk refuses under one title.
# TORVELA_SCREENSHOT_DIR, when set, receives the pictures taken.
source "$(dirname "$0")/xsession.sh"
shots=${TORVELA_SCREENSHOT_DIR:-$e2e_scratch}
items="$e2e_scratch/items"
mkdir -p "$items"
printf '"https://alpha.example/"\r\n"ID"\r\n"taro"\r\n"PIN"\r\n"1234"\r\n"a"\r\n' >"$items/alpha.txt"
printf '"https://beta.example/"\r\n"ID"\r\n"jiro"\r\n"PIN"\r\n"5678"\r\n"b"\r\n' >"$items/beta.txt"
cp "$items/beta.txt" "$items/folder.txt"
start_main_window "$1" "$items"

# Clicks the button, expects a message box of that title, keeps its picture as $3 and closes it.
expect_message() {
    local button=$1 title=$2 shot=$3 message
    message=$(click_button_for_window "$window" "$button" "$title")
    shoot "$message" "$shot"
    xdotool windowactivate --sync "$message" key Return
    poll 30 eval '! window_titled "$title"' || fail "the message '$title' stayed"
    xdotool windowactivate --sync "$window"
}

# A folder where the item's file belongs, since the list was filled: the comment box says why,
# in Japanese.
rm "$program/data/folder.txt"
mkdir "$program/data/folder.txt"
select_entry "$window" 2
[ "$(box_text "$window" txtTitle)" = "folder" ] || fail "entry 2 is not the folder"
comment=$(box_text "$window" txtText)
[ "$comment" = "$(printf '（このファイルを読み込めません。\n理由: ファイルではなくフォルダです。）')" ] ||
    fail "the folder's comment box shows '$comment'"
expect_message SaveItem "ファイルを開けません。" "$shots/messages-unreadable.png"

# A taken title, and a file another program removed since it was shown: refused alike before,
# with the same words.
select_entry "$window" 0
type_into_box "$window" txtTitle "beta"
expect_message SaveItem "ファイルを開けません。" "$shots/messages-taken.png"
select_entry "$window" 1
give_up_edits "$window"
[ "$(box_text "$window" txtTitle)" = "beta" ] || fail "entry 1 is not beta"
rm "$program/data/beta.txt"
type_into_box "$window" txtURL "https://edited.example/"
expect_message SaveItem "ファイルを開けません。" "$shots/messages-gone.png"
[ "$(box_text "$window" txtURL)" = "https://edited.example/" ] || fail "the edit was lost"
[ ! -e "$program/data/beta.txt" ] || fail "the removed item was written back"

digests=$(for shot in unreadable taken gone; do
    region_digest "$shots/messages-$shot.png" "$(identify -format '%wx%h+0+0' "$shots/messages-$shot.png")"
done | sort -u | wc -l)
[ "$digests" = 3 ] || fail "the three refusals do not each say their own cause"

# A name the file system refuses: a save and a shortcut are writes the disk refused.
long=$(printf 'x%.0s' $(seq 1 300))
select_entry "$window" 0
give_up_edits "$window"
paste_into_box "$window" txtTitle "$long"
expect_message SaveItem "ファイルを書き込めません。" "$shots/messages-save-name-too-long.png"
expect_message WriteShortcut "ファイルを書き込めません。" "$shots/messages-shortcut-name-too-long.png"
[ "$(ls -A "$program/data" | sort | tr '\n' ' ')" = "alpha.txt folder.txt " ] ||
    fail "the data folder holds $(ls -A "$program/data")"
echo "messages: ok"
