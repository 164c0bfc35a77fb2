#!/usr/bin/env bash
# The items on an exFAT stick, mounted through FUSE as a Linux desktop mounts it: the data folder
# is a link to a folder on the stick, which holds a file written on Windows as "B.TXT". Start-up,
# a save, a change of letter case, a taken title in another case, a new item, a delete and a save
# that keeps the name Windows gave, by an ordinary user, who may not set the mode of what root's
# mount holds. Mounting needs root: elsewhere the journey is skipped (77) with the reason.
source "$(dirname "$0")/xsession.sh"

start_x
prepare_ordinary_user
stick=$user_scratch/stick
mount_test_disk exfat "$stick"

mkdir -p "$stick/torvela"
printf '"https://alpha.example/"\r\n"ID"\r\n"a"\r\n"PASSWORD"\r\n"p"\r\n"alpha"\r\n' >"$stick/torvela/alpha.txt"
printf '"https://bravo.example/"\r\n"ID"\r\n"b"\r\n"PASSWORD"\r\n"p"\r\n"bravo"\r\n' >"$stick/torvela/B.TXT"
cp "$stick/torvela/B.TXT" "$e2e_scratch/bravo"

program=$user_scratch/program
mkdir -p "$program"
ln -s "$stick/torvela" "$program/data"
copy_program "$1" "$program"
give_to_user "$program"
run_program "$program" "${as_user[@]}"
window=$(wait_for_window "Torvela 1.0")
xdotool windowactivate --sync "$window"

on_stick() { (cd "$stick/torvela" && ls -A | sort | tr '\n' ' '); }
no_message() { ! window_titled "$1"; }

# Listed in the order of their titles, case ignored: alpha, then B.
[ "$(box_text "$window" txtTitle)" = "alpha" ] || fail "alpha is not shown first"
click_first_entry "$window"
xdotool key Down
[ "$(box_text "$window" txtTitle)" = "B" ] || fail "B.TXT is not listed as B"
click_first_entry "$window"

type_into_box "$window" txtURL "https://saved.example/"
click_button "$window" SaveItem
poll 30 eval '[ "$(head -c 24 "$stick/torvela/alpha.txt")" = "\"https://saved.example/\"" ]' ||
    fail "the save did not reach the stick"

# A change of letter case alone renames the file on the stick.
[ "$(box_text "$window" txtTitle)" = "alpha" ] || fail "alpha is not shown after the save"
type_into_box "$window" txtTitle "Alpha"
click_button "$window" SaveItem
poll 30 eval '[ "$(on_stick)" = "Alpha.txt B.TXT " ]' || fail "not renamed to Alpha: $(on_stick)"

# "b" opens B.TXT here: the save is refused as a taken title and neither file changes.
[ "$(box_text "$window" txtTitle)" = "Alpha" ] || fail "Alpha is not shown after the rename"
alpha_bytes=$(md5sum <"$stick/torvela/Alpha.txt")
type_into_box "$window" txtTitle "b"
message=$(click_button_for_window "$window" SaveItem "ファイルを開けません。")
xdotool windowactivate --sync "$message" key Return
poll 30 no_message "ファイルを開けません。" || fail "the message stayed"
[ "$(on_stick)" = "Alpha.txt B.TXT " ] || fail "files came or went: $(on_stick)"
cmp "$e2e_scratch/bravo" "$stick/torvela/B.TXT" || fail "B.TXT was replaced"
[ "$(md5sum <"$stick/torvela/Alpha.txt")" = "$alpha_bytes" ] || fail "Alpha changed"
[ "$(box_text "$window" txtTitle)" = "b" ] || fail "the title edit was lost"

click_button "$window" NewItem
give_up_edits "$window"
poll 30 written "$stick/torvela/新規データ.txt" || fail "no new item on the stick"

# The refill shows the first entry, Alpha, which the delete removes.
poll 30 eval '[ "$(box_text "$window" txtTitle)" = "Alpha" ]' || fail "Alpha is not shown first"
question=$(click_button_for_window "$window" DeleteItem "確認")
xdotool windowactivate --sync "$question" key y
poll 30 eval '[ "$(on_stick)" = "B.TXT 新規データ.txt " ]' || fail "Alpha was not deleted: $(on_stick)"
[ -L "$program/data" ] || fail "the data folder is no longer a link"

# B, shown first now, is saved under the name Windows gave it: a sync tool sees no rename.
poll 30 eval '[ "$(box_text "$window" txtTitle)" = "B" ]' || fail "B is not shown first"
type_into_box "$window" txtURL "https://bravo.saved.example/"
click_button "$window" SaveItem
poll 30 eval '[ "$(head -c 30 "$stick/torvela/B.TXT")" = "\"https://bravo.saved.example/\"" ]' ||
    fail "the save did not reach B.TXT: $(on_stick)"
poll 30 eval '[ "$(on_stick)" = "B.TXT 新規データ.txt " ]' || fail "B.TXT was renamed: $(on_stick)"
echo "windows stick: ok"
