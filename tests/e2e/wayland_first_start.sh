#!/usr/bin/env bash
# First start natively on Wayland: the template file is written byte for byte, and the screen
# shows the main window at the size of the layout with its texts, the list's first entry
# selected, the etched separators and the globe. The title bar's close button ends the program.
source "$(dirname "$0")/wsession.sh"
start_weston "$2"
program=$e2e_scratch/program
start_program "$1" "$program"
wait_for_main_window "$program_pid"

# weston runs no X server here, and no display may lead the program to one.
if tr '\0' '\n' <"/proc/$program_pid/environ" | grep -q '^DISPLAY='; then
    fail "the program was given an X display"
fi
pixels_of frmMain
[ "$client_width x $client_height" = "$px_width x $px_height" ] ||
    fail "the client area is $client_width x $client_height"

expect_only_the_template "$program/data"

# Qt's default palette, the colours the X11 journeys read too.
highlight=308CC6 face=EFEFEF light=FFFFFF dark=9F9F9F base=FFFFFF
shot=$e2e_scratch/main.png

# The rectangle $2 x $3 pixels at $4,$5 pixels inside what the layout names $1, as -crop takes
# it; sets region.
region_in() {
    pixels_of "$1"
    region="$2x$3+$((px_left + $4))+$((px_top + $5))"
}

# A column of the list right of every title, a row inside its first entry and one far below it.
pixels_of lstMain
column=$((px_left + 142)) first_row=$((px_top + 7)) blank_row=$((px_top + 192))
poll 30 eval 'shoot_client "$shot" && [ "$(pixel "$shot" "$column" "$first_row")" = "$highlight" ]' ||
    fail "the list's first entry is not shown selected ($shot)"
[ "$(pixel "$shot" "$column" "$blank_row")" = "$base" ] || fail "the list is not blank below its entry"

# Pixels not of the colour $3 in the rectangle $2 of the PNG $1.
ink() {
    convert "$1" -crop "$2" +repage -depth 8 txt:- | tail -n +2 | grep -vc "#$3" || true
}
region_in lstMain 150 10 4 2
[ "$(ink "$shot" "$region" "$highlight")" -gt 20 ] || fail "the selected entry shows no title"
region_in txtText 60 14 2 2
[ "$(ink "$shot" "$region" "$base")" -gt 20 ] || fail "the comment box shows no text"
# Custom field 1's title and value both read "ID": the same pixels in both boxes.
region_in txtCustom0 40 14 2 2
custom_title=$region
region_in txtCustom1 40 14 2 2
[ "$(ink "$shot" "$custom_title" "$base")" -gt 10 ] || fail "custom field 1's title shows no text"
[ "$(region_digest "$shot" "$custom_title")" = "$(region_digest "$shot" "$region")" ] ||
    fail "custom field 1's title and value differ"

# Each separator: face, one dark row, one light row, face, across the line.
across() {
    local axis=$1 at=$2 from=$3 i colours=""
    for ((i = from; i < from + 4; i++)); do
        if [ "$axis" = row ]; then
            colours+=" $(pixel "$shot" "$at" "$i")"
        else
            colours+=" $(pixel "$shot" "$i" "$at")"
        fi
    done
    echo "${colours# }"
}
[ "$(across row 250 54)" = "$face $dark $light $face" ] || fail "the separator under the URL: $(across row 250 54)"
[ "$(across column 335 222)" = "$face $dark $light $face" ] ||
    fail "the separator after the globe: $(across column 335 222)"

# The globe button, pixel for pixel its picture over the face.
convert "$(dirname "$0")/../../ui/pictures/globe.xpm" -background "#$face" -flatten \
    "$e2e_scratch/globe.png"
pixels_of OpenUrl
convert "$shot" -crop "${px_width}x$px_height+$px_left+$px_top" +repage "$e2e_scratch/shown-globe.png"
[ "$(compare -metric AE "$e2e_scratch/globe.png" "$e2e_scratch/shown-globe.png" null: 2>&1)" = 0 ] ||
    fail "the globe button differs from its picture ($shot)"

click_title_button 1
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after its window closed"
wait "$program_pid" || fail "the program exited with status $?"
echo "wayland first start: ok"
