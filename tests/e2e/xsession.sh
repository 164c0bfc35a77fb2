# Sourced by the end-to-end tests: a private X display with a window manager, a scratch folder,
# and helpers to find the program's windows. Everything started here ends with the test.

set -euo pipefail
# Window titles are Japanese: in the C locale Qt writes WM_NAME as plain STRING and xdotool, which
# reads it through the locale, matches none of them. Debian's libc has C.UTF-8 built in.
export LC_ALL=C.UTF-8

e2e_scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvela-e2e-XXXXXX")
e2e_folders=("$e2e_scratch")
e2e_pids=()
e2e_mounts=()

e2e_cleanup() {
    local status=$? pid
    for pid in "${e2e_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${e2e_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    for mount in "${e2e_mounts[@]}"; do
        "$(dirname "${BASH_SOURCE[0]}")/../support/test_disk.sh" unmount "$mount" || true
    done
    if [ -n "${E2E_KEEP:-}" ]; then
        echo "kept ${e2e_folders[*]}" >&2
    else
        # A journey may leave folders its user cannot write to.
        chmod -R u+w "${e2e_folders[@]}" 2>/dev/null || true
        rm -rf "${e2e_folders[@]}"
    fi
    exit "$status"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The main window's layout as the program has it, printed by the build's e2e_layout_table (its
# path in TORVELA_LAYOUT_TABLE): each box, button and status bar panel by name, and its left, top,
# width and height in twips of the client area.
declare -A layout_left=() layout_top=() layout_width=() layout_height=()
read_layout() {
    local table name left top width height
    table=$("$TORVELA_LAYOUT_TABLE") || fail "$TORVELA_LAYOUT_TABLE printed no layout"
    while read -r name left top width height; do
        [ -z "${layout_left[$name]:-}" ] || fail "the layout names $name twice"
        layout_left[$name]=$left layout_top[$name]=$top
        layout_width[$name]=$width layout_height[$name]=$height
    done <<<"$table"
}
[ -z "${TORVELA_LAYOUT_TABLE:-}" ] || read_layout

# Fails unless the layout places $1.
laid_out() {
    [ -n "${TORVELA_LAYOUT_TABLE:-}" ] ||
        fail "TORVELA_LAYOUT_TABLE does not name the build's e2e_layout_table"
    [ -n "${layout_left[$1]:-}" ] || fail "the layout places nothing named '$1'"
}

# Sets px_left, px_top, px_width and px_height to where the layout places $1, in pixels.
pixels_of() {
    laid_out "$1"
    px_left=$((layout_left[$1] / 15)) px_top=$((layout_top[$1] / 15))
    px_width=$((layout_width[$1] / 15)) px_height=$((layout_height[$1] / 15))
}

# Mounts a new disk of the kind $1 (exfat, fat, ntfs, sshfs, rclone-off, rclone-writes; see
# test_disk.sh) at $2, unmounted at the end; exits 77, the journey skipped, with the reason where
# this machine cannot mount.
mount_test_disk() {
    "$(dirname "${BASH_SOURCE[0]}")/../support/test_disk.sh" "$1" "$2" >/dev/null || exit $?
    e2e_mounts+=("$2")
}

# Starts Xvfb on a free display and a window manager on it; exports DISPLAY.
start_x() {
    local fifo="$e2e_scratch/displayfd" display
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" \
        >"$e2e_scratch/xvfb.log" 2>&1 &
    e2e_pids+=($!)
    read -r -t 30 display <"$fifo" || fail "Xvfb did not start: $(cat "$e2e_scratch/xvfb.log")"
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    start_window_manager
    # A window mapped before the window manager has taken over the screen is never managed.
    poll 30 window_manager_runs ||
        fail "the window manager did not start: $(cat "$e2e_scratch/openbox.log")"
}

start_window_manager() {
    openbox --sm-disable >>"$e2e_scratch/openbox.log" 2>&1 &
    window_manager=$!
    e2e_pids+=("$window_manager")
}

# On a machine busy to its last core, openbox may give up on a server that is slow to let it in:
# it is started again until it runs.
window_manager_runs() {
    wmctrl -m && return 0
    kill -0 "$window_manager" 2>/dev/null || start_window_manager
    return 1
}

# Runs the command until it succeeds, for at most $1 seconds; waits for a state, never for time.
poll() {
    local limit=$1 deadline
    shift
    deadline=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Puts first on PATH an xdg-open that records what it was asked to open, one line each, in the
# file $opened, in place of the default browser.
stand_in_browser() {
    local browser="$e2e_scratch/browser"
    opened="$e2e_scratch/opened.txt"
    mkdir -p "$browser"
    : >"$opened"
    cat >"$browser/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
STANDIN
    chmod +x "$browser/xdg-open"
    export PATH="$browser:$PATH"
}

# The end of a write into the folder of the file $1: the file is there and no temporary file of the
# program's is left beside it. A save that renames makes the file appear before it writes it.
written() {
    [ -f "$1" ] && [ -z "$(find "$(dirname "$1")" -maxdepth 1 -name '.torvela-*.tmp')" ]
}

# Prints the id of the visible window whose title is exactly $1.
window_titled() {
    local title=$1 id
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id")" = "$title" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Prints the id of the visible main window of the program running as process $1.
main_window_of() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$1" --name "Torvela" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id")" = "Torvela 1.0" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# As window_titled, waiting for the window to appear.
wait_for_window() {
    poll 30 window_titled "$1" || fail "no window titled '$1'"
    window_titled "$1"
}

# Copies the program into a program folder, runnable by every user.
copy_program() {
    local binary=$1 folder=$2
    mkdir -p "$folder"
    cp "$binary" "$folder/torvela"
    chmod 0755 "$folder/torvela"
}

# Starts the copy in the folder $1, behind the command prefix that follows, if any (as_user);
# sets program_pid. Every run of a journey appends to one log.
run_program() {
    local folder=$1
    shift
    "$@" "$folder/torvela" >>"$e2e_scratch/torvela.log" 2>&1 &
    program_pid=$!
    e2e_pids+=("$program_pid")
}

# Copies the program into a fresh program folder and starts it there; sets program_pid.
start_program() {
    copy_program "$1" "$2"
    run_program "$2"
}

# Root passes every permission check, so journeys about permissions run the program as an
# ordinary user: uid 65534 under root, otherwise the user running the test. Sets as_user, the
# command prefix that runs as that user, and user_scratch, a folder that user can reach (under
# /tmp: root's TMPDIR may lie where no other user can). Call it after start_x.
prepare_ordinary_user() {
    as_user=()
    user_scratch=$e2e_scratch
    if [ "$(id -u)" -eq 0 ]; then
        user_scratch=$(mktemp -d /tmp/torvela-e2e-user-XXXXXX)
        e2e_folders+=("$user_scratch")
        chmod 0755 "$user_scratch"
        mkdir -m 0700 "$user_scratch/home"
        chown 65534:65534 "$user_scratch/home"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups
            env HOME="$user_scratch/home" XDG_RUNTIME_DIR="$user_scratch/home")
        # Under the sanitizers: the suppressions may lie where the user cannot read them (a
        # clone under /root), and the program leaks what they suppress.
        if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]]; then
            install -m 0644 "${BASH_REMATCH[1]}" "$user_scratch/lsan.supp"
            as_user+=(LSAN_OPTIONS="${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$user_scratch/lsan.supp}")
        fi
    fi
    "${as_user[@]}" xdpyinfo >/dev/null 2>&1 ||
        fail "the X server refuses $("${as_user[@]}" id -un 2>/dev/null || echo 'the ordinary user')"
}

