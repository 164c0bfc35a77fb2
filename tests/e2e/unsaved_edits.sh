#!/usr/bin/env bash
# Edits in the boxes are kept or given up only by the user: the caption marks them; selecting
# another entry with the mouse or the keyboard, a new item and closing the window each ask first,
# and each of the three answers does what it says: Yes saves and goes on, No gives the edits up
# and goes on, Escape (the preselected Cancel) changes nothing.
source "$(dirname "$0")/xsession.sh"
items="$e2e_scratch/items"
mkdir -p "$items"
for title in alpha beta gamma; do
    printf '"https://%s.example/"\r\n"ID"\r\n"%s"\r\n"PIN"\r\n"1"\r\n"c"\r\n' "$title" "$title" \
        >"$items/$title.txt"
done
cp -r "$items" "$e2e_scratch/before"
start_main_window "$1" "$items"
data=$program/data

caption_is() {
    [ "$(xdotool getwindowname "$window")" = "$1" ]
}
untouched() {
    cmp "$e2e_scratch/before/$1.txt" "$data/$1.txt"
}
# The save is over once the file holds the edit and its temporary file is gone.
saved_with_url() {
    [ "$(head -c $((${#2} + 2)) "$data/$1.txt")" = "\"$2\"" ] &&
        [ -z "$(find "$data" -name '.torvela-*')" ]
}
answer() {
    local question
    question=$(wait_for_window "確認")
    xdotool windowactivate --sync "$question" key "$1"
    poll 30 eval '! window_titled "確認"' || fail "the question stayed"
    # Gone once the window closes on the answer.
    xdotool windowactivate --sync "$window" 2>/dev/null || true
}

# The caption marks an edit, and takes the mark off when the box holds what was shown again.
[ "$(box_text "$window" txtTitle)" = alpha ] || fail "alpha is not shown first"
type_into_box "$window" txtURL "https://edited.example/"
poll 30 caption_is "Torvela 1.0 *" || fail "no mark of the edit: $(xdotool getwindowname "$window")"
type_into_box "$window" txtURL "https://alpha.example/"
poll 30 caption_is "Torvela 1.0" || fail "the mark stayed: $(xdotool getwindowname "$window")"

# Another entry by the mouse: Escape keeps everything as it was.
type_into_box "$window" txtURL "https://alpha.edited.example/"
click_in "$window" lstMain 480 $((90 + 195))
answer Escape
[ "$(box_text "$window" txtURL)" = "https://alpha.edited.example/" ] || fail "the edit was lost"
[ "$(box_text "$window" txtTitle)" = alpha ] || fail "another item is shown after Escape"
caption_is "Torvela 1.0 *" || fail "the mark went without a save"
untouched alpha || fail "alpha was written"

# The same click, answered No: beta is shown, alpha stays as it was stored.
click_in "$window" lstMain 480 $((90 + 195))
answer n
poll 30 eval '[ "$(box_text "$window" txtTitle)" = beta ]' || fail "beta is not shown after No"
poll 30 caption_is "Torvela 1.0" || fail "the mark stayed after No"
untouched alpha || fail "alpha was written after No"

# Down in the list, answered Yes: beta is saved, then gamma shown.
type_into_box "$window" txtURL "https://beta.saved.example/"
click_in "$window" lstMain 480 $((90 + 195))
xdotool key Down
answer y
poll 30 saved_with_url beta "https://beta.saved.example/" || fail "beta was not saved on Yes"
poll 30 eval '[ "$(box_text "$window" txtTitle)" = gamma ]' || fail "gamma is not shown after Yes"
untouched gamma || fail "gamma changed"

# A new item: Escape writes nothing, Yes saves the edit and then writes the template.
type_into_box "$window" txtURL "https://gamma.saved.example/"
click_button_for_window "$window" NewItem "確認" >/dev/null
answer Escape
[ ! -e "$data/新規データ.txt" ] || fail "the new item was written after Escape"
untouched gamma || fail "gamma was written after Escape"
click_button_for_window "$window" NewItem "確認" >/dev/null
answer y
poll 30 saved_with_url gamma "https://gamma.saved.example/" || fail "gamma was not saved on Yes"
poll 30 written "$data/新規データ.txt" || fail "no new item after Yes"

# Closing: Escape keeps the window, Yes saves and ends the program.
poll 30 eval '[ "$(box_text "$window" txtTitle)" = alpha ]' || fail "the refill shows no first entry"
type_into_box "$window" txtURL "https://alpha.saved.example/"
wmctrl -i -c "$window"
answer Escape
kill -0 "$program_pid" || fail "the program ended on Escape"
[ "$(box_text "$window" txtURL)" = "https://alpha.saved.example/" ] || fail "the edit was lost"
wmctrl -i -c "$window"
answer y
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after Yes"
saved_with_url alpha "https://alpha.saved.example/" || fail "alpha was not saved before the end"
echo "unsaved edits: ok"
