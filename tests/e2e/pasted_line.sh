#!/usr/bin/env bash
# Lines copied from a terminal or an editor bring their line break along. Pasted into the title
# and URL boxes with ctrl+v, and into a custom box from the X11 selection with the middle button,
# each goes in up to its break: the save names the file by the title alone and writes every
# field without a break.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1"

# Succeeds when the box with the focus holds exactly the bytes $1, read through the selection
# that ctrl+a sets (a command substitution would drop a trailing line feed).
focused_box_holds() {
    xdotool key --clearmodifiers ctrl+a && xclip -o -selection primary | cmp -s - <(printf '%s' "$1")
}

# Pastes the bytes $3 with ctrl+v into the box $2, over what it held, and waits until it holds $4.
paste_line() {
    local window=$1 box=$2 pasted=$3 expected=$4
    printf '%s' "$pasted" | xclip -selection clipboard -i
    click_into_box "$window" "$box"
    xdotool key --clearmodifiers ctrl+a ctrl+v
    poll 30 focused_box_holds "$expected" || fail "$box does not hold '$expected'"
}

paste_line "$window" txtTitle $'Pasted title\n' "Pasted title"
paste_line "$window" txtURL $'https://paste.example/\r\n' "https://paste.example/"

# Custom value 1 ("ID"): emptied once the program owns the selection it made of "ID", so that the
# selection pasted next is the one put there here.
click_into_box "$window" txtCustom1
xdotool key --clearmodifiers ctrl+a
poll 30 eval '[ "$(xclip -o -selection primary)" = ID ]' || fail "custom value 1 was not selected"
xdotool key --clearmodifiers BackSpace
printf 'taro\r\nsecond line' | xclip -selection primary -i
click_into_box "$window" txtCustom1 2
poll 30 focused_box_holds "taro" || fail "custom value 1 does not hold 'taro'"

click_button "$window" SaveItem
poll 30 written "$program/data/Pasted title.txt" || fail "the item was not saved under the pasted title"
[ "$(ls -A "$program/data")" = "Pasted title.txt" ] || fail "unexpected files: $(ls -A "$program/data" | od -c)"
printf '"https://paste.example/"\r\n"ID"\r\n"taro"\r\n"PASSWORD"\r\n"PASSWORD"\r\n"\x83\x52\x83\x81\x83\x93\x83\x67"\r\n' |
    cmp - "$program/data/Pasted title.txt" || fail "the saved bytes differ"
[ "$(box_text "$window" txtTitle)" = "Pasted title" ] || fail "the saved item is not shown"
echo "pasted line: ok"
