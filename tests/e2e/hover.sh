#!/usr/bin/env bash
# Real pointer moves over two buttons, a text box and the window surface: the highlight's rim
# and the hint panel on screen, read off screenshots by their pixels. Each step takes pictures
# until the window has repainted, and fails if it never shows what it should.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1"
shot=$e2e_scratch/shot

# Pixels of the window: inside the hint panel's sunken frame; the highlight's rim one pixel right
# of NewItem and of DeleteItem, on their middle row, and one pixel below NewItem's middle; and a
# band in the middle of NewItem's icon.
pixels_of HintPanel
hint_panel="$((px_width - 6))x$((px_height - 3))+$((px_left + 1))+$((px_top + 1))"
pixels_of NewItem
new_rim=$((px_left + px_width))
rim_row=$((px_top + px_height / 2))
below_new_x=$((px_left + px_width / 2))
below_new_y=$((px_top + px_height))
new_icon="12x6+$((px_left + 2))+$((px_top + 5))"
pixels_of DeleteItem
delete_rim=$((px_left + px_width))

# After a move of the pointer, shoots the window into $shot-$1.png until the check $2 passes.
step() {
    local name=$1 check=$2
    picture=$shot-$name.png
    poll 10 eval "shoot '$window' '$picture' && $check" || fail "$name: $check"
}
rim_of() { pixel "$picture" "$1" "$rim_row"; }
hint() { region_digest "$picture" "$hint_panel"; }
icon_of_button2() { region_digest "$1" "$new_icon"; }

move_to_surface "$window"
shoot "$window" "$shot-surface.png"
face=$(pixel "$shot-surface.png" "$new_rim" "$rim_row")
blank_hint=$(region_digest "$shot-surface.png" "$hint_panel")

move_onto "$window" NewItem
step button2 '[ "$(rim_of "$new_rim")" != "$face" ]'
rim=$(rim_of "$new_rim")
[ "$(pixel "$picture" "$below_new_x" "$below_new_y")" = "$rim" ] || fail "no highlight below NewItem"
button2_hint=$(hint)
[ "$button2_hint" != "$blank_hint" ] || fail "no hint for NewItem"
# The icon lies over the highlight: the middle of the NEW band is as it was.
[ "$(icon_of_button2 "$picture")" = "$(icon_of_button2 "$shot-surface.png")" ] ||
    fail "the highlight covers the icon of NewItem"

move_onto "$window" DeleteItem
step button3 '[ "$(rim_of "$delete_rim")" = "$rim" ]'
[ "$(rim_of "$new_rim")" = "$face" ] || fail "the highlight stayed on NewItem"
button3_hint=$(hint)
[ "$button3_hint" != "$button2_hint" ] || fail "the hint did not change"

# Straight up from the middle of DeleteItem onto the comment box: its hint, while the highlight
# stays on DeleteItem.
move_in "$window" DeleteItem 120 -220
step comment '[ "$(hint)" != "$button3_hint" ]'
[ "$(rim_of "$delete_rim")" = "$rim" ] || fail "the highlight left DeleteItem over the comment box"

# Back onto the surface: parked and empty.
move_to_surface "$window"
step parked '[ "$(rim_of "$delete_rim")" = "$face" ] && [ "$(hint)" = "$blank_hint" ]'
echo "hover: ok"
