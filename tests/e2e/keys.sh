#!/usr/bin/env bash
# Every command from the keyboard, with the focus in a box or in the list: the keys of the README's
# table run what the buttons run, while the keys a box edits with keep their meaning there
# (Delete deletes a character, Ctrl+A selects the box's text). The comment window closes on
# Escape. The default browser is a stand-in that records what it was asked to open.
source "$(dirname "$0")/xsession.sh"
stand_in_browser

items="$e2e_scratch/items"
mkdir -p "$items"
printf '"https://alpha.example/"\r\n"ID"\r\n"taro"\r\n"PASSWORD"\r\n"s3cret"\r\n"a"\r\n' >"$items/alpha.txt"
printf '"https://beta.example/"\r\n"ID"\r\n"jiro"\r\n"PIN"\r\n"5678"\r\n"b"\r\n' >"$items/beta.txt"
start_main_window "$1" "$items"
data=$program/data

no_question() { ! window_titled "確認"; }
settled() { [ -z "$(find "$data" -name '.torvela-*')" ]; }

# From the URL box: copy it, open it, save it.
type_into_box "$window" txtURL "https://alpha.keys.example/"
xdotool key --clearmodifiers ctrl+shift+c
poll 30 clipboard_is "https://alpha.keys.example/" || fail "Ctrl+Shift+C copied no URL"
xdotool key --clearmodifiers ctrl+o
poll 30 eval '[ "$(cat "$opened")" = "https://alpha.keys.example/" ]' ||
    fail "Ctrl+O opened '$(cat "$opened")'"
xdotool key --clearmodifiers ctrl+s
poll 30 eval '[ "$(head -c 29 "$data/alpha.txt")" = "\"https://alpha.keys.example/\"" ] && settled' ||
    fail "Ctrl+S did not save"

# The custom fields' values, the login ID and the masked password; then a clear.
click_into_box "$window" txtTitle
xdotool key --clearmodifiers ctrl+b
poll 30 clipboard_is "taro" || fail "Ctrl+B copied no login ID"
xdotool key --clearmodifiers ctrl+p
poll 30 clipboard_is "s3cret" || fail "Ctrl+P copied no password"
xdotool key --clearmodifiers ctrl+shift+Delete
poll 30 clipboard_holds_nothing || fail "Ctrl+Shift+Delete left: $(clipboard_targets | tr '\n' ' ')"

# A box keeps its own keys: Delete takes a character, and asks nothing.
click_into_box "$window" txtTitle
xdotool key --clearmodifiers Home Delete
[ "$(box_text "$window" txtTitle)" = "lpha" ] || fail "Delete in the title box did not edit it"
no_question || fail "Delete in a box asked to delete the item"
type_into_box "$window" txtTitle "alpha"

# The shortcut file, the comment window and the version information, each closed on Escape.
xdotool key --clearmodifiers ctrl+l
poll 30 written "$program/alpha.url" || fail "Ctrl+L wrote no shortcut"
xdotool key --clearmodifiers ctrl+m
comment=$(wait_for_window "alphaのコメント")
xdotool windowactivate --sync "$comment" key Escape
poll 30 eval '! window_titled "alphaのコメント"' || fail "Escape left the comment window open"
xdotool windowactivate --sync "$window" key F1
version=$(wait_for_window "バージョン情報")
xdotool windowactivate --sync "$version" key Escape
poll 30 eval '! window_titled "バージョン情報"' || fail "Escape left the version window open"
xdotool windowactivate --sync "$window"

# A new item, then Delete in the list, which asks as the button does: Return keeps it (No is
# preselected), y removes it.
xdotool key --clearmodifiers ctrl+n
poll 30 eval 'test -f "$data/新規データ.txt" && settled' || fail "Ctrl+N wrote no new item"
click_first_entry "$window"
[ "$(box_text "$window" txtTitle)" = alpha ] || fail "alpha is not the first entry"
click_first_entry "$window"
xdotool key Delete
question=$(wait_for_window "確認")
xdotool windowactivate --sync "$question" key Return
poll 30 no_question || fail "the question stayed"
[ -f "$data/alpha.txt" ] || fail "Return deleted the item"
xdotool windowactivate --sync "$window"
click_first_entry "$window"
xdotool key Delete
question=$(wait_for_window "確認")
xdotool windowactivate --sync "$question" key y
poll 30 eval '[ ! -e "$data/alpha.txt" ]' || fail "Delete in the list did not delete"
echo "keys: ok"
