#!/usr/bin/env bash
# A click on the blank part of the list, below the last entry, leaves the highlight on the
# selected entry, and the delete that follows removes that entry's file: what the list shows
# selected is what the commands act on. Read off screenshots by their pixels.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1" "$windows_items"
shot=$e2e_scratch/shot

# Pixels of the window: a column of the list right of every title, a row inside its first entry
# and one far below its last, and the rim of DeleteItem, where its highlight shows.
pixels_of lstMain
column=$((px_left + 142))
first_row=$((px_top + 7))
blank_row=$((px_top + 192))
list_bottom=$((px_top + px_height))
pixels_of DeleteItem
rim_x=$((px_left + px_width))
rim_y=$((px_top + px_height / 2))

# The first row of column x of a PNG in the colour RRGGBB, if any.
first_row_in() {
    convert "$1" -crop "1x$list_bottom+$2+0" +repage -depth 8 txt:- |
        awk -v colour="#$3" '$3 == colour && !found { split($1, at, /[,:]/); print at[2]; found = 1 }'
}

# At the start the first entry, alpha, is selected: its row differs from the blank below.
poll 10 eval 'shoot "$window" "$shot-start.png" &&
    [ "$(pixel "$shot-start.png" "$column" "$first_row")" != "$(pixel "$shot-start.png" "$column" "$blank_row")" ]' ||
    fail "alpha is not highlighted"
highlight=$(pixel "$shot-start.png" "$column" "$first_row")

# The pointer rests on the window surface, then Down goes from alpha onto Beta.
move_to_surface "$window"
click_first_entry "$window"
xdotool key Down
poll 10 eval 'shoot "$window" "$shot-beta.png" &&
    [ "$(pixel "$shot-beta.png" "$column" "$first_row")" != "$highlight" ]' ||
    fail "the highlight stayed on alpha"
beta_row=$(first_row_in "$shot-beta.png" "$column" "$highlight")
[ -n "$beta_row" ] || fail "no entry is highlighted after Down"
# The rim of DeleteItem as the surface shows it, with no highlight there.
face=$(pixel "$shot-beta.png" "$rim_x" "$rim_y")
[ "$(box_text "$window" txtTitle)" = "Beta" ] || fail "Beta is not shown"

# Six entries of one line fill the top of the list; this is far below them.
click_in "$window" lstMain 880 4680
# The pointer then moves onto DeleteItem, whose highlight shows once the click has been handled.
move_onto "$window" DeleteItem
poll 10 eval 'shoot "$window" "$shot-blank.png" && [ "$(pixel "$shot-blank.png" "$rim_x" "$rim_y")" != "$face" ]' ||
    fail "DeleteItem shows no highlight"
[ "$(pixel "$shot-blank.png" "$column" "$beta_row")" = "$highlight" ] ||
    fail "the click below the last entry took the highlight off Beta ($shot-blank.png)"
[ "$(first_row_in "$shot-blank.png" "$column" "$highlight")" = "$beta_row" ] ||
    fail "another entry is highlighted"

question=$(click_button_for_window "$window" DeleteItem "確認")
xdotool windowactivate --sync "$question" key y
poll 30 eval '[ ! -e "$program/data/Beta.txt" ]' || fail "Yes did not delete Beta"
[ "$(cd "$program/data" && ls -A | sort)" = "$(cd "$windows_items" && ls -A | grep -vx Beta.txt | sort)" ] ||
    fail "more than Beta was deleted: $(ls -A "$program/data")"
echo "list selection: ok"
