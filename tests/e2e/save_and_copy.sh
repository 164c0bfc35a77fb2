#!/usr/bin/env bash
# First start, then real clicks and keys: fill in the template, save it under a new title (the
# file is renamed and holds exactly the typed fields), then copy the URL, a custom value and the
# masked password, read them back from the clipboard, and clear it.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1"

type_into_box "$window" txtURL "https://bank.example/"
type_into_box "$window" txtCustom0 "Login"
type_into_box "$window" txtCustom1 "taro"
type_into_box "$window" txtCustom3 "s3cret"
click_in "$window" txtText 600 600
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 -- "first line"
xdotool key Return
xdotool type --delay 20 -- "second"
type_into_box "$window" txtTitle "Bank account"
click_button "$window" SaveItem

poll 30 written "$program/data/Bank account.txt" || fail "the item was not saved under its new title"
[ "$(ls -A "$program/data")" = "Bank account.txt" ] || fail "unexpected files: $(ls -A "$program/data")"
printf '"https://bank.example/"\r\n"Login"\r\n"taro"\r\n"PASSWORD"\r\n"s3cret"\r\n"first line\r\nsecond"\r\n' |
    cmp - "$program/data/Bank account.txt" || fail "the saved bytes differ"
[ "$(box_text "$window" txtTitle)" = "Bank account" ] || fail "the saved item is not shown"

click_button "$window" CopyUrl
poll 30 clipboard_is "https://bank.example/" || fail "the URL is not on the clipboard"
if clipboard_targets | grep -q x-kde-passwordManagerHint; then
    fail "a URL was marked as a secret"
fi

click_button "$window" CopyCustom1
poll 30 clipboard_is "taro" || fail "custom field 1 is not on the clipboard"

click_button "$window" CopyCustom2
poll 30 clipboard_is "s3cret" || fail "the masked value is not on the clipboard as plain text"
clipboard_targets | grep -q x-kde-passwordManagerHint || fail "the password carries no secret hint"

click_button "$window" ClearClipboard
poll 30 clipboard_holds_nothing || fail "the cleared clipboard offers: $(clipboard_targets | tr '\n' ' ')"
echo "save and copy: ok"
