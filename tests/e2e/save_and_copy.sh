#!/usr/bin/env bash
# Real clicks and keys: rename the first item by saving it under a new title, then copy the URL
# and the masked password and read them back from the clipboard.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1"
template=$(xxd -p "$program/data/新規データ.txt" | tr -d '\n')

type_into_box "$window" 3000 120 "Bank account"
click_button "$window" 4
poll 30 test -f "$program/data/Bank account.txt" || fail "the item was not saved under its new title"
[ ! -e "$program/data/新規データ.txt" ] || fail "the file under the old title is still there"
[ "$(xxd -p "$program/data/Bank account.txt" | tr -d '\n')" = "$template" ] ||
    fail "the renamed item's bytes changed"
[ "$(ls -A "$program/data")" = "Bank account.txt" ] || fail "unexpected files: $(ls -A "$program/data")"

click_button "$window" 1
poll 30 clipboard_is "URL" || fail "the URL is not on the clipboard: '$(xclip -o -selection clipboard)'"
if clipboard_targets | grep -q x-kde-passwordManagerHint; then
    fail "a URL was marked as a secret"
fi

click_button "$window" 6
poll 30 clipboard_is "PASSWORD" || fail "the masked value is not on the clipboard as plain text"
clipboard_targets | grep -q x-kde-passwordManagerHint || fail "the password carries no secret hint"

click_button "$window" 7
poll 30 eval '[ -z "$(xclip -o -selection clipboard 2>/dev/null)" ]' || fail "the clipboard was not cleared"
echo "save and copy: ok"
