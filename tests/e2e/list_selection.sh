#!/usr/bin/env bash
# A click on the blank part of the list, below the last entry, leaves the highlight on the
# selected entry, and the delete that follows removes that entry's file: what the list shows
# selected is what the commands act on. Read off screenshots by their pixels.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1" "$windows_items"
shot=$e2e_scratch/shot

# The first row of column x of a PNG in the colour RRGGBB, if any.
first_row_in() {
    convert "$1" -crop "1x340+$2+0" +repage -depth 8 txt:- |
        awk -v colour="#$3" '$3 == colour && !found { split($1, at, /[,:]/); print at[2]; found = 1 }'
}

# A column right of every title, and a row inside the first entry.
column=150
first_row=15

# At the start the first entry, alpha, is selected: its row differs from the blank below.
poll 10 eval 'shoot "$window" "$shot-start.png" &&
    [ "$(pixel "$shot-start.png" "$column" "$first_row")" != "$(pixel "$shot-start.png" "$column" 200)" ]' ||
    fail "alpha is not highlighted"
highlight=$(pixel "$shot-start.png" "$column" "$first_row")

# The pointer rests on the window surface, then Down goes from alpha onto Beta.
move_to_twips "$window" 2970 2500
click_at_twips "$window" 1000 200
xdotool key Down
poll 10 eval 'shoot "$window" "$shot-beta.png" &&
    [ "$(pixel "$shot-beta.png" "$column" "$first_row")" != "$highlight" ]' ||
    fail "the highlight stayed on alpha"
beta_row=$(first_row_in "$shot-beta.png" "$column" "$highlight")
[ -n "$beta_row" ] || fail "no entry is highlighted after Down"
# The rim of DeleteItem as the surface shows it, with no highlight there.
face=$(pixel "$shot-beta.png" 272 336)
[ "$(box_text "$window" 3000 120)" = "Beta" ] || fail "Beta is not shown"

# Six entries of one line fill the top of the list; this is far below them.
click_at_twips "$window" 1000 4800
# The pointer then moves onto DeleteItem, whose highlight shows once the click has been handled.
move_to_twips "$window" 3960 5040
poll 10 eval 'shoot "$window" "$shot-blank.png" && [ "$(pixel "$shot-blank.png" 272 336)" != "$face" ]' ||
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
