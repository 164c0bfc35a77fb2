#!/usr/bin/env bash
# Real clicks on the copy buttons on Wayland, read back as another program reads the clipboard
# (wl-paste): the URL and custom field 1 as plain text, the masked password marked as a secret;
# then the clear, which leaves nothing to paste, also once the program has ended.
source "$(dirname "$0")/wsession.sh"
program=$e2e_scratch/program
mkdir -p "$program/data"
printf '"https://例え.jp/ログイン"\r\n"ログインID"\r\n"山田 太郎"\r\n"PASSWORD"\r\n"合言葉2026"\r\n"メモ"\r\n' |
    iconv -f UTF-8 -t CP932 >"$program/data/銀行.txt"
start_weston "$2"
start_program "$1" "$program"
wait_for_main_window "$program_pid"

click_main_button CopyUrl
poll 30 wayland_clipboard_is "https://例え.jp/ログイン" ||
    fail "the URL is not on the clipboard: $(timeout 10 wl-paste 2>&1)"
types=$(wayland_clipboard_types)
grep -qx 'text/plain;charset=utf-8' <<<"$types" || fail "the URL is not offered as UTF-8 text: $types"
if grep -q x-kde-passwordManagerHint <<<"$types"; then
    fail "a URL was marked as a secret"
fi

click_main_button CopyCustom1
poll 30 wayland_clipboard_is "山田 太郎" || fail "custom field 1 is not on the clipboard"

click_main_button CopyCustom2
poll 30 wayland_clipboard_is "合言葉2026" || fail "the masked value is not on the clipboard as plain text"
wayland_clipboard_types | grep -qx x-kde-passwordManagerHint || fail "the password carries no secret hint"
[ "$(timeout 10 wl-paste --no-newline --type x-kde-passwordManagerHint)" = secret ] ||
    fail "the secret hint does not say secret"

# weston keeps a copy of each offer and brings the last one back when its owner withdraws it:
# after the clear, and after the program has ended, nothing of the password may come back.
click_main_button ClearClipboard
poll 30 wayland_clipboard_holds_nothing ||
    fail "the cleared clipboard still offers: $(wayland_clipboard_types | tr '\n' ' ')"
click_title_button 1
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after its window closed"
wayland_clipboard_holds_nothing ||
    fail "after the program ended the clipboard offers: $(wayland_clipboard_types | tr '\n' ' ')"
echo "wayland clipboard: ok"
