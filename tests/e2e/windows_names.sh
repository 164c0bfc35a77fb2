#!/usr/bin/env bash
# A data folder unpacked from a Windows archive keeps code page 932 file names. Each entry shows
# its name decoded, in the list and in the title box; saved unchanged, each rewrites its own file
# to the bytes Windows wrote, under the very same name. A changed title renames to UTF-8.
# TORVELA_SCREENSHOT_DIR, when set, receives a picture of the list.
source "$(dirname "$0")/xsession.sh"
shots=${TORVELA_SCREENSHOT_DIR:-}

# Names as bytes, in the order the list shows them: by the titles shown, two alike by their
# bytes.
names=(
    '\x95\x5c'                 # 表 in code page 932, whose trail byte is "\"
    '\x8b\xe2\x8d\x73'         # 銀行 in code page 932
    '\xe9\x8a\x80\xe8\xa1\x8c' # 銀行 in UTF-8
    '\xb6\xc0\xb6\xc5'         # ｶﾀｶﾅ, half-width, in code page 932
    '\xff\xfe'                 # no character in either encoding
)
shown=('表' '銀行' '銀行' 'ｶﾀｶﾅ' $'\uFFFD\uFFFD')
# Each item's comment, in code page 932 and as the comment box shows it.
comments=(
    '\x95\x5c\r\n\x8c\x76\x8e\x5a'
    '\x8c\xfb\x8d\xc0\x94\xd4\x8d\x86: 1234567'
    '\x83\x5c\x83\x74\x83\x67\x87\x40\x81\x60'
    '\xb1\xb2\xb3'
    'no name'
)
comments_shown=($'表\n計算' '口座番号: 1234567' 'ソフト①～' 'ｱｲｳ' 'no name')

# shellcheck disable=SC2059
name_of() { printf "${names[$1]}.txt"; }

windows="$e2e_scratch/windows"
mkdir "$windows"
for i in "${!names[@]}"; do
    # shellcheck disable=SC2059 # the names and comments are escapes for printf
    printf "\"https://example.jp/$i\"\r\n\"ID\"\r\n\"user$i\"\r\n\"\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\"\r\n\"pw$i\"\r\n\"${comments[$i]}\"\r\n" \
        >"$windows/$(name_of "$i")"
done
byte_listing() { LC_ALL=C ls -A "$1" | xxd; }
[ "$(LC_ALL=C ls -A "$windows" | wc -l)" = "${#names[@]}" ] || fail "the fixture holds $(byte_listing "$windows")"

start_main_window "$1" "$windows"

file_of() { echo "$program/data/$(name_of "$1")"; }
inode() { stat -c %i "$(file_of "$1")"; }

# The selected entry as the list shows it, copied as a person would: Ctrl+C in the list.
entry_text() {
    local sentinel="(nothing copied yet)"
    printf '%s' "$sentinel" | xclip -selection clipboard -i
    xdotool key --clearmodifiers ctrl+c
    poll 30 eval '! clipboard_is "$sentinel"' || fail "nothing was copied from the list"
    xclip -o -selection clipboard
}

for i in "${!names[@]}"; do
    select_entry "$window" "$i"
    entry=$(entry_text)
    [ "$entry" = "${shown[$i]}" ] || fail "entry $i is listed as '$entry', not '${shown[$i]}'"
    title=$(box_text "$window" txtTitle)
    [ "$title" = "${shown[$i]}" ] || fail "entry $i shows the title '$title', not '${shown[$i]}'"
    comment=$(box_text "$window" txtText)
    [ "$comment" = "${comments_shown[$i]}" ] ||
        fail "entry $i ('$title') shows the comment '$comment', not '${comments_shown[$i]}'"
    [ "$(box_text "$window" txtURL)" = "https://example.jp/$i" ] || fail "entry $i shows another item's URL"
    before=$(inode "$i")
    click_button "$window" SaveItem
    poll 30 eval '[ "$(inode "$i")" != "$before" ]' || fail "entry $i ('$title') was not saved"
done

[ -z "$shots" ] || shoot "$window" "$shots/windows-names.png"
[ "$(byte_listing "$program/data")" = "$(byte_listing "$windows")" ] ||
    fail "the names changed on saving: $(byte_listing "$program/data")"
for i in "${!names[@]}"; do
    cmp "$windows/$(name_of "$i")" "$(file_of "$i")" || fail "entry $i ('${shown[$i]}') changed on saving"
    [ "$(stat -c %a "$(file_of "$i")")" = "$(stat -c %a "$windows/$(name_of "$i")")" ] ||
        fail "entry $i ('${shown[$i]}') changed its mode on saving"
done

# A new title is the user's own text, and names the file in UTF-8.
click_first_entry "$window"
paste_into_box "$window" txtTitle "表計算"
click_button "$window" SaveItem
poll 30 written "$program/data/表計算.txt" || fail "表 was not saved under its new title"
[ ! -e "$(file_of 0)" ] || fail "the code page 932 name of 表 is still there"
cmp "$windows/$(name_of 0)" "$program/data/表計算.txt" || fail "表's bytes changed on renaming"
[ "$(LC_ALL=C ls -A "$program/data" | wc -l)" = "${#names[@]}" ] ||
    fail "files were added or lost: $(byte_listing "$program/data")"
click_first_entry "$window"
[ "$(box_text "$window" txtTitle)" = "表計算" ] || fail "表計算 is not listed first, before every other name"
echo "windows names: ok"
