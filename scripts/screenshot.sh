#!/usr/bin/env bash
# A picture of the main window, or of the comment window that ShowComment opens over it, under a
# virtual X display, for the README and for a look at every visible change. Builds the program
# first.
#   scripts/screenshot.sh [--comment] OUT.png [DATA_FOLDER_TO_COPY [ENTRY_TO_SELECT]]
# The README's pictures:
#   scripts/screenshot.sh docs/main-window.png tests/e2e/fixtures/windows 4
#   scripts/screenshot.sh --comment docs/comment-window.png tests/e2e/fixtures/windows 4
set -euo pipefail
cd "$(dirname "$0")/.."
shot=main
if [ "${1:-}" = --comment ]; then
    shot=comment
    shift
fi
if [ $# -lt 1 ]; then
    echo "usage: $0 [--comment] OUT.png [DATA_FOLDER_TO_COPY [ENTRY_TO_SELECT]]" >&2
    exit 2
fi
out=$(realpath -m "$1")
data=${2:-}
entry=${3:-0}

cmake -S . -B build -DTORVELA_BUILD_TESTS=ON >/dev/null
cmake --build build --target torvela e2e_layout_table -j "$(nproc)" >/dev/null
export TORVELA_LAYOUT_TABLE=$PWD/build/e2e_layout_table
source tests/e2e/xsession.sh
start_main_window build/torvela "$data"
if [ "$entry" -gt 0 ]; then
    click_first_entry "$window"
    for ((i = 0; i < entry; i++)); do
        xdotool key Down
    done
fi
# Park the pointer on the window surface, so no hint or highlight shows.
move_to_surface "$window"
target=$window
if [ "$shot" = comment ]; then
    click_button "$window" ShowComment
    # Its caption is the title followed by "のコメント".
    poll 30 xdotool search --onlyvisible --name 'のコメント$' || fail "no comment window"
    target=$(xdotool search --onlyvisible --name 'のコメント$' | head -n 1)
    move_to_surface "$window"
fi
# The comment window with its frame, so that its caption shows.
shoot_shot() {
    if [ "$shot" = comment ]; then
        import -frame -window "$target" "$out"
    else
        shoot "$target" "$out"
    fi
}
# A window can be mapped before it is painted: shoot until two pictures in a row agree.
settled() {
    local before
    before=$(md5sum <"$out")
    shoot_shot
    [ "$(md5sum <"$out")" = "$before" ]
}
shoot_shot
poll 30 settled || fail "the picture did not settle"
echo "$out"
