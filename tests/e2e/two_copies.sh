#!/usr/bin/env bash
# Two copies of the program on one folder, as with a second window left open: the first saves,
# then the second's save of the same item asks before it replaces the newer content. No keeps
# both the file and the second's edits; Yes writes them.
source "$(dirname "$0")/xsession.sh"
start_main_window "$1" "$windows_items"
first=$window
run_program "$program"
poll 30 main_window_of "$program_pid" || fail "the second copy shows no window"
second=$(main_window_of "$program_pid")

no_question() { ! window_titled "確認"; }
stored_url() { head -n 1 "$program/data/alpha.txt" | tr -d '\r'; }

# Both show alpha. The first saves a new URL.
xdotool windowactivate --sync "$first"
type_into_box "$first" txtURL "https://first.example/"
click_button "$first" SaveItem
poll 30 eval '[ "$(stored_url)" = "\"https://first.example/\"" ]' || fail "the first copy did not save"

# The second, still showing what it read before, is asked.
xdotool windowactivate --sync "$second"
[ "$(box_text "$second" txtTitle)" = "alpha" ] || fail "the second copy does not show alpha"
type_into_box "$second" txtURL "https://second.example/"
question=$(click_button_for_window "$second" SaveItem "確認")
xdotool windowactivate --sync "$question" key Return
poll 30 no_question || fail "Enter did not answer the question"
[ "$(stored_url)" = '"https://first.example/"' ] || fail "No replaced the first copy's save"
xdotool windowactivate --sync "$second"
[ "$(box_text "$second" txtURL)" = "https://second.example/" ] || fail "No lost the edits"
[ "$(box_text "$second" txtTitle)" = "alpha" ] || fail "No lost the selection"

question=$(click_button_for_window "$second" SaveItem "確認")
xdotool windowactivate --sync "$question" key y
poll 30 eval '[ "$(stored_url)" = "\"https://second.example/\"" ]' || fail "Yes did not save"
poll 30 no_question || fail "the question stayed"

# A save of what the first copy shows now asks in turn; an unchanged item saves at once.
xdotool windowactivate --sync "$first"
question=$(click_button_for_window "$first" SaveItem "確認")
xdotool windowactivate --sync "$question" key Return
poll 30 no_question || fail "the first copy's question stayed"
[ "$(stored_url)" = '"https://second.example/"' ] || fail "the first copy replaced the second's save"
xdotool windowactivate --sync "$second"
type_into_box "$second" txtURL "https://third.example/"
click_button "$second" SaveItem
poll 30 eval '[ "$(stored_url)" = "\"https://third.example/\"" ]' || fail "an unchanged item asked"
no_question || fail "a question for an item nobody else changed"
echo "two copies: ok"