# Hands files and folders to the ordinary user, so that their modes are what it meets.
give_to_user() {
    [ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$@"
}

# Clicks at a point given in twips from the top-left corner of the window's client area. Further
# arguments are xdotool click's (3 for the right button, --repeat 2 1 for a double click); the
# left button once when there are none.
click_at_twips() {
    local window=$1 left=$2 top=$3
    shift 3
    [ $# -gt 0 ] || set -- 1
    xdotool mousemove --window "$window" $((left / 15)) $((top / 15)) click "$@"
}

# Clicks at $3,$4 twips from the top-left corner of what the layout names $2; further arguments
# as click_at_twips takes them.
click_in() {
    local window=$1 name=$2 right=$3 down=$4
    laid_out "$name"
    click_at_twips "$window" $((layout_left[$name] + right)) $((layout_top[$name] + down)) "${@:5}"
}

# Clicks the list's first entry; further arguments as click_at_twips takes them.
click_first_entry() {
    click_in "$1" lstMain 480 90 "${@:2}"
}

# Selects entry $2 (0 the first) of the window's list by the keyboard, as a person browses it.
select_entry() {
    local window=$1 index=$2 down
    click_first_entry "$window"
    for ((down = 0; down < index; down++)); do
        xdotool key Down
    done
}

# Answers No to the question whether to save the edits in the boxes, which the last step raised,
# and waits until it has gone.
give_up_edits() {
    local question
    question=$(wait_for_window "確認")
    xdotool windowactivate --sync "$question" key n
    poll 30 eval '! window_titled "確認"' || fail "the question stayed"
    xdotool windowactivate --sync "$1"
}

# Moves the pointer to $3,$4 twips from the top-left corner of what the layout names $2.
move_in() {
    local window=$1 name=$2 right=$3 down=$4
    laid_out "$name"
    move_to_twips "$window" $((layout_left[$name] + right)) $((layout_top[$name] + down))
}

# Moves the pointer onto the middle of what the layout names $2.
move_onto() {
    laid_out "$2"
    move_in "$1" "$2" $((layout_width[$2] / 2)) $((layout_height[$2] / 2))
}

# Moves the pointer onto the window surface between the list and the comment box, where it
# points at nothing that has a hint or a highlight.
move_to_surface() {
    move_in "$1" txtText -30 700
}

# Clicks the middle of the named button of the main window.
click_button() {
    local window=$1 name=$2
    laid_out "$name"
    click_in "$window" "$name" $((layout_width[$name] / 2)) $((layout_height[$name] / 2))
}

# Clicks the named button until the window titled $3 opens, and prints its id. A click that
# arrives while the last dialog's modal loop is still winding down is dropped by the toolkit, as
# it would be for a person; a second click then cannot open a second dialog, since the first
# blocks it.
click_button_for_window() {
    local window=$1 name=$2 title=$3 attempt
    for attempt in 1 2 3; do
        click_button "$window" "$name"
        if poll 2 window_titled "$title"; then
            window_titled "$title"
            return 0
        fi
    done
    fail "button $name opened no window titled '$title'"
}

# Clicks into the text box the layout names $2, on its first line; further arguments as
# click_at_twips takes them.
click_into_box() {
    click_in "$1" "$2" 60 135 "${@:3}"
}

# Replaces the text of the single-line box the layout names $2.
type_into_box() {
    local window=$1 box=$2 text=$3
    click_into_box "$window" "$box"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 -- "$text"
}

# As type_into_box, but pasted from the clipboard: xdotool types a character the keyboard map
# lacks by remapping a key on the fly, and the toolkit may read that key under the old map.
# Returns once the box holds the text, read through the selection that Ctrl+A sets.
paste_into_box() {
    local window=$1 box=$2 text=$3
    printf '%s' "$text" | xclip -selection clipboard -i
    click_into_box "$window" "$box"
    xdotool key --clearmodifiers ctrl+a ctrl+v
    poll 30 eval 'xdotool key --clearmodifiers ctrl+a &&
        [ "$(xclip -o -selection primary)" = "$text" ]' || fail "'$text' was not pasted"
}

clipboard_is() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

clipboard_targets() {
    xclip -o -selection clipboard -t TARGETS 2>/dev/null
}

# Nothing to paste: no owner, or one whose every format is empty.
clipboard_holds_nothing() {
    local target
    [ -z "$(xclip -o -selection clipboard 2>/dev/null)" ] || return 1
    for target in $(clipboard_targets); do
        case $target in
            TARGETS | MULTIPLE | TIMESTAMP | SAVE_TARGETS) ;;
            *) [ -z "$(xclip -o -selection clipboard -t "$target" 2>/dev/null)" ] || return 1 ;;
        esac
    done
}

