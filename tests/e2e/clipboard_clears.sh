#!/usr/bin/env bash
# A password copied from the masked box goes from the clipboard by itself 30 seconds later, read
# with xclip as any program pasting would. That a copy made since stays is the Qt test's: no
# state of the window tells when the 30 seconds of a password overwritten are over.
source "$(dirname "$0")/xsession.sh"
items="$e2e_scratch/items"
mkdir -p "$items"
printf '"https://alpha.example/"\r\n"ID"\r\n"taro"\r\n"PASSWORD"\r\n"s3cret"\r\n"a"\r\n' >"$items/alpha.txt"
start_main_window "$1" "$items"

click_button "$window" CopyCustom2
poll 30 clipboard_is "s3cret" || fail "the password is not on the clipboard"
poll 60 clipboard_holds_nothing || fail "the password stayed: $(clipboard_targets | tr '\n' ' ')"

echo "clipboard clears: ok"
