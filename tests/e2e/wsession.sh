# Sourced by the Wayland journeys: a headless weston of their own with a seat and a pointer the
# test drives (weston_input.c), the scratch folder and helpers of xsession.sh, and helpers to find
# the program's window and read the screen. Everything started here ends with the test.

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

# As xsession.sh's, with the end of the program's and weston's logs.
fail() {
    local log
    echo "FAIL: $*" >&2
    for log in torvela.log weston.log; do
        if [ -s "$e2e_scratch/$log" ]; then
            echo "--- the end of $log:" >&2
            tail -n 15 "$e2e_scratch/$log" >&2
        fi
    done
    exit 1
}

# Qt's own title bar (bradient) on Wayland: 30 pixels high, its 18-pixel buttons 5 apart and the
# last 8 from the right edge.
title_bar_height=30

# Starts weston on a socket in a private runtime folder, with the module $1 loaded; exports what
# a Wayland client needs, and nothing that would lead it to an X display.
start_weston() {
    local module=$1
    export XDG_RUNTIME_DIR=$e2e_scratch/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    weston_input=$e2e_scratch/weston-input
    mkfifo "$weston_input"
    unset DISPLAY XAUTHORITY
    export WAYLAND_DISPLAY=torvela-e2e
    export QT_QPA_PLATFORM=wayland
    # Under the sanitizers, memory errors are still caught but leaks are not: Qt's Wayland
    # platform keeps its clipboard offers with their data to the end of the process, and Mesa,
    # which it starts for EGL, is unloaded before LeakSanitizer could name it. The offscreen and
    # X11 runs check the same code for leaks.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
    fi
    # --debug lets weston-debug read the scene graph and weston-screenshooter take pictures.
    TORVELA_WESTON_INPUT=$weston_input weston --backend=headless-backend.so --use-pixman \
        --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config --debug \
        --modules="$module" --log="$e2e_scratch/weston.log" >/dev/null 2>&1 &
    e2e_pids+=($!)
    poll 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"
}

# Finds the top-level window titled "Torvela 1.0" of the program running as process $1 in
# weston's scene graph, claiming the menu entry org.torvela.Torvela as its application. Sets view
# (x y width height of the whole surface, title bar included) and client (the same of the client
# area: the part Qt marks opaque).
find_main_window() {
    local found
    found=$(timeout 10 weston-debug scene-graph 2>/dev/null | awk -v pid="$1" '
        /^\tView / {
            out = ""
            mine = !done && index($0, "role xdg_toplevel, PID " pid ",") &&
                index($0, "top-level window '\''Torvela 1.0'\'' of org.torvela.Torvela,")
        }
        mine && /position:|\[opaque:/ {
            opaque = /\[opaque:/
            gsub(/->/, " ")
            gsub(/[^0-9-]+/, " ")
            split($0, corners, " ")
            out = out " " corners[1] " " corners[2] " " corners[3] - corners[1] " " corners[4] - corners[2]
            if (opaque) { print out; done = 1; mine = 0 }
        }') || return 1
    [ -n "$found" ] || return 1
    read -r view_x view_y view_width view_height client_x client_y client_width client_height \
        <<<"$found"
}

# As find_main_window, waiting for the window to be mapped and on screen: weston sends the
# pointer to a window only once it has composited it, as a picture of the screen makes it do.
# Then parks the pointer high on the title bar, where the arrow reaches nothing of the client area.
wait_for_main_window() {
    poll 30 find_main_window "$1" || fail "no Wayland window of process $1"
    poll 30 eval 'shoot_client "$e2e_scratch/mapped.png" &&
        [ "$(pixel "$e2e_scratch/mapped.png" 0 0)" = EFEFEF ]' || fail "the window is not on screen"
    echo "move $((view_x + 40)) $((view_y + 4))" >"$weston_input"
}

# A left click at a point of the compositor's space.
click_at() {
    echo "click $1 $2" >"$weston_input"
}

# A left click on the title bar's button $1 (1 = close, 2 = maximize, 3 = minimize) of the
# window find_main_window last found.
click_title_button() {
    click_at $((view_x + view_width - 8 - 9 - ($1 - 1) * 23)) $((view_y + title_bar_height / 2))
}

# A left click on the middle of the named button of the main window.
click_main_button() {
    pixels_of "$1"
    click_at $((client_x + px_left + px_width / 2)) $((client_y + px_top + px_height / 2))
}

# Saves the whole screen as a PNG; weston-screenshooter names its file by the time.
shoot_screen() {
    local folder=$e2e_scratch/screenshooter
    rm -rf "$folder"
    mkdir "$folder"
    (cd "$folder" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$folder"/wayland-screenshot-*.png "$1"
}

# Saves the client area of the window find_main_window last found as a PNG.
shoot_client() {
    shoot_screen "$1.screen.png" &&
        convert "$1.screen.png" -crop "${client_width}x${client_height}+$client_x+$client_y" \
            +repage "$1"
}

# What the clipboard offers another program, as wl-paste reads it.
wayland_clipboard_is() {
    [ "$(timeout 10 wl-paste --no-newline 2>/dev/null)" = "$1" ]
}

wayland_clipboard_types() {
    timeout 10 wl-paste --list-types 2>/dev/null
}

# Nothing to paste: no type on offer, or only types whose content is empty.
wayland_clipboard_holds_nothing() {
    local type
    [ -z "$(timeout 10 wl-paste --no-newline 2>/dev/null)" ] || return 1
    while IFS= read -r type; do
        [ -z "$(timeout 10 wl-paste --no-newline --type "$type" 2>/dev/null)" ] || return 1
    done < <(wayland_clipboard_types)
}
