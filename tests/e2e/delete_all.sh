#!/usr/bin/env bash
# Deleting every item one after another, answering the confirmation with the keyboard: Enter
# takes the preselected No and keeps the item; then Yes deletes it. The template comes back.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1" "$windows_items"

count() { ls -A "$program/data" | wc -l; }
no_question() { ! window_titled "確認"; }

remaining=$(count)
while [ "$remaining" -gt 0 ]; do
    first=$(box_text "$window" txtTitle)
    question=$(click_button_for_window "$window" DeleteItem "確認")
    xdotool windowactivate --sync "$question" key Return
    poll 30 no_question || fail "Enter did not answer the question"
    [ "$(count)" = "$remaining" ] || fail "Enter deleted '$first'"
    [ -e "$program/data/$first.txt" ] || fail "'$first' is gone after No"

    question=$(click_button_for_window "$window" DeleteItem "確認")
    xdotool windowactivate --sync "$question" key y
    poll 30 eval '[ ! -e "$program/data/$first.txt" ]' || fail "Yes did not delete '$first'"
    poll 30 no_question || fail "the question stayed"
    remaining=$((remaining - 1))
    [ "$remaining" = 0 ] || [ "$(count)" = "$remaining" ] || fail "more than '$first' was deleted"
done

# After the last item the template is written again and shown.
poll 30 written "$program/data/新規データ.txt" || fail "no template after deleting the last item"
[ "$(count)" = 1 ] || fail "more than the template: $(ls -A "$program/data")"
printf '"URL"\r\n"ID"\r\n"ID"\r\n"PASSWORD"\r\n"PASSWORD"\r\n"\x83\x52\x83\x81\x83\x93\x83\x67"\r\n' |
    cmp - "$program/data/新規データ.txt" || fail "the template's bytes"
[ "$(box_text "$window" txtTitle)" = "新規データ" ] || fail "the template is not shown"
echo "delete all: ok"
