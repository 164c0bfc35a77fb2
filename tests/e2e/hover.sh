#!/usr/bin/env bash
# Real pointer moves over two buttons, a text box and the window surface: the highlight's rim
# and the hint panel on screen, read off screenshots by their pixels.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1"
shot=$e2e_scratch/shot

# Button 2 at (232, 328) and button 3 at (256, 328) in pixels; their rims are one pixel beyond.
hint_panel="360x13+2+355"
move_to_twips "$window" 2970 2500 # the strip of surface between the list and the comment box
shoot "$window" "$shot-surface.png"
face=$(pixel "$shot-surface.png" 248 336)
blank_hint=$(region_digest "$shot-surface.png" "$hint_panel")

move_to_twips "$window" 3600 5040 # button 2
shoot "$window" "$shot-button2.png"
rim=$(pixel "$shot-button2.png" 248 336)
[ "$rim" != "$face" ] || fail "no highlight beside button 2"
[ "$(pixel "$shot-button2.png" 240 344)" = "$rim" ] || fail "no highlight below button 2"
[ "$(region_digest "$shot-button2.png" "$hint_panel")" != "$blank_hint" ] || fail "no hint for button 2"
button2_hint=$(region_digest "$shot-button2.png" "$hint_panel")
# The icon lies over the highlight: the middle of the NEW band is as it was.
[ "$(region_digest "$shot-button2.png" 12x6+234+333)" = "$(region_digest "$shot-surface.png" 12x6+234+333)" ] ||
    fail "the highlight covers the icon of button 2"

move_to_twips "$window" 3960 5040 # button 3, through the surface between them
shoot "$window" "$shot-button3.png"
[ "$(pixel "$shot-button3.png" 248 336)" = "$face" ] || fail "the highlight stayed on button 2"
[ "$(pixel "$shot-button3.png" 272 336)" = "$rim" ] || fail "no highlight beside button 3"
[ "$(region_digest "$shot-button3.png" "$hint_panel")" != "$button2_hint" ] || fail "the hint did not change"

# Straight up onto the comment box: its hint, the highlight stays on button 3.
move_to_twips "$window" 3960 4700
shoot "$window" "$shot-comment.png"
[ "$(pixel "$shot-comment.png" 272 336)" = "$rim" ] || fail "the highlight left button 3 over the comment box"
[ "$(region_digest "$shot-comment.png" "$hint_panel")" != "$(region_digest "$shot-button3.png" "$hint_panel")" ] ||
    fail "no hint for the comment box"

# Back onto the surface: parked and empty.
move_to_twips "$window" 2970 2500
shoot "$window" "$shot-parked.png"
[ "$(pixel "$shot-parked.png" 272 336)" = "$face" ] || fail "the highlight was not parked"
[ "$(region_digest "$shot-parked.png" "$hint_panel")" = "$blank_hint" ] || fail "the hint was not emptied"
echo "hover: ok"
