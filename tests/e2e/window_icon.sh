#!/usr/bin/env bash
# The icon the main window gives the window manager (_NET_WM_ICON) holds every size the desktop
# icons are installed in: at 16 and 32 pixels the very pictures installed there, and at each
# other size a picture drawn for it, in no colours but the 32-pixel form's, none smoothed.
#   window_icon.sh TORVELA INSTALLED_ICONS (the build's desktop/icons, a folder per size)
source "$(dirname "$0")/xsession.sh"
icons=$2
app_id=org.torvela.Torvela
start_main_window "$1"

# Every picture of the property as NxN.png in the folder $1, one line of sizes printed.
split_icon_property() {
    xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' |
        awk -v folder="$1" '
            { value[n++] = $1 }
            END {
                i = 0
                while (i + 1 < n) {
                    w = value[i]; h = value[i + 1]; i += 2
                    file = folder "/" w "x" h ".txt"
                    printf "# ImageMagick pixel enumeration: %d,%d,255,srgba\n", w, h > file
                    for (p = 0; p < w * h; ++p) {
                        argb = value[i++]
                        a = int(argb / 16777216) % 256; r = int(argb / 65536) % 256
                        g = int(argb / 256) % 256; b = argb % 256
                        printf "%d,%d: (%d,%d,%d,%d)\n", p % w, int(p / w), r, g, b, a > file
                    }
                    close(file)
                    printf "%dx%d ", w, h
                }
            }'
}

colours_of() {
    convert "$1" -unique-colors -alpha on txt:- | tail -n +2 | awk '{print $NF}' | sort -u
}

shown=$e2e_scratch/shown
mkdir -p "$shown"
sizes=$(split_icon_property "$shown" | tr ' ' '\n' | sort -n | tr '\n' ' ')
installed=$(cd "$icons" && ls -d ./*x* | sed 's|^\./||' | sort -n | tr '\n' ' ')
[ "$sizes" = "$installed" ] || fail "the window's icon has sizes '$sizes', installed are '$installed'"

for size in $sizes; do
    convert "txt:$shown/$size.txt" "png:$shown/$size.png"
done
for size in 16x16 32x32; do
    difference=$(compare -metric AE "$shown/$size.png" "$icons/$size/$app_id.png" null: 2>&1) ||
        fail "the window's $size icon differs from the installed one in $difference pixels"
done
own=$(colours_of "$shown/32x32.png")
for size in $sizes; do
    foreign=$(comm -23 <(colours_of "$shown/$size.png") <(echo "$own"))
    [ -z "$foreign" ] || fail "the window's $size icon has colours of its own: $foreign"
    [ "$(colours_of "$shown/$size.png" | wc -l)" -eq "$(echo "$own" | wc -l)" ] ||
        fail "the window's $size icon lacks colours of the 32-pixel form"
done
echo "window icon: ok"
