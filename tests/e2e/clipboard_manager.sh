#!/usr/bin/env bash
# The clear under a clipboard manager that brings its last text back whenever the clipboard is
# left without one (parcellite, as Debian sets it up): after real clicks on the copy and clear
# buttons, the password it has seen does not come back while the program runs.
source "$(dirname "$0")/xsession.sh"
start_x

manager=$e2e_scratch/manager
history=$manager/.local/share/parcellite/history
mkdir -p "$manager/.config/parcellite"
# PRIMARY is watched too: a text put there is the sign that the manager has looked again.
printf '[rc]\nuse_copy=true\nuse_primary=true\nsynchronize=false\nrestore_empty=true\nsave_history=true\n' \
    >"$manager/.config/parcellite/parcelliterc"
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$manager" parcellite --no-icon \
    >"$e2e_scratch/parcellite.log" 2>&1 &
e2e_pids+=($!)

in_history() {
    grep -qaF -- "$1" "$history"
}

# Sets PRIMARY to a text and waits until the manager has kept it. It looks at PRIMARY and then
# at the clipboard in one round, so after two such texts it has looked at the clipboard since.
let_the_manager_look() {
    local mark
    for mark in "$1-one" "$1-two"; do
        printf '%s' "$mark" | xclip -selection primary -i 2>/dev/null
        poll 30 in_history "$mark" || fail "the manager did not keep '$mark': $(cat "$e2e_scratch/parcellite.log")"
    done
}

program=$e2e_scratch/program
mkdir -p "$program/data"
printf '"https://bank.example/"\r\n"ID"\r\n"taro"\r\n"PASSWORD"\r\n"pw-2026"\r\n""\r\n' \
    >"$program/data/Bank.txt"
start_program "$1" "$program"
window=$(wait_for_window "Torvela 1.0")
xdotool windowactivate --sync "$window"

click_button "$window" CopyCustom2
poll 30 clipboard_is "pw-2026" || fail "the password is not on the clipboard"
poll 30 in_history "pw-2026" || fail "the manager did not keep the password"

click_button "$window" ClearClipboard
poll 30 clipboard_holds_nothing || fail "the cleared clipboard offers: $(clipboard_targets | tr '\n' ' ')"
let_the_manager_look cleared
clipboard_holds_nothing ||
    fail "the manager brought back '$(xclip -o -selection clipboard 2>&1)' after the clear"

# A copy after the clear is the clipboard's again.
click_button "$window" CopyUrl
poll 30 clipboard_is "https://bank.example/" || fail "the URL is not on the clipboard after the clear"
echo "clipboard manager: ok"
