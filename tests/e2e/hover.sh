#!/usr/bin/env bash
# Real pointer moves over two buttons, a text box and the window surface: the highlight's rim
# and the hint panel on screen, read off screenshots by their pixels. Each step takes pictures
# until the window has repainted, and fails if it never shows what it should.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1"
shot=$e2e_scratch/shot
hint_panel="360x13+2+355"

# Moves the pointer (twips), then shoots the window into $shot-$name.png until the check passes.
step() {
    local name=$1 left=$2 top=$3 check=$4
    move_to_twips "$window" "$left" "$top"
    picture=$shot-$name.png
    poll 10 eval "shoot '$window' '$picture' && $check" || fail "$name: $check"
}
rim_of() { pixel "$picture" "$1" 336; }
hint() { region_digest "$picture" "$hint_panel"; }
icon_of_button2() { region_digest "$1" 12x6+234+333; }

# The strip of surface between the list and the comment box; NewItem is at (232, 328) and
# DeleteItem at (256, 328) in pixels, their rims one pixel beyond.
move_to_twips "$window" 2970 2500
shoot "$window" "$shot-surface.png"
face=$(pixel "$shot-surface.png" 248 336)
blank_hint=$(region_digest "$shot-surface.png" "$hint_panel")

step button2 3600 5040 '[ "$(rim_of 248)" != "$face" ]'
rim=$(rim_of 248)
[ "$(pixel "$picture" 240 344)" = "$rim" ] || fail "no highlight below NewItem"
button2_hint=$(hint)
[ "$button2_hint" != "$blank_hint" ] || fail "no hint for NewItem"
# The icon lies over the highlight: the middle of the NEW band is as it was.
[ "$(icon_of_button2 "$picture")" = "$(icon_of_button2 "$shot-surface.png")" ] ||
    fail "the highlight covers the icon of NewItem"

step button3 3960 5040 '[ "$(rim_of 272)" = "$rim" ]'
[ "$(rim_of 248)" = "$face" ] || fail "the highlight stayed on NewItem"
button3_hint=$(hint)
[ "$button3_hint" != "$button2_hint" ] || fail "the hint did not change"

# Straight up onto the comment box: its hint, while the highlight stays on DeleteItem.
step comment 3960 4700 '[ "$(hint)" != "$button3_hint" ]'
[ "$(rim_of 272)" = "$rim" ] || fail "the highlight left DeleteItem over the comment box"

# Back onto the surface: parked and empty.
step parked 2970 2500 '[ "$(rim_of 272)" = "$face" ] && [ "$(hint)" = "$blank_hint" ]'
echo "hover: ok"
