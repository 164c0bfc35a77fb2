# shellcheck shell=bash
# Sourced after xsession.sh by the journeys through an install: what a person does with the
# installed program, and what must hold of the files before and after.

app_id=org.torvela.Torvela

# Every file and link under a prefix, relative to it, sorted.
files_under() {
    (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
}

# Every folder under a prefix, relative to it, sorted; the prefix itself is the empty line.
folders_under() {
    (cd "$1" && find . -type d -printf '%P\n' | LC_ALL=C sort)
}

# The files the install listed for the uninstaller, sorted.
listed_files() {
    LC_ALL=C sort "$1/share/torvela/installed-files.txt"
}

# The menu entry and the metainfo are what the desktop's own tools accept, and the metainfo's
# newest release is the version the program's window shows.
validate_desktop_files() {
    local prefix=$1 metainfo report release
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
        fail "the desktop entry is not valid"
    metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
    report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
        fail "the metainfo is not valid: $report"
    release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
    [ "$release" = "1.0" ] || fail "the metainfo's release is '$release', the window shows 1.0"
}

# The id of the main window of a program just started some other way than run_program, and its
# process, which the test then ends with the rest (sets program_pid).
adopt_main_window() {
    window=$(wait_for_window "Torvela 1.0")
    program_pid=$(xdotool getwindowpid "$window")
    e2e_pids+=("$program_pid")
    xdotool windowactivate --sync "$window"
}

# Waits for the main window, or for the process $1 to end before it shows.
window_or_end() {
    window_titled "Torvela 1.0" || ! kill -0 "$1"
}

# Saves the item shown under a new title and URL, as a person would, and waits for its file.
save_item_as() {
    local data=$1 title=$2 url=$3
    type_into_box "$window" txtURL "$url"
    type_into_box "$window" txtTitle "$title"
    click_button "$window" SaveItem
    poll 30 written "$data/$title.txt" || fail "'$title' was not saved in $data"
}

# Closes the main window as its close button does and waits for the program to end.
close_program() {
    wmctrl -i -c "$window"
    timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
}

# After an uninstall: every file the install listed is gone, and the items and shortcut files
# are as they were ($2 holds a copy of the program folder's user files from before).
check_uninstalled() {
    local prefix=$1 before=$2 file
    while IFS= read -r file; do
        if [ -e "$prefix/$file" ] || [ -L "$prefix/$file" ]; then
            fail "the uninstall left $file"
        fi
    done <"$before/installed-files.txt"
    diff -r "$before/kept" "$prefix/share/torvela" >&2 ||
        fail "the uninstall changed the items or shortcut files"
}

# Copies what check_uninstalled compares against: the install's list, and every file in the
# program folder that the install did not put there.
remember_user_files() {
    local prefix=$1 before=$2 name
    mkdir -p "$before/kept"
    cp "$prefix/share/torvela/installed-files.txt" "$before/"
    for name in "$prefix/share/torvela"/* "$prefix/share/torvela"/.[!.]*; do
        [ -e "$name" ] || continue
        grep -qxF "share/torvela/$(basename "$name")" "$before/installed-files.txt" ||
            cp -a "$name" "$before/kept/"
    done
}
