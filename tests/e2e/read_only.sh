#!/usr/bin/env bash
# What an ordinary user meets on files and folders it may not write or read, on real modes:
# a program folder it may not write says so once at start-up and writes nothing; an item it
# may not read shows so, and neither it nor a read-only item is replaced by a save.
# TORVELA_SCREENSHOT_DIR, when set, receives the pictures taken.
source "$(dirname "$0")/xsession.sh"
shots=${TORVELA_SCREENSHOT_DIR:-$e2e_scratch}
start_x
prepare_ordinary_user

# The program's own windows that are on screen.
program_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | sort; }
red_pixels() { convert "$1" -crop "$2" +repage txt:- | grep -c '#FF0000'; }

# A program folder the user may not write: its data folder cannot be created.
program="$user_scratch/read-only-program"
copy_program "$1" "$program"
if [ "$(id -u)" -eq 0 ]; then
    chmod 0755 "$program"
else
    chmod 0555 "$program"
fi
run_program "$program" "${as_user[@]}"
problem="フォルダを使用できません。"
message=$(wait_for_window "$problem")
[ "$(program_windows)" = "$message" ] || fail "more than the message box is on screen"
poll 10 eval 'shoot "$message" "$shots/read-only-start.png" &&
    [ "$(red_pixels "$shots/read-only-start.png" 48x48+0+0)" -ge 100 ]' ||
    fail "the message box shows no error icon"
xdotool windowactivate --sync "$message" key Return
window=$(wait_for_window "Torvela 1.0")
poll 30 eval '[ "$(program_windows)" = "$window" ]' || fail "another window came after the message"
[ "$(ls -A "$program")" = torvela ] || fail "the program wrote into its folder: $(ls -A "$program")"
wmctrl -i -c "$window"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after its window closed"
wait "$program_pid" || fail "the program exited with status $?: $(cat "$e2e_scratch/torvela.log")"

# A data folder of the user's own with an item it may not read and one it may not write.
program="$user_scratch/program"
copy_program "$1" "$program"
mkdir -m 0700 "$program/data"
expected="$e2e_scratch/expected"
mkdir "$expected"
printf '"https://locked.example/"\r\n"ID"\r\n"hanako"\r\n"PIN"\r\n"0000"\r\n"\x8b\xe0\x8c\xc9"\r\n' \
    >"$expected/locked.txt"
printf '"https://readonly.example/"\r\n"ID"\r\n"taro"\r\n"PIN"\r\n"1234"\r\n"\x8e\x51\x8f\xc6"\r\n' \
    >"$expected/readonly.txt"
cp "$expected"/*.txt "$program/data/"
give_to_user "$program"
chmod 0200 "$program/data/locked.txt"
chmod 0444 "$program/data/readonly.txt"
run_program "$program" "${as_user[@]}"
window=$(wait_for_window "Torvela 1.0")
xdotool windowactivate --sync "$window"

# Selects entry $1 and saves it with a new URL; the save must be refused with a message titled
# $3.
refused_save() {
    local index=$1 title=$2 refusal=$3
    select_entry "$window" "$index"
    # The edit of the item before is given up when the user moves on.
    [ "${4:-}" != after-edits ] || give_up_edits "$window"
    [ "$(box_text "$window" txtTitle)" = "$title" ] || fail "entry $index is not $title"
    if [ "$title" = locked ]; then
        comment=$(box_text "$window" txtText)
        [ "$comment" = "$(printf '（このファイルを読み込めません。\n理由: アクセスが拒否されました。）')" ] ||
            fail "the unreadable item's comment box shows '$comment'"
        # For the picture, without the selection that reading the box left; this pixel lies on
        # the comment's first line.
        pixels_of txtText
        first_line_x=$((px_left + 100)) first_line_y=$((px_top + 11))
        shot="$shots/read-only-unreadable.png"
        shoot "$window" "$shot"
        selected=$(pixel "$shot" "$first_line_x" "$first_line_y")
        xdotool key ctrl+Home
        poll 10 eval 'shoot "$window" "$shot" &&
            [ "$(pixel "$shot" "$first_line_x" "$first_line_y")" != "$selected" ]' ||
            fail "the comment box stayed selected"
    fi
    type_into_box "$window" txtURL "https://changed.example/"
    message=$(click_button_for_window "$window" SaveItem "$refusal")
    shoot "$message" "$shots/read-only-refused-$title.png"
    xdotool windowactivate --sync "$message" key Return
    poll 30 eval '! window_titled "$refusal"' || fail "the message stayed"
}

# The item could not be read: nothing to write back. The read-only one is a write the disk
# refused.
refused_save 0 locked "ファイルを開けません。"
[ "$(stat -c %a "$program/data/locked.txt")" = 200 ] || fail "locked changed its mode"
# Its owner may not read it either: readable for a moment, to compare.
chmod u+r "$program/data/locked.txt"
cmp "$expected/locked.txt" "$program/data/locked.txt" || fail "locked changed"
chmod 0200 "$program/data/locked.txt"

refused_save 1 readonly "ファイルを書き込めません。" after-edits
[ "$(stat -c %a "$program/data/readonly.txt")" = 444 ] || fail "readonly changed its mode"
cmp "$expected/readonly.txt" "$program/data/readonly.txt" || fail "readonly changed"
[ "$(ls -A "$program/data" | sort | tr '\n' ' ')" = "locked.txt readonly.txt " ] ||
    fail "the data folder holds $(ls -A "$program/data")"

# Deleting is how the user gets rid of an item it cannot read.
click_first_entry "$window"
give_up_edits "$window"
question=$(click_button_for_window "$window" DeleteItem "確認")
xdotool windowactivate --sync "$question" key y
poll 30 eval '[ ! -e "$program/data/locked.txt" ]' || fail "the unreadable item was not deleted"
[ "$(ls -A "$program/data")" = readonly.txt ] || fail "the data folder holds $(ls -A "$program/data")"
cmp "$expected/readonly.txt" "$program/data/readonly.txt" || fail "readonly changed on the delete"
echo "read only: ok"