# The client area's width and height of a window, as "W H".
window_size() {
    xwininfo -id "$1" | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w, h}'
}

# Moves the pointer to a point given in twips of the window's client area.
move_to_twips() {
    xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15))
}

# Saves the window's client area as a PNG.
shoot() {
    import -window "$1" "$2"
}

# The colour of one pixel of a PNG, as RRGGBB.
pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# A digest of a rectangle W x H + X + Y of a PNG, to tell whether it changed.
region_digest() {
    convert "$1" -crop "$2" +repage rgb:- | md5sum | cut -d' ' -f1
}

# The usual start of a journey: a display, the program in a fresh program folder ($program)
# with a copy of the item files in $2 if given, and its main window ($window), active.
start_main_window() {
    start_x
    program="$e2e_scratch/program"
    mkdir -p "$program"
    [ -z "${2:-}" ] || cp -r "$2" "$program/data"
    start_program "$1" "$program"
    window=$(wait_for_window "Torvela 1.0")
    xdotool windowactivate --sync "$window"
}

# What the text box the layout names $2 holds, read as a person would: select all, copy, paste
# elsewhere (xclip).
box_text() {
    local window=$1 box=$2 sentinel="(nothing copied yet)"
    laid_out "$box"
    # xclip stays to serve the clipboard until the copy takes it over: not on the output, which
    # the caller reads to its end.
    printf '%s' "$sentinel" | xclip -selection clipboard -i >/dev/null
    click_into_box "$window" "$box"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    poll 30 eval '! clipboard_is "$sentinel"' || fail "nothing was copied from $box"
    xclip -o -selection clipboard
}

# Fails unless the data folder $1 holds the new-item template alone, byte for byte: 55 bytes in
# code page 932.
expect_only_the_template() {
    local data=$1 expected="$e2e_scratch/expected.txt"
    printf '"URL"\r\n"ID"\r\n"ID"\r\n"PASSWORD"\r\n"PASSWORD"\r\n"\x83\x52\x83\x81\x83\x93\x83\x67"\r\n' \
        >"$expected"
    [ "$(stat -c %s "$expected")" = 55 ] || fail "the expected template is not 55 bytes"
    cmp "$expected" "$data/新規データ.txt" || fail "the template file differs"
    [ "$(ls -A "$data")" = "新規データ.txt" ] || fail "data holds more than the template: $(ls -A "$data")"
}

# The fixtures of items written on a Japanese Windows system.
windows_items="$(dirname "${BASH_SOURCE[0]}")/fixtures/windows"
