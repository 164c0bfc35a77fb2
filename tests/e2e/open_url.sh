#!/usr/bin/env bash
# Opening URLs: button 0 opens the URL box as edited, a double click opens the stored URL. The
# default browser is a stand-in that records what it was asked to open.
source "$(dirname "$0")/xsession.sh"

browser="$e2e_scratch/browser"
mkdir -p "$browser"
opened="$e2e_scratch/opened.txt"
: >"$opened"
cat >"$browser/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
STANDIN
chmod +x "$browser/xdg-open"
export PATH="$browser:$PATH"

opened_is() {
    [ "$(cat "$opened")" = "$1" ]
}

start_main_window "$1" "$windows_items"

# The first entry, alpha, stores www.alpha.example: completed the way a shell would.
type_into_box "$window" 3000 480 "https://edited.example/path?q=1"
click_button "$window" 0
poll 30 opened_is "https://edited.example/path?q=1" ||
    fail "button 0 opened '$(cat "$opened")'"

# The list's first row, double-clicked: the stored URL, not the edit.
: >"$opened"
xdotool mousemove --window "$window" 40 14 click --repeat 2 --delay 80 1
poll 30 opened_is "http://www.alpha.example" || fail "the double click opened '$(cat "$opened")'"
[ "$(box_text "$window" 3000 480)" = "https://edited.example/path?q=1" ] ||
    fail "the double click changed the URL box"
echo "open url: ok"
